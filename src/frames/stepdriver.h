#pragma once
// The one way a screen works a step machine (common/stepview.h). A screen
// worked box by box holds one StepDriver as a member, built on the screen's
// StepHost (stephost.h): it owns the machine and the screen's answer boxes,
// wires every box's key to the machine at every load, shows each step, rests
// the boxes and praises at a question's end, and puts the machine back as it
// was built at every load, so a form shown again acts on no question of an
// earlier visit. The screen adds only what its family shows beside the boxes
// (Hooks).

#include "frames/stepboxes.h"
#include "frames/stephost.h"

#include <functional>
#include <utility>
#include <vector>

namespace quillory {

// A screen's answer boxes, made from the boxes its machine names.
using StepBoxesOf = std::function<StepBoxes(const std::vector<BoxId>&)>;

// Boxes that all look alike: each is `look` with its own id, e.g. boxesAlike({.idle = pink}).
inline StepBoxesOf boxesAlike(const StepBox& look) {
    return [look](const std::vector<BoxId>& ids) { return StepBoxes::alike(ids, look); };
}

template <class Machine>
class StepDriver {
public:
    using View = decltype(std::declval<const Machine&>().view());

    // What a screen adds to the one way of working its machine.
    struct Hooks {
        std::function<void(const View&)> show = {};  // the view's extras, once the boxes show the step
        std::function<void()> marked = {};           // after an entry is marked and its step shown again
        std::function<void()> done = {};             // at a question's end, once the boxes rest, before the praise
    };

    StepDriver(StepHost& host, Machine machine, const StepBoxesOf& boxesOf, Hooks hooks = {})
        : host_(host), built_(machine), machine_(std::move(machine)), boxes_(boxesOf(machine_.boxes())),
          hooks_(std::move(hooks)) {
        host_.wireAtLoad([this] { wire(); });
    }
    // The host runs this driver's wiring: it stays where it was built.
    StepDriver(const StepDriver&) = delete;
    StepDriver& operator=(const StepDriver&) = delete;

    // Sets out a question: Next hidden, every box emptied, the machine asked,
    // then the screen's own setting out (`setOut`: the question's digits) and the first step shown.
    template <class Question>
    void ask(const Question& q, const std::function<void()>& setOut = {}) {
        host_.hideNext();
        boxes_.clear(host_.form());
        machine_.ask(q);
        if (setOut) setOut();
        showstep();
    }

    // A click that may change the step (an exchange): `act` works the click on
    // the machine and says whether it changed anything; if it did, the step is shown again.
    template <class Click>
    void click(Click&& act) {
        if (std::forward<Click>(act)(machine_)) showstep();
    }

    const Machine& machine() const { return machine_; }
    const StepBoxes& boxes() const { return boxes_; }

private:
    // Run at every load: the machine back as it was built, and every answer box's key handed to key().
    void wire() {
        machine_ = built_;
        host_.onAnswerKeys(boxes_, [this](BoxId box, int& keyAscii) { key(box, keyAscii); });
    }

    // The machine's view on screen: the boxes, then the screen's extras.
    void showstep() {
        const View view = machine_.view();
        boxes_.show(host_.form(), view);
        if (hooks_.show) hooks_.show(view);
    }

    // The key handler of every answer box, run before the key takes effect:
    // the box's text goes down to the machine and the host acts on what it
    // came to; a marked entry shows the step again, and after the last entry
    // the boxes rest and the question is praised and scored.
    void key(BoxId box, int keyAscii) {
        ui::Control& text = boxes_.control(host_.form(), box);
        const KeyResult result = machine_.key(box, text.text(), keyAscii == 13);
        host_.actOn(result, text);
        switch (result) {
        case KeyResult::Right:
        case KeyResult::Wrong:
        case KeyResult::NotMarked:
            showstep();
            if (hooks_.marked) hooks_.marked();
            break;
        case KeyResult::Finished:
            // The marking of this Enter ends here, also when the go ended and a new one began.
            boxes_.rest(host_.form());
            if (hooks_.done) hooks_.done();
            host_.questionDone();
            break;
        case KeyResult::Cleared:
        case KeyResult::Typed:
            break;
        }
    }

    StepHost& host_;
    Machine built_;  // the machine as built, with no question
    Machine machine_;
    StepBoxes boxes_;
    Hooks hooks_;
};

}  // namespace quillory
