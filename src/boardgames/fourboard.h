#pragma once
// The four-in-a-row board both four-in-a-row screens play on, with the two
// sides' status tables and the line evaluation. No widgets: the screens
// colour their cells from what this holds.
//
// Cells are addressed by row and column, 4 to 9 on the playing board (row 4
// at the top, column 4 at the left), inside a margin three cells deep that
// is always free and never counted; the screens index a cell as 100 x row + column.

#include <array>

namespace quillory::four {

inline constexpr int firstRow = 4, lastRow = 9;  // also the columns
inline constexpr int cellsOnBoard = 36;

inline constexpr int cellIndex(int row, int col) { return 100 * row + col; }

enum class Owner { Free, Red, Green };
// Red is the pupil (or player 1, the `player` tables), green the computer (or player 2, `comp`).
enum class Side { Red, Green };
inline constexpr Side other(Side s) { return s == Side::Red ? Side::Green : Side::Red; }
inline constexpr Owner ownerOf(Side s) { return s == Side::Red ? Owner::Red : Owner::Green; }

// Status of a cell for one side: 0 to 3 on a free cell (the run a counter
// there would join along a line with room for four, 3 completing four or
// more), 4 for the side's own counter, 5 for the other side's.
inline constexpr int ownCounter = 4;
inline constexpr int otherCounter = 5;
inline constexpr int winning = 3;

class Board {
public:
    Board() { start(); }

    // A new game: every cell free, every status 0, no moves.
    void start();

    Owner owner(int row, int col) const { return owners_[row][col]; }
    bool isFree(int row, int col) const { return owners_[row][col] == Owner::Free; }
    int status(Side side, int row, int col) const { return table(side)[row][col]; }
    // Counters placed by both sides; the 36th fills the board.
    int moves() const { return moves_; }
    // The highest status the last evaluation gave a free cell (playerbest, compbest).
    int best(Side side) const { return side == Side::Red ? playerbest_ : compbest_; }

    // A counter of `side`: the cell takes its colour, its statuses become 4
    // and 5, and the move is counted. The other cells' statuses wait for
    // the next evaluation.
    void place(Side side, int row, int col);

    // evaluateboard: every free cell's status for both sides, and the two best values.
    void evaluate();

    // Cells from the examined one outward (not counting it) that are not the
    // opponent's, staying on the playing board: the room counters.
    int room(Side side, int row, int col, int dRow, int dCol) const;
    // Own counters next to the cell without a gap, both ways along a line: the run counters.
    int run(Side side, int row, int col, int dRow, int dCol) const;
    // Lines through the cell (row, column, both diagonals) in which `side`
    // still has room for four: with the cell, at least four cells free of the opponent.
    int openLines(Side side, int row, int col) const;

private:
    using Table = std::array<std::array<int, 13>, 13>;
    Table& table(Side side) { return side == Side::Red ? playerstatus_ : compstatus_; }
    const Table& table(Side side) const { return side == Side::Red ? playerstatus_ : compstatus_; }
    int lineStatus(Side side, int row, int col) const;

    std::array<std::array<Owner, 13>, 13> owners_{};
    Table playerstatus_{};
    Table compstatus_{};
    int moves_ = 0;
    int playerbest_ = 0;
    int compbest_ = 0;
};

// The four lines through a cell, each as the step one way along it: row,
// column, falling diagonal, rising diagonal.
struct Direction {
    int dRow, dCol;
};
inline constexpr std::array<Direction, 4> lines{{{0, 1}, {1, 0}, {1, 1}, {-1, 1}}};

}  // namespace quillory::four
