#pragma once
// The written-method frame for forms worked one step at a time, each step in
// its own answer box: the key filter every answer box runs before each key,
// the active box, step marking and question done. A form adds its digits, its
// step table (showstep) and the arithmetic of each step (markstep).

#include "common/stepmark.h"
#include "frames/goframe.h"

#include <cstdint>
#include <vector>

namespace quillory {

class StepFrame : public GoFrame {
public:
    // An answer box and the entry its Enter stores. A box rests in its own
    // idle colour and is lit in its own active colour when the frame's
    // (boxColour, activeColour) do not suit it; a member of a control
    // array gives its index.
    struct AnswerBox {
        const char* name;
        std::int16_t* entry;
        ui::Colour idle = ui::noColour;
        ui::Colour active = ui::noColour;
        int index = -1;
        std::int32_t* entry32 = nullptr;  // in place of `entry`, for a box whose entry is 32 bits wide
    };
    // A box whose entry the form keeps in 32 bits.
    static AnswerBox wide(const char* name, std::int32_t* entry) { return {name, nullptr, ui::noColour, ui::noColour, -1, entry}; }

    StepFrame(const char* name, const Go& go, ui::Colour boxColour);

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
    void Form_Load() override {
        step = 0;
        GoFrame::Form_Load();
    }

    // The form's answer boxes with their entries; set once, in the constructor.
    void setAnswerBoxes(std::vector<AnswerBox> boxes) { boxes_ = std::move(boxes); }

    // Shows the current step (the form's step table).
    virtual void showstep() = 0;
    // The form's arithmetic for the entry of the current step.
    virtual StepMark markstep() = 0;

    // The start of every question: Next hidden, every box and the prompt line
    // emptied, every entry 0, step 1, not finished.
    void clearQuestion();
    // The active box rule: `active` visible and lit (yellow unless the box
    // names its own colour), enabled and focused unless `hold` keeps it
    // closed; `alsoShown` visible; every other box hidden (a form whose boxes
    // all stay on screen names them all in `alsoShown`); all but `active` in
    // their idle colours and disabled. The prompt goes to text17.
    void showBoxes(const char* active, const std::vector<const char*>& alsoShown, const char* prompt,
                   bool hold = false);
    // The same rule by the boxes' places in setAnswerBoxes (for array members).
    void showBoxes(std::size_t active, const std::vector<std::size_t>& alsoShown, const char* prompt,
                   bool hold = false);
    // The box itself, and the colours it rests and is lit in.
    ui::Control& boxControl(const AnswerBox& box);
    ui::Colour idleColour(const AnswerBox& box) const;
    ui::Colour litColour(const AnswerBox& box) const;

    std::int16_t step = 0;
    std::int16_t finished = 0;

private:
    void wrongEntry();

    ui::Colour boxColour_;
    std::vector<AnswerBox> boxes_;
    const AnswerBox* active_ = nullptr;
};

}  // namespace quillory
