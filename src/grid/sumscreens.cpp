/*
 * Builds the go settings and the box list that the grid and lattice screens share, so each screen
 * supplies only its own best-score member and cell colour.
 */
#include "grid/sumscreens.h"

#include "grid/setout.h"

#include <cstring>

namespace quillory {

// The member pointer is passed through unchanged as the go's best. The menu, buttons, question
// count and next rule are the same for every caller.
GoFrame::Go sumGo(CellValue Module1Cells::*best) {
    return {.menu = "mulmenu", .best = best, .buttons = {"Command1", "Command10", "Command13"}, .questions = 5,
            .nextRule = GoFrame::NextRule::WhileScoreBelowGo, .nextTakesFocus = true};
}

StepBoxes sumBoxes(const std::vector<BoxId>& boxes, ui::Colour cellColour) {
    // Compares by string content with strcmp, so a box matches an array whenever the names are
    // equal, even if they are separate copies.
    const auto in = [](BoxId box, const char* array) { return std::strcmp(box.name, array) == 0; };
    std::vector<StepBox> out;
    for (const BoxId& box : boxes) {
        // Only heads get a lit colour. Every other box keeps the default for it, resting in
        // cellColour if it belongs to the cells array and in the answer colour otherwise.
        if (in(box, sumarrays::heads))
            out.push_back({.id = box, .idle = sumcolours::head, .lit = sumcolours::headToFill, .alwaysShown = true});
        else
            out.push_back({.id = box, .idle = in(box, sumarrays::cells) ? cellColour : sumcolours::answer,
                           .alwaysShown = true});
    }
    return StepBoxes(std::move(out));
}

}  // namespace quillory
