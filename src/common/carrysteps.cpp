/*
 * Maps a step number of column working to the box that takes the entry, its prompt and the boxes
 * kept shown. It reads these from a table indexed by step.
 */
#include "common/carrysteps.h"

namespace quillory {

StepView carryStepView(int step, bool carryasked1, bool carryasked2) {
    struct Row {
        const char* box;
        const char* prompt;
        int digitsShown;  // how many of the digit boxes Text11, Text12, Text13 stand before it
    };
    // Entry 0 is empty, so a step indexes its row directly.
    static constexpr Row rows[] = {
        {},
        {"Text11", "Enter the units.", 0},
        {"Text15", "Enter the number to carry.", 1},
        {"Text12", "Enter the tens.", 1},
        {"Text16", "Enter the number to carry.", 2},
        {"Text13", "Enter the hundreds.", 2},
        {"Text14", "Enter the thousands.", 3},
    };
    static constexpr const char* digitBoxes[] = {"Text11", "Text12", "Text13"};
    // An out-of-range step gives an empty view with no active box.
    if (step < 1 || step > 6) return {};
    const Row& row = rows[step];
    // Example: step 5 makes Text13 active and keeps Text11 and Text12 shown. It adds Text15 when
    // carryasked1 is set and Text16 when carryasked2 is set.
    StepView view{.active = {row.box}, .shown = {digitBoxes, digitBoxes + row.digitsShown},
                  .prompt = QString::fromUtf8(row.prompt)};
    if (carryasked1 && step > 2) view.shown.push_back({"Text15"});
    if (carryasked2 && step > 4) view.shown.push_back({"Text16"});
    return view;
}

}  // namespace quillory
