#pragma once
// Perfection as plain logic: the shuffled heads of the five-by-five square,
// the order its cells are asked in, the seconds a cell gets at each level,
// and the mark of a go.

#include "common/drawsource.h"

#include <array>

namespace quillory {

struct PerfectionGrid {
    std::array<int, 5> rows;    // the row heads, top to bottom
    std::array<int, 5> cols;    // the column heads, left to right
    std::array<int, 25> order;  // order[p]: the cell asked p-th
};

// The first head value at a level: 0 below level 4, 3 for levels 4 to 6, 5 from 7 on.
int headBase(double level);
// A fresh square: five swaps of row heads, five of column heads and 25 of the
// ask order, each swap from two fresh draws.
PerfectionGrid newgrid(double level, DrawSource& draws);

// The seconds a cell gets at a level: 10, 9, 8 in turn up to level 9, then
// 17 - level (0 or less from level 17 on: no limit).
double cellTime(double level);

// Where cell k lies: its row head (1 to 5) and column head (10 to 50).
struct CellHeads {
    int currow, curcol;
};
CellHeads cellcoords(int curcell);

// 4 per cent a right cell; 84 or more passes.
int percentOf(double score);
inline bool passes(int pct) { return pct >= 84; }

}  // namespace quillory
