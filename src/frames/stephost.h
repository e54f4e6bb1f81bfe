#pragma once
// What a StepDriver (stepdriver.h) needs of the screen it works, and nothing
// more: the form its answer boxes are on, the wiring at every load, and the
// frame's answers to a key and to a question's end. GoFrame provides it to the
// screens standing on it (GoFrame::stepHost), so none of it is on a frame's
// public face.

#include "common/stepview.h"
#include "frames/stepboxes.h"
#include "ui/runtime.h"

#include <functional>

namespace quillory {

class StepHost {
public:
    // The form the answer boxes are on.
    virtual ui::Form& form() = 0;
    // `wire` run at every load of the form, once the frame has wired its own buttons.
    virtual void wireAtLoad(std::function<void()> wire) = 0;
    // One key handler for every answer box, singles and array members alike,
    // run before the key takes effect.
    virtual void onAnswerKeys(const StepBoxes& boxes, const std::function<void(BoxId, int&)>& handler) = 0;
    // A question is being set out: Next hidden until it is done.
    virtual void hideNext() = 0;
    // What a key in the answer box `box` came to, acted on: a cleared box
    // emptied, a wrong one emptied at a cost of two seconds, a right or last one beeped.
    virtual void actOn(KeyResult result, ui::Control& box) = 0;
    // A question done: the praise, Next, the score, and the end of the go after the last question.
    virtual void questionDone() = 0;

protected:
    ~StepHost() = default;
};

}  // namespace quillory
