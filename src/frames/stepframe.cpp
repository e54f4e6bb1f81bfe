/*
 * Runs a form's answer boxes a step at a time. wire gives each single box, and each control array
 * once, a key handler. answerKeyPress filters each key and, on Enter, stores the typed number in
 * the box's entry. checkstep then marks it with the form's markstep to move on, add a penalty or
 * finish. showBoxes lights the step's box and keeps it as active_, which wrongEntry empties;
 * clearQuestion resets entries and step to 1 before a question, and questiondone rests every box
 * before the praise.
 */
#include "frames/stepframe.h"

#include "common/answerentry.h"
#include "common/numbers.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace quillory {

using namespace ui;

StepFrame::StepFrame(const char* name, const Go& go, Colour boxColour) : GoFrame(name, go), boxColour_(boxColour) {}

void StepFrame::wire() {
    // GoFrame's own wiring runs first, then the answer boxes'.
    GoFrame::wire();
    // Array names already given a handler: every member is listed in boxes_, so without this an
    // array would get one handler per member.
    std::set<std::string> arrays;
    for (const AnswerBox& box : boxes_) {
        if (box.index < 0) {
            onKeyPress(box.name, [this, box](int& keyAscii) { answerKeyPress(box, keyAscii); });
        } else if (arrays.insert(box.name).second) {
            // One handler per array: it finds the member by its index.
            const char* name = box.name;
            onKeyPress(name, [this, name](int index, int& keyAscii) {
                // The array's handler finds the member with this name and index; an index no
                // listed box has is not marked.
                for (const AnswerBox& b : boxes_)
                    if (b.index == index && std::strcmp(b.name, name) == 0) answerKeyPress(b, keyAscii);
            });
        }
    }
}

Control& StepFrame::boxControl(const AnswerBox& box) { return box.index < 0 ? c(box.name) : c(box.name, box.index); }

Colour StepFrame::idleColour(const AnswerBox& box) const { return box.idle != noColour ? box.idle : boxColour_; }

Colour StepFrame::litColour(const AnswerBox& box) const { return box.active != noColour ? box.active : activeColour; }

void StepFrame::answerKeyPress(const AnswerBox& box, int& keyAscii) {
    Control& text = boxControl(box);
    // Text that plainEntry rejects is emptied and nothing more happens, even on Enter.
    if (!plainEntry(text.text(), SignsTested::AboveZeroOnly)) {
        text.setText(QString());
        return;
    }
    if (keyAscii != 13) return;
    // Too large for its entry: it can never be right, so it is marked wrong.
    const double typed = numval(text.text());
    // A wide box stores into entry32 and any other box into its 16-bit entry; a number the entry
    // cannot hold, such as 40000 against the 16-bit limit of 32767, is marked wrong.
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
    // The step moves to what the form's mark names in mark.next, which need not be step + 1.
    step = static_cast<std::int16_t>(mark.next);
    showstep();
}

void StepFrame::wrongEntry() {
    // active_ is null until showBoxes first runs, so a wrong entry before then only adds the
    // penalty.
    if (active_) boxControl(*active_).setText(QString());
    addPenalty();
    showstep();
}

void StepFrame::questiondone() {
    finished = 1;
    for (const AnswerBox& box : boxes_) {
        // Each box goes back to its idle colour and is closed, so no further key reaches the
        // finished question.
        boxControl(box).setBackColour(idleColour(box));
        boxControl(box).setEnabled(false);
    }
    praiseAndScore();
}

void StepFrame::clearQuestion() {
    finished = 0;
    nextButton().setVisible(false);
    for (const AnswerBox& box : boxes_) {
        // Only the entry the box uses is zeroed: entry32 for a wide box, entry otherwise.
        boxControl(box).setText(QString());
        if (box.entry32) *box.entry32 = 0;
        else *box.entry = 0;
    }
    c("text17").setCaption(QString());
    step = 1;
}

void StepFrame::showBoxes(const char* active, const std::vector<const char*>& alsoShown, const char* prompt,
                          bool hold) {
    // Gives the named box's place in boxes_; a name the form lacks is reported and gives
    // boxes_.size().
    auto place = [this](const char* name) {
        const auto at = std::find_if(boxes_.begin(), boxes_.end(),
                                     [name](const AnswerBox& b) { return std::strcmp(b.name, name) == 0; });
        if (at == boxes_.end())
            FormRuntime::get().fault(
                QStringLiteral("form %1 has no answer box %2").arg(this->name(), QString::fromUtf8(name)));
        return static_cast<std::size_t>(at - boxes_.begin());
    };
    const std::size_t at = place(active);
    if (at == boxes_.size()) return;  // reported by place
    std::vector<std::size_t> shown;
    // An also-shown name that was not found gives boxes_.size(), which matches no box in the loop
    // below, so it is only reported.
    for (const char* name : alsoShown) shown.push_back(place(name));
    showBoxes(at, shown, prompt, hold);
}

void StepFrame::showBoxes(std::size_t active, const std::vector<std::size_t>& alsoShown, const char* prompt,
                          bool hold) {
    if (active >= boxes_.size()) {
        // A step table naming a box the form does not have: reported, and the screen left as it is.
        FormRuntime::get().fault(QStringLiteral("form %1 has no answer box at %2").arg(name()).arg(active));
        return;
    }
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const bool isActive = i == active;
        Control& text = boxControl(boxes_[i]);
        text.setVisible(isActive || std::find(alsoShown.begin(), alsoShown.end(), i) != alsoShown.end());
        text.setBackColour(isActive ? litColour(boxes_[i]) : idleColour(boxes_[i]));
        text.setEnabled(isActive && !hold);
    }
    active_ = &boxes_.at(active);
    // A held box is shown lit but takes no focus and stays disabled, so no key reaches it.
    if (!hold) boxControl(*active_).setFocus();
    c("text17").setCaption(QString::fromUtf8(prompt));
}

}  // namespace quillory
