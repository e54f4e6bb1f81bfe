#pragma once
// The Sum Search board as a value: 56 whole numbers on a grid of 13 rows and
// 15 columns (numbers on the cells whose row and column are both odd, tiles
// on the others), how a board is dealt and its sums planted, where a dropped
// tile may lie, and whether a marked line is a true sum. Both Sum Search
// screens use it.

#include "common/drawsource.h"

#include <array>
#include <vector>

namespace quillory {

// The operation of a search, as the menus store it: 1 add, 2 subtract,
// 3 multiply, 4 divide. Any other value plants and judges nothing.
using SearchKind = int;

struct GridCell {
    int row = 0;
    int col = 0;
    bool operator==(const GridCell&) const = default;
};

inline constexpr int boardRows = 13;
inline constexpr int boardCols = 15;

// Places in the screen's own twips, whose origin lies 240 twips left of and
// above the client area.
inline constexpr int screenOrigin = 240;
inline constexpr int pileLeft = 4080;
inline constexpr int pileTop = 480;
inline constexpr int cellLeft(int col) { return 480 * col + 240; }
inline constexpr int cellTop(int row) { return 480 * row + 1080; }

// The cell under a pointer at (x, y), truncated toward zero, so the band just
// above or left of the grid reads as row or column 0.
GridCell cellUnder(double x, double y);
bool onBoard(GridCell cell);
bool isNumberCell(GridCell cell);
// Every tile cell of the grid: the places a tile can be laid.
int tileCellCount();

class SumBoard {
public:
    static constexpr int cells = 56;

    // The number on a number cell (row and column odd).
    double at(GridCell cell) const { return values_[slot(cell)]; }
    void set(GridCell cell, double value) { values_[slot(cell)] = value; }

    // The number cells row by row, as the board is dealt.
    static std::array<GridCell, cells> numberCells();

private:
    static int slot(GridCell cell) { return (cell.row - 1) / 2 * 8 + (cell.col - 1) / 2; }
    std::array<double, cells> values_{};
};

// A board of random numbers before planting: 2 to 6 for multiplication, 1 to
// 20 otherwise, one fresh draw a cell, row by row.
void fillBoard(SumBoard& board, SearchKind kind, DrawSource& draws);

// Hides one sum at `target`: one fresh draw picks a direction that stays on
// the board, and the target becomes far + near (add, subtract) or far x near
// (multiply, divide). Returns the direction's place among the allowed ones
// (1 upward), 0 when nothing was planted.
int plantsum(SumBoard& board, GridCell target, SearchKind kind, DrawSource& draws);

// Five sums at random cells, eight along a slanting line from a random start
// row, and the extra cells of that start row, in the order they are planted.
// `plants`, when given, receives every target in order.
void plantBoard(SumBoard& board, SearchKind kind, DrawSource& draws, std::vector<GridCell>* plants = nullptr);

// Whether an operation tile may lie on `cell`, given the operation tiles of
// the sums already found in this level.
bool operationFits(GridCell cell, const std::vector<GridCell>& foundOperations);
// Whether the equals tile may lie on `cell`, two cells from the operation
// tile along its own line.
bool equalsFits(GridCell cell, GridCell operation);

// The three numbers of a marked line, read from the operation tile toward the
// equals tile: first, operation, middle, equals, third.
struct MarkedSum {
    GridCell first, middle, third;
};
MarkedSum locate(GridCell operation, GridCell equals);

// Whether the marked line is a true sum of the operation. Subtraction and
// division count with the two operands either way round.
bool checksum(const SumBoard& board, SearchKind kind, GridCell operation, GridCell equals);
bool rightSum(SearchKind kind, double first, double middle, double third);

// How many sums one level can lay on this board at most: no two found sums
// share an operation cell, so it is the number of tile cells through which
// some true sum can be marked.
int layableSums(const SumBoard& board, SearchKind kind);

}  // namespace quillory
