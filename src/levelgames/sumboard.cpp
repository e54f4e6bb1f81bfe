/*
 * Models the Sum Search board: 56 numbers on the odd-odd cells of a 13 by 15 grid, stored row by
 * row in values_ through slot. fillBoard deals random numbers, then plantBoard picks targets and
 * plantsum rewrites each one as the sum or product of two numbers along one direction. After a
 * drop, operationFits and equalsFits check the tile cells, locate finds the three numbers, and
 * rightSum judges them; layableSums runs the same checks over every tile cell.
 */
#include "levelgames/sumboard.h"

#include "common/numbers.h"

#include <cstdlib>

namespace quillory {

namespace {

// The eight directions in the order the planting numbers them, one board
// step (two grid cells) each.
struct Step {
    int dr, dc;
};
// plantsum filters these in this order, so the place it returns depends on this order.
constexpr std::array<Step, 8> directions{{
    {0, -2},   // W
    {-2, -2},  // NW
    {-2, 0},   // N
    {-2, 2},   // NE
    {0, 2},    // E
    {2, 2},    // SE
    {2, 0},    // S
    {2, -2},   // SW
}};

GridCell offset(GridCell cell, Step s, int times) { return {cell.row + s.dr * times, cell.col + s.dc * times}; }

// An odd row 1 to 13 or column 1 to 15 from one fresh draw.
int oddRow(DrawSource& draws) { return 2 * static_cast<int>(truncof(draws.fresh() * 7 + 1)) - 1; }
// A draw of 0.5 gives truncof(5) = 5 and column 9.
int oddCol(DrawSource& draws) { return 2 * static_cast<int>(truncof(draws.fresh() * 8 + 1)) - 1; }

}  // namespace

GridCell cellUnder(double x, double y) {
    // The pointer at cell (1, 1)'s top-left corner, (720, 1560), reads row 1, column 1, the
    // inverse of cellLeft and cellTop.
    return {static_cast<int>(truncof((y - 1080) / 480)), static_cast<int>(truncof((x - 240) / 480))};
}

bool onBoard(GridCell cell) { return cell.row >= 1 && cell.row <= boardRows && cell.col >= 1 && cell.col <= boardCols; }

bool isNumberCell(GridCell cell) { return cell.row % 2 != 0 && cell.col % 2 != 0; }

int tileCellCount() { return boardRows * boardCols - SumBoard::cells; }

// Cells come out in slot order, so out[slot(cell)] is cell: (1, 3) is slot 1 and (3, 1) is slot 8.
std::array<GridCell, SumBoard::cells> SumBoard::numberCells() {
    std::array<GridCell, cells> out;
    int i = 0;
    for (int r = 1; r <= boardRows; r += 2)
        for (int c = 1; c <= boardCols; c += 2) out[i++] = {r, c};
    return out;
}

void fillBoard(SumBoard& board, SearchKind kind, DrawSource& draws) {
    for (GridCell cell : SumBoard::numberCells()) {
        const double u = draws.fresh();
        board.set(cell, kind == 3 ? truncof(u * 5 + 2) : truncof(u * 20 + 1));
    }
}

int plantsum(SumBoard& board, GridCell target, SearchKind kind, DrawSource& draws) {
    if (kind < 1 || kind > 4) return 0;
    // Near an edge, two board steps toward it would read off the grid: from row 3, two steps north
    // reach row -1.
    const bool top = target.row <= 3, bottom = target.row >= 11;
    const bool left = target.col <= 3, right = target.col >= 13;
    std::array<Step, 8> allowed;
    int n = 0;
    // A corner target such as (1, 1) keeps only E, SE and S, so n is 3; an inner target keeps all
    // eight.
    for (Step s : directions) {
        if ((top && s.dr < 0) || (bottom && s.dr > 0) || (left && s.dc < 0) || (right && s.dc > 0)) continue;
        allowed[n++] = s;
    }
    const int d = draws.R(n) + 1;
    const Step s = allowed[d - 1];
    const double nearValue = board.at(offset(target, s, 1));
    const double farValue = board.at(offset(target, s, 2));
    // With near 4 and far 7, addition plants 11, which reads from the target as 11 - 4 = 7 or from
    // the far end as 7 + 4 = 11.
    board.set(target, kind <= 2 ? farValue + nearValue : farValue * nearValue);
    return d;
}

void plantBoard(SumBoard& board, SearchKind kind, DrawSource& draws, std::vector<GridCell>* plants) {
    auto plant = [&](GridCell target) {
        plantsum(board, target, kind, draws);
        if (plants) plants->push_back(target);
    };
    for (int i = 0; i < 5; ++i) {
        const int row = oddRow(draws);
        // Each random target takes two draws, the row before the column.
        plant({row, oddCol(draws)});
    }
    const int start = oddRow(draws);
    int row = start;
    for (int col = 1; col <= boardCols; col += 2) {
        plant({row, col});
        // Adding 10 and wrapping by 14 gives rows 1, 11, 7, 3, 13, 9, 5, 1 for a start of 1; odd
        // rows stay odd.
        row += 10;
        if (row > 13) row -= 14;
    }
    switch (start) {
    case 1: plant({11, 15}); break;
    case 3: plant({13, 15}); break;
    case 5: plant({13, 1}); plant({1, 13}); break;
    case 9: plant({13, 3}); plant({1, 15}); break;
    case 11: plant({1, 15}); break;
    case 13: plant({3, 15}); break;
    default: break;
    }
}

bool operationFits(GridCell cell, const std::vector<GridCell>& foundOperations) {
    if (!onBoard(cell)) return false;
    for (GridCell found : foundOperations)
        if (found == cell) return false;
    return !isNumberCell(cell);
}

bool equalsFits(GridCell cell, GridCell operation) {
    if (isNumberCell(cell) || !onBoard(cell)) return false;
    const int dr = std::abs(cell.row - operation.row), dc = std::abs(cell.col - operation.col);
    const bool evenRow = operation.row % 2 == 0, evenCol = operation.col % 2 == 0;
    // An operation between four numbers marks a diagonal, so its equals tile lies two cells off in
    // both directions.
    if (evenRow && evenCol) return dr == 2 && dc == 2;
    if (evenCol) return cell.row == operation.row && dc == 2;
    if (evenRow) return cell.col == operation.col && dr == 2;
    return false;  // an operation tile never lies on a number cell
}

MarkedSum locate(GridCell operation, GridCell equals) {
    // Operation (1, 2) and equals (1, 4) give middle (1, 3), first (1, 1) and third (1, 5).
    const GridCell middle{(operation.row + equals.row) / 2, (operation.col + equals.col) / 2};
    return {{2 * operation.row - middle.row, 2 * operation.col - middle.col},
            middle,
            {2 * equals.row - middle.row, 2 * equals.col - middle.col}};
}

bool rightSum(SearchKind kind, double first, double middle, double third) {
    switch (kind) {
    case 1: return third == first + middle;
    // First 3, middle 10 and third 7 counts, since 10 - 3 = 7.
    case 2: return third == first - middle || third == middle - first;
    case 3: return third == first * middle;
    case 4: return third == first / middle || third == middle / first;
    default: return false;
    }
}

bool checksum(const SumBoard& board, SearchKind kind, GridCell operation, GridCell equals) {
    const MarkedSum sum = locate(operation, equals);
    return rightSum(kind, board.at(sum.first), board.at(sum.middle), board.at(sum.third));
}

int layableSums(const SumBoard& board, SearchKind kind) {
    int count = 0;
    for (int r = 1; r <= boardRows; ++r) {
        for (int c = 1; c <= boardCols; ++c) {
            const GridCell op{r, c};
            if (isNumberCell(op)) continue;
            // The equals cells two grid cells away along the tile's line.
            bool found = false;
            for (int dr : {-2, 0, 2}) {
                for (int dc : {-2, 0, 2}) {
                    const GridCell eq{r + dr, c + dc};
                    if (found || (dr == 0 && dc == 0) || !equalsFits(eq, op)) continue;
                    const MarkedSum sum = locate(op, eq);
                    // Only lines whose outer numbers both lie on the grid are read, and each tile
                    // cell counts once.
                    if (onBoard(sum.first) && onBoard(sum.third) && checksum(board, kind, op, eq)) found = true;
                }
            }
            if (found) ++count;
        }
    }
    return count;
}

}  // namespace quillory
