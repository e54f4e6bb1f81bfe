/*
 * This holds the four-in-a-row board state. An owner grid records the counters, and there is one
 * status table per side. `place` records a counter and marks its cell in both tables. `evaluate`
 * rescans every cell without a counter, giving each side the longest run of its own counters
 * through that cell along any line with room for four, capped at `winning`. It keeps each side's
 * best score. `start` must come first to clear everything.
 */
#include "boardgames/fourboard.h"

#include <algorithm>

namespace quillory::four {

namespace {
// Rows and columns share the same bounds, so the board is square.
bool onBoard(int row, int col) { return row >= firstRow && row <= lastRow && col >= firstRow && col <= lastRow; }
}  // namespace

void Board::start() {
    for (auto& r : owners_) r.fill(Owner::Free);
    for (auto& r : playerstatus_) r.fill(0);
    for (auto& r : compstatus_) r.fill(0);
    moves_ = 0;
    playerbest_ = 0;
    compbest_ = 0;
}

void Board::place(Side side, int row, int col) {
    owners_[row][col] = ownerOf(side);
    table(side)[row][col] = ownCounter;
    table(other(side))[row][col] = otherCounter;
    ++moves_;
}

// Counting starts at the neighbour and goes outward until the edge or an opponent counter. Free
// cells and own counters both count.
int Board::room(Side side, int row, int col, int dRow, int dCol) const {
    const Owner opponent = ownerOf(other(side));
    int count = 0;
    for (int r = row + dRow, c = col + dCol; onBoard(r, c) && owners_[r][c] != opponent; r += dRow, c += dCol) ++count;
    return count;
}

// The count takes in the own counters touching the cell on both sides, not the cell itself. With
// own counters at columns 2, 3 and 5, column 4 scores 3 horizontally.
int Board::run(Side side, int row, int col, int dRow, int dCol) const {
    const Owner own = ownerOf(side);
    int count = 0;
    for (int r = row - dRow, c = col - dCol; onBoard(r, c) && owners_[r][c] == own; r -= dRow, c -= dCol) ++count;
    for (int r = row + dRow, c = col + dCol; onBoard(r, c) && owners_[r][c] == own; r += dRow, c += dCol) ++count;
    return count;
}

int Board::openLines(Side side, int row, int col) const {
    int open = 0;
    for (const Direction d : lines)
        if (room(side, row, col, -d.dRow, -d.dCol) + room(side, row, col, d.dRow, d.dCol) > 2) ++open;
    return open;
}

int Board::lineStatus(Side side, int row, int col) const {
    int status = 0;
    for (const Direction d : lines)
        if (room(side, row, col, -d.dRow, -d.dCol) + room(side, row, col, d.dRow, d.dCol) > 2)
            status = std::max(status, run(side, row, col, d.dRow, d.dCol));
    // Filling a gap can join a run of five or six: that completes four as well,
    // and an uncapped 4 or 5 would read as a counter already there.
    return std::min(status, winning);
}

void Board::evaluate() {
    playerbest_ = 0;
    compbest_ = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstRow; col <= lastRow; ++col) {
            for (const Side side : {Side::Red, Side::Green}) {
                int& status = table(side)[row][col];
                // Cells already holding a counter keep the marks `place` gave them.
                if (status >= ownCounter) continue;
                status = lineStatus(side, row, col);
                int& best = side == Side::Red ? playerbest_ : compbest_;
                best = std::max(best, status);
            }
        }
    }
}

}  // namespace quillory::four
