/*
 * Shows a written-method step on a form's answer boxes. show finds the step's active box, then
 * sets each box's visibility, colour and enabled state, focuses the active box unless the step
 * holds it, and writes the prompt. clear empties every box, rest dims and closes them, and control
 * resolves a BoxId to a single control or an array member.
 */
#include "frames/stepboxes.h"

#include <algorithm>

namespace quillory {

using namespace ui;

StepBoxes StepBoxes::alike(const std::vector<BoxId>& ids, const StepBox& look, const char* promptLine) {
    std::vector<StepBox> boxes;
    for (const BoxId id : ids) {
        boxes.push_back(look);
        boxes.back().id = id;
    }
    return StepBoxes(std::move(boxes), promptLine);
}

Control& StepBoxes::control(Form& form, BoxId id) const {
    // A negative index marks a box that is not part of a control array.
    return id.index < 0 ? form.c(id.name) : form.c(id.name, id.index);
}

void StepBoxes::show(Form& form, const StepView& view) const {
    // When view.active tests false, nothing changes, not even the prompt.
    if (!view.active) return;
    const auto at = std::find_if(boxes_.begin(), boxes_.end(), [&](const StepBox& b) { return b.id == view.active; });
    if (at == boxes_.end()) {
        // A machine naming a box the form does not have: reported, and the screen left as it is.
        FormRuntime::get().fault(QStringLiteral("form %1 has no answer box %2 %3")
                                     .arg(form.name(), QString::fromUtf8(view.active.name))
                                     .arg(view.active.index));
        return;
    }
    for (const StepBox& box : boxes_) {
        // The active box is matched by address, so if two boxes share an id only the first found
        // is lit.
        const bool active = &box == &*at;
        const bool shown = std::find(view.shown.begin(), view.shown.end(), box.id) != view.shown.end();
        Control& text = control(form, box.id);
        text.setVisible(active || shown || box.alwaysShown);
        text.setBackColour(active ? box.lit : box.idle);
        text.setEnabled(active && !view.hold);
    }
    if (!view.hold) control(form, at->id).setFocus();
    form.c(promptLine_).setCaption(view.prompt);
}

void StepBoxes::clear(Form& form) const {
    for (const StepBox& box : boxes_) control(form, box.id).setText(QString());
}

void StepBoxes::rest(Form& form) const {
    for (const StepBox& box : boxes_) {
        Control& text = control(form, box.id);
        text.setBackColour(box.idle);
        text.setEnabled(false);
    }
}

}  // namespace quillory
