#include "common/stepframe.h"

#include "common/answerentry.h"
#include "common/numbers.h"

#include <algorithm>
#include <cstring>

namespace quillory {

using namespace ui;

StepFrame::StepFrame(const char* name, const Setup& setup) : WrittenFrame(name, setup) {}

void StepFrame::wire() {
    WrittenFrame::wire();
    for (const AnswerBox& box : boxes_)
        onKeyPress(box.name, [this, box](int& keyAscii) { answerKeyPress(box, keyAscii); });
}

void StepFrame::answerKeyPress(const AnswerBox& box, int& keyAscii) {
    Control& text = c(box.name);
    if (!plainEntry(text.text(), SignsTested::AboveZeroOnly)) {
        text.setText(QString());
        return;
    }
    if (keyAscii != 13) return;
    // Too large for its entry: it can never be right, so it is marked wrong.
    const double typed = numval(text.text());
    if (box.entry32) {
        const std::optional<std::int32_t> entry = wholeof32(typed);
        if (!entry) return wrongEntry();
        *box.entry32 = *entry;
    } else {
        const std::optional<std::int16_t> entry = wholeof(typed);
        if (!entry) return wrongEntry();
        *box.entry = *entry;
    }
    checkstep();
}

void StepFrame::checkstep() {
    const StepMark mark = markstep();
    if (!mark.right()) {
        wrongEntry();
        return;
    }
    Beep();
    if (mark.kind == StepMark::Kind::Finished) {
        // The marking of this Enter ends here, also when the go ended and a new one began.
        questiondone();
        return;
    }
    step = static_cast<std::int16_t>(mark.next);
    showstep();
}

void StepFrame::wrongEntry() {
    if (active_) c(active_).setText(QString());
    addPenalty();
    showstep();
}

void StepFrame::questiondone() {
    finished = 1;
    for (const AnswerBox& box : boxes_) {
        c(box.name).setBackColour(setup().boxColour);
        c(box.name).setEnabled(false);
    }
    praiseAndScore();
}

void StepFrame::clearQuestion() {
    finished = 0;
    c("Command10").setVisible(false);
    for (const AnswerBox& box : boxes_) {
        c(box.name).setText(QString());
        if (box.entry32) *box.entry32 = 0;
        else *box.entry = 0;
    }
    c("text17").setCaption(QString());
    step = 1;
}

void StepFrame::showBoxes(const char* active, const std::vector<const char*>& alsoShown, const char* prompt,
                          bool hold) {
    auto named = [](const char* a) { return [a](const char* b) { return std::strcmp(a, b) == 0; }; };
    for (const AnswerBox& box : boxes_) {
        const bool isActive = named(active)(box.name);
        Control& text = c(box.name);
        text.setVisible(isActive || std::any_of(alsoShown.begin(), alsoShown.end(), named(box.name)));
        text.setBackColour(isActive ? activeColour : setup().boxColour);
        text.setEnabled(isActive && !hold);
    }
    active_ = active;
    if (!hold) c(active).setFocus();
    c("text17").setCaption(QString::fromUtf8(prompt));
}

}  // namespace quillory
