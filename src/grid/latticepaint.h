#pragma once
// Where the lattice forms paint: the light magenta background inside the
// lattice frame and the two triangles of every cell, as horizontal lines in
// twips. A form draws them on its background, below its boxes and the cells'
// outlines.

#include "grid/latticesum.h"

#include <vector>

namespace quillory {

struct PaintLine {
    double x1, y1, x2, y2;  // twips
    bool operator==(const PaintLine&) const = default;
};

namespace latticecolours {
inline constexpr unsigned background = 0xFF80FF;
inline constexpr unsigned base = 0x80C0FF;  // the half boxes' own colour
inline constexpr unsigned mark = 0x00FFFF;  // the half to fill
}  // namespace latticecolours

// 5861 lines from y = 140 down to 6000, just inside the frame outline.
std::vector<PaintLine> backgroundLines();

// 981 lines from the cell's row top + 20 to + 1000: the tens triangle top to
// bottom, the units triangle bottom to top, meeting on the line through the
// cell's top-right corner and a point 1095 twips left and 1020 down.
// `rows` is the number of lattice rows, which sets where they stand.
std::vector<PaintLine> triangleLines(const Triangle& t, int rows);

// The same pixels in fewer lines: the horizontal lines falling on one pixel
// row (of `twipsPerPixel` twips, rows counted from 0) all share a point, so
// their union is one line. Lines are first rounded to whole twips, as the
// form's drawing takes them.
std::vector<PaintLine> onePerPixelRow(const std::vector<PaintLine>& lines, int twipsPerPixel);

}  // namespace quillory
