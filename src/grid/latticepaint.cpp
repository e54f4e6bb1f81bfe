/*
 * Works out where the lattice forms paint, as horizontal lines in twips: one full-width line per
 * twip for the background, and one line per twip row for each triangle, from a cell edge to the
 * cell's diagonal. A triangle's cell number picks its column from a fixed table and its row top
 * from the number of rows. onePerPixelRow then joins the lines that land on the same pixel row, so
 * drawing needs far fewer calls.
 */
#include "grid/latticepaint.h"

#include <algorithm>
#include <cmath>

namespace quillory {

namespace {

struct Column {
    double left, right;
};
// Indexed by column number 1 to 3, so slot 0 is an unused placeholder; column 1 spans 3850 to
// 4910, 1060 twips.
constexpr Column columns[] = {{}, {3850, 4910}, {4930, 5990}, {6010, 7070}};

// A single-row lattice has its row at 2925; with two rows, row 1 is at 2325 and any other row at
// 3330.
double rowTop(int row, int rows) {
    if (rows == 1) return 2925;
    return row == 1 ? 2325 : 3330;
}

}  // namespace

std::vector<PaintLine> backgroundLines() {
    std::vector<PaintLine> out;
    out.reserve(5861);
    for (int y = 140; y <= 6000; ++y) out.push_back({260, double(y), 9240, double(y)});
    return out;
}

std::vector<PaintLine> triangleLines(const Triangle& t, int rows) {
    // Cell numbers run 3 a row: cell 5 gives row (4 / 3) + 1 = 2 and column (4 % 3) + 1 = 2.
    const int row = (t.cell - 1) / 3 + 1;
    const Column& c = columns[(t.cell - 1) % 3 + 1];
    const double top = rowTop(row, rows);
    // The boundary, worked as the fraction first and in single precision, as drawn.
    auto boundary = [&](int i) { return static_cast<double>(static_cast<float>(c.right - 1095.0 * (i / 1020.0))); };
    std::vector<PaintLine> out;
    out.reserve(981);
    // The units triangle runs from the right edge to the diagonal, emitted from i = 1000 up to 20;
    // the tens triangle runs from the left edge, from 20 down to 1000. Both give 981 lines.
    if (t.half == Half::units) {
        for (int i = 1000; i >= 20; --i) out.push_back({c.right, top + i, boundary(i), top + i});
    } else {
        for (int i = 20; i <= 1000; ++i) out.push_back({c.left, top + i, boundary(i), top + i});
    }
    return out;
}

// Only consecutive lines are joined, so the input must come grouped by row, as both generators
// give it. With 15 twips a pixel, y from 135 to 149 all fall on row 9.
std::vector<PaintLine> onePerPixelRow(const std::vector<PaintLine>& lines, int twipsPerPixel) {
    std::vector<PaintLine> out;
    int lastRow = 0;
    for (const PaintLine& l : lines) {
        const double y = std::round(l.y1);
        const double lo = std::round(std::min(l.x1, l.x2));
        const double hi = std::round(std::max(l.x1, l.x2));
        const int row = static_cast<int>(std::floor(y / twipsPerPixel));
        // The empty test keeps the first line from joining the initial lastRow of 0. A joined line
        // keeps the y of the first line of its row and widens only its x span.
        if (!out.empty() && row == lastRow) {
            out.back().x1 = std::min(out.back().x1, lo);
            out.back().x2 = std::max(out.back().x2, hi);
            continue;
        }
        out.push_back({lo, y, hi, y});
        lastRow = row;
    }
    return out;
}

}  // namespace quillory
