#include "boardgames/fourmove.h"

namespace quillory::four {

namespace {

// Among the free cells of `side`'s status `best`, the lowest-index one
// through which the computer keeps the most lines with room for four
// (bestblock and bestextend).
bool bestCandidate(const Board& board, Side side, int best, Move& move) {
    int mostLines = -1;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstRow; col <= lastRow; ++col) {
            if (!board.isFree(row, col) || board.status(side, row, col) != best) continue;
            const int open = board.openLines(Side::Green, row, col);
            if (open > mostLines) {
                mostLines = open;
                move.row = row;
                move.col = col;
            }
        }
    }
    return mostLines >= 0;
}

bool firstOfStatus(const Board& board, Side side, int status, Move& move) {
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = firstRow; col <= lastRow; ++col)
            if (board.isFree(row, col) && board.status(side, row, col) == status) {
                move.row = row;
                move.col = col;
                return true;
            }
    return false;
}

}  // namespace

Move chooseMove(Board& board, DrawSource& draws) {
    board.evaluate();
    const int compbest = board.best(Side::Green);
    Move move;

    if (compbest == winning && firstOfStatus(board, Side::Green, winning, move)) {
        move.reason = Reason::Win;
        return move;
    }
    // At equal run length the computer extends its own line before it blocks.
    struct Priority {
        Side side;
        int status;
        Reason reason;
    };
    const Priority order[] = {
        {Side::Red, 3, Reason::BlockWin}, {Side::Green, 2, Reason::Extend2}, {Side::Red, 2, Reason::Block2},
        {Side::Green, 1, Reason::Extend1}, {Side::Red, 1, Reason::Block1},
    };
    for (const Priority& p : order) {
        if (board.best(p.side) != p.status) continue;
        if (bestCandidate(board, p.side, p.status, move)) {
            move.reason = p.reason;
            return move;
        }
    }

    for (int pass = 0; pass < randomPasses; ++pass) {
        move.row = firstRow + draws.R(6);
        move.col = firstRow + draws.R(6);
        if (board.isFree(move.row, move.col)) {
            move.reason = Reason::Random;
            return move;
        }
    }
    // The game never stalls on unlucky draws.
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = firstRow; col <= lastRow; ++col)
            if (board.isFree(row, col)) return {row, col, Reason::FirstFree};
    return move;
}

}  // namespace quillory::four
