#pragma once
// What the grid and lattice screens share, as plain functions: the go they
// run (five questions, their own buttons START `Command1`, NEXT `Command10`,
// EXIT `Command13`, NEXT only while the score is below five) and their boxes,
// every one always on screen, each resting in its array's colour.

#include "frames/goframe.h"
#include "frames/stepboxes.h"

#include <vector>

namespace quillory {

namespace sumcolours {
inline constexpr ui::Colour head = 0x0000FF;
inline constexpr ui::Colour headToFill = pink;  // a head is lit pink, not yellow
inline constexpr ui::Colour answer = 0xFFFF80;
}  // namespace sumcolours

GoFrame::Go sumGo(CellValue Module1Cells::*best);

// The boxes a machine names, heads lit pink and the rest yellow; at rest
// the heads are red, the cells or halves `cellColour`, the answer boxes light cyan.
StepBoxes sumBoxes(const std::vector<BoxId>& boxes, ui::Colour cellColour);

}  // namespace quillory
