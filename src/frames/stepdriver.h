#pragma once
// The one way a screen works a step machine (common/stepview.h). A screen
// worked box by box holds one StepDriver as a member: it owns the machine and
// the screen's answer boxes, wires every box's key to the machine, shows each
// step, rests the boxes and praises at a question's end, and puts the machine
// back as it was built at every load, so a form shown again acts on no
// question of an earlier visit. The screen adds only what its family shows
// beside the boxes (Screen).

#include "frames/goframe.h"
#include "frames/stepboxes.h"

#include <functional>
#include <utility>
#include <vector>

namespace quillory {

template <class Machine>
class StepDriver {
public:
    using View = decltype(std::declval<const Machine&>().view());

    // What a screen adds to the one way of working its machine.
    struct Screen {
        std::function<void(const View&)> show = {};  // the view's extras, once the boxes show the step
        std::function<void()> marked = {};           // after an entry is marked and its step shown again
        std::function<void()> done = {};             // at a question's end, once the boxes rest, before the praise
    };
    // The screen's answer boxes, made from the boxes the machine names.
    using BoxesOf = std::function<StepBoxes(const std::vector<BoxId>&)>;

    StepDriver(GoFrame& form, Machine machine, const BoxesOf& boxesOf, Screen screen = {})
        : form_(form), built_(machine), machine_(std::move(machine)), boxes_(boxesOf(machine_.boxes())),
          screen_(std::move(screen)) {}
    // Boxes that all look alike: each is `look` with its own id.
    StepDriver(GoFrame& form, Machine machine, const StepBox& look, Screen screen = {})
        : StepDriver(
              form, std::move(machine), [look](const std::vector<BoxId>& ids) { return StepBoxes::alike(ids, look); },
              std::move(screen)) {}

    // Run from the form's wire(), which the runtime runs at every load: the
    // machine back as it was built, and every answer box's key handed to key().
    void wire() {
        machine_ = built_;
        form_.onAnswerKeys(boxes_, [this](BoxId box, int& keyAscii) { key(box, keyAscii); });
    }

    // Sets out a question: Next hidden, every box emptied, the machine asked,
    // then the screen's own setting out (`setOut`: the question's digits) and the first step shown.
    template <class Question>
    void ask(const Question& q, const std::function<void()>& setOut = {}) {
        form_.nextButton().setVisible(false);
        boxes_.clear(form_);
        machine_.ask(q);
        if (setOut) setOut();
        showstep();
    }

    // The machine's view on screen: the boxes, then the screen's extras.
    void showstep() {
        const View view = machine_.view();
        boxes_.show(form_, view);
        if (screen_.show) screen_.show(view);
    }

    // The key handler of every answer box, run before the key takes effect:
    // the box's text goes down to the machine and what it came to is acted
    // on (GoFrame::marked); then the step is shown again, or after the last
    // entry the boxes rest and the question is praised and scored.
    void key(BoxId box, int keyAscii) {
        ui::Control& text = boxes_.control(form_, box);
        const KeyResult result = machine_.key(box, text.text(), keyAscii == 13);
        if (form_.marked(result, text)) {
            showstep();
            if (screen_.marked) screen_.marked();
        } else if (result == KeyResult::Finished) {
            // The marking of this Enter ends here, also when the go ended and a new one began.
            boxes_.rest(form_);
            if (screen_.done) screen_.done();
            form_.praiseAndScore();
        }
    }

    const Machine& machine() const { return machine_; }
    Machine& machine() { return machine_; }
    const StepBoxes& boxes() const { return boxes_; }

private:
    GoFrame& form_;
    Machine built_;  // the machine as built, with no question
    Machine machine_;
    StepBoxes boxes_;
    Screen screen_;
};

}  // namespace quillory
