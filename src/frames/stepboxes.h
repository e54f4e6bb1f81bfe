#pragma once
// The answer boxes of a written method worked one box at a time, and the one
// rule that shows a step on them: the box to fill visible, lit, enabled and
// focused (unless the step holds it closed); the other boxes the step shows
// visible; every other box hidden unless it always stays on screen; all but
// the box to fill at rest and closed; the step's prompt in the prompt line.

#include "common/stepview.h"
#include "frames/stepcolours.h"
#include "ui/runtime.h"

#include <vector>

namespace quillory {

struct StepBox {
    BoxId id = {};
    ui::Colour idle;               // at rest
    ui::Colour lit = litColour;    // while it is the box to fill
    bool alwaysShown = false;    // on screen also when the step does not show it
};

class StepBoxes {
public:
    explicit StepBoxes(std::vector<StepBox> boxes, const char* promptLine = "text17")
        : boxes_(std::move(boxes)), promptLine_(promptLine) {}
    // Boxes that all look alike: each is `look` with its own id.
    static StepBoxes alike(const std::vector<BoxId>& ids, const StepBox& look, const char* promptLine = "text17");

    void show(ui::Form& form, const StepView& view) const;
    // Every box emptied.
    void clear(ui::Form& form) const;
    // Every box at rest and closed: the question is done.
    void rest(ui::Form& form) const;

    ui::Control& control(ui::Form& form, BoxId id) const;
    const std::vector<StepBox>& boxes() const { return boxes_; }

private:
    std::vector<StepBox> boxes_;
    const char* promptLine_;
};

}  // namespace quillory
