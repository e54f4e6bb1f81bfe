/*
 * Drives an answer-box form one step at a time: wire() routes every box's key press to
 * answerKeyPress, which filters the text and, on Enter, stores the whole number and calls
 * checkstep. checkstep asks the form's markstep for a mark, then penalises and reshows the step,
 * moves to the step the mark names, or finishes the question. A form's showstep lays out each step
 * through showBoxes. clearQuestion resets the boxes, entries and step for a new question, all
 * through the box list set by setAnswerBoxes.
 */
#include "common/stepframe.h"

#include "common/answerentry.h"
#include "common/numbers.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace quillory {

using namespace ui;

StepFrame::StepFrame(const char* name, const Setup& setup) : WrittenFrame(name, setup) {}

void StepFrame::wire() {
    WrittenFrame::wire();
    // Array names already wired, so an array with several members in the box list gets exactly one
    // handler.
    std::set<std::string> arrays;
    for (const AnswerBox& box : boxes_) {
        if (box.index < 0) {
            onKeyPress(box.name, [this, box](int& keyAscii) { answerKeyPress(box, keyAscii); });
        } else if (arrays.insert(box.name).second) {
            // One handler per array: it finds the member by its index.
            const char* name = box.name;
            // The array handler gets the member's index and filters the key for the box of that
            // name and index; an index with no box in the list passes the key through unfiltered.
            onKeyPress(name, [this, name](int index, int& keyAscii) {
                for (const AnswerBox& b : boxes_)
                    if (b.index == index && std::strcmp(b.name, name) == 0) answerKeyPress(b, keyAscii);
            });
        }
    }
}

Control& StepFrame::boxControl(const AnswerBox& box) { return box.index < 0 ? c(box.name) : c(box.name, box.index); }

Colour StepFrame::idleColour(const AnswerBox& box) const { return box.idle != noColour ? box.idle : setup().boxColour; }

Colour StepFrame::litColour(const AnswerBox& box) const { return box.active != noColour ? box.active : activeColour; }

void StepFrame::answerKeyPress(const AnswerBox& box, int& keyAscii) {
    Control& text = boxControl(box);
    // The text is the one before this key, so a box already holding a non-number is emptied
    // whatever key comes next.
    if (!plainEntry(text.text(), SignsTested::AboveZeroOnly)) {
        text.setText(QString());
        return;
    }
    // 13 is the Enter key code; any other key is left in keyAscii and goes into the box.
    if (keyAscii != 13) return;
    const std::optional<std::int16_t> entry = wholeof(numval(text.text()));
    if (!entry) {
        // Too large for an entry: it can never be right, so it is marked wrong.
        wrongEntry();
        return;
    }
    *box.entry = *entry;
    checkstep();
}

void StepFrame::checkstep() {
    const StepMark mark = markstep();
    if (!mark.right()) {
        wrongEntry();
        return;
    }
    // The beep sounds for a right step and for a finished question alike.
    Beep();
    if (mark.kind == StepMark::Kind::Finished) {
        // The marking of this Enter ends here, also when the go ended and a new one began.
        questiondone();
        return;
    }
    // The next step comes from the mark rather than step + 1, so the form's markstep decides the
    // order of the steps.
    step = static_cast<std::int16_t>(mark.next);
    showstep();
}

void StepFrame::wrongEntry() {
    // Before any box has been shown there is no text to clear, but the penalty and the redraw
    // still happen.
    if (active_) boxControl(*active_).setText(QString());
    addPenalty();
    showstep();
}

void StepFrame::questiondone() {
    // finished is set before praiseAndScore, so questionFinished already reports true while the
    // praise and score run.
    finished = 1;
    for (const AnswerBox& box : boxes_) {
        boxControl(box).setBackColour(idleColour(box));
        boxControl(box).setEnabled(false);
    }
    praiseAndScore();
}

void StepFrame::clearQuestion() {
    finished = 0;
    nextButton().setVisible(false);
    for (const AnswerBox& box : boxes_) {
        boxControl(box).setText(QString());
        *box.entry = 0;
    }
    c("text17").setCaption(QString());
    step = 1;
}

void StepFrame::showBoxes(const char* active, const std::vector<const char*>& alsoShown, const char* prompt,
                          bool hold) {
    auto place = [this](const char* name) {
        const auto at = std::find_if(boxes_.begin(), boxes_.end(),
                                     [name](const AnswerBox& b) { return std::strcmp(b.name, name) == 0; });
        // A name not in the box list gives boxes_.size(): as the active box it makes boxes_.at
        // throw std::out_of_range, and in alsoShown it matches no box.
        return static_cast<std::size_t>(at - boxes_.begin());
    };
    std::vector<std::size_t> shown;
    for (const char* name : alsoShown) shown.push_back(place(name));
    showBoxes(place(active), shown, prompt, hold);
}

void StepFrame::showBoxes(std::size_t active, const std::vector<std::size_t>& alsoShown, const char* prompt,
                          bool hold) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const bool isActive = i == active;
        Control& text = boxControl(boxes_[i]);
        text.setVisible(isActive || std::find(alsoShown.begin(), alsoShown.end(), i) != alsoShown.end());
        text.setBackColour(isActive ? litColour(boxes_[i]) : idleColour(boxes_[i]));
        // A held active box is visible and lit but neither enabled nor focused.
        text.setEnabled(isActive && !hold);
    }
    active_ = &boxes_.at(active);
    if (!hold) boxControl(*active_).setFocus();
    c("text17").setCaption(QString::fromUtf8(prompt));
}

}  // namespace quillory
