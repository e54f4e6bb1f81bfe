#pragma once
// The numbers of a four-in-a-row game: six left and six right numbers and
// the 36 board cells made from them, then scattered by 60 swaps.

#include "common/drawsource.h"

#include <array>

namespace quillory::four {

// How a left and a right number make a cell (fourrowkind on the two-player screen).
enum class Kind { Add = 0, Subtract = 1, Multiply = 2 };
int combine(Kind kind, int left, int right);

struct Numbers {
    std::array<int, 6> left{};   // xvalue 4..9
    std::array<int, 6> right{};  // expression 4..9
    std::array<std::array<int, 6>, 6> cell{};  // Label1 at row 4 + i, column 4 + j

    int leftAt(int index) const { return left[index - 4]; }
    int rightAt(int index) const { return right[index - 4]; }
    int at(int row, int col) const { return cell[row - 4][col - 4]; }
};

// Against the computer, addition at `level` (1 upwards): numbers of
// (level - 1) x 50 + 1 .. + 49, from level 10 on 450 .. 498. The left numbers
// are drawn again while equal to an earlier one; the right ones only from
// level 10 on. The cell in row r, column c starts as right r + left c.
Numbers computerGame(int level, DrawSource& draws);

// Two players: `kind` at `level` 0 to 2. The cell in row r, column c starts
// as left r combined with right c.
Numbers pairGame(Kind kind, int level, DrawSource& draws);

// 60 swaps of two cells' numbers, each cell drawn as a row then a column.
void shuffleCells(Numbers& numbers, DrawSource& draws);

}  // namespace quillory::four
