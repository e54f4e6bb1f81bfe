#pragma once
// The written-method frame for forms worked one step at a time, each step in
// its own answer box: the key filter every answer box runs before each key,
// the active box, step marking and question done. A form adds its digits, its
// step table (showstep) and the arithmetic of each step (markstep).

#include "common/stepmark.h"
#include "common/writtenframe.h"

#include <cstdint>
#include <vector>

namespace quillory {

class StepFrame : public WrittenFrame {
public:
    // An answer box and the entry its Enter stores: 16 bits wide, or 32 for a
    // box whose entry the form keeps in 32 bits.
    struct AnswerBox {
        AnswerBox(const char* boxName, std::int16_t* e) : name(boxName), entry(e) {}
        AnswerBox(const char* boxName, std::int32_t* e) : name(boxName), entry32(e) {}
        const char* name;
        std::int16_t* entry = nullptr;
        std::int32_t* entry32 = nullptr;
    };

    StepFrame(const char* name, const Setup& setup);

    // The key filter, one handler for every answer box. It runs before the key
    // takes effect and judges the box's text as it stood before this key.
    void answerKeyPress(const AnswerBox& box, int& keyAscii);
    // Marks the entry of the current step; a right entry moves on or finishes the question.
    void checkstep();
    void questiondone();

    int currentStep() const { return step; }
    bool questionFinished() const { return finished != 0; }

protected:
    void wire() override;
    // A form shown again asks no step until Start: nothing acts on the question of an earlier visit.
    void Form_Load() override { step = 0; }

    // The form's answer boxes with their entries; set once, in the constructor.
    void setAnswerBoxes(std::vector<AnswerBox> boxes) { boxes_ = std::move(boxes); }

    // Shows the current step (the form's step table).
    virtual void showstep() = 0;
    // The form's arithmetic for the entry of the current step.
    virtual StepMark markstep() = 0;

    // The start of every question: Next hidden, every box and the prompt line
    // emptied, every entry 0, step 1, not finished.
    void clearQuestion();
    // The active box rule: `active` visible and yellow, enabled and focused
    // unless `hold` keeps it closed; `alsoShown` visible; every other box
    // hidden; all but `active` in the box colour and disabled. The prompt goes
    // to text17.
    void showBoxes(const char* active, const std::vector<const char*>& alsoShown, const char* prompt,
                   bool hold = false);

    std::int16_t step = 0;
    std::int16_t finished = 0;

private:
    void wrongEntry();

    std::vector<AnswerBox> boxes_;
    const char* active_ = nullptr;
};

}  // namespace quillory
