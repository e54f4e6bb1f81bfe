#pragma once
// The frame every written method runs in: a timed go of five questions with
// Start, Next and Exit, the clock, praise after each finished question, and
// the best-time check at the end of the go. Forms worked step by step in
// single answer boxes build on StepFrame (stepframe.h), which adds the key
// filter, the active box and step marking.

#include "record/module1.h"
#include "ui/runtime.h"

#include <vector>

namespace quillory {

class WrittenFrame : public ui::Form {
public:
    // What sets one written-method form apart within the frame.
    struct Setup {
        const char* menu;               // the topic menu it is opened from and returns to
        CellValue Module1Cells::*best;  // its best-time cell
        ui::Colour boxColour;           // every answer box but the one to fill
        bool nextTakesFocus;            // Next gets the focus when a question is finished
    };
    static constexpr ui::Colour activeColour = 0x00FFFF;
    static constexpr int questionsPerGo = 5;

    WrittenFrame(const char* name, const Setup& setup);

    void Command11_Click();  // Start
    void Command10_Click();  // Next
    void Command22_Click();  // Exit
    void Timer1_Timer();
    // Next hidden, then the best-time check and its another-go question.
    void endround();

    // The window's close button leaves as Exit does.
    void closeRequested() override { Command22_Click(); }

    const Setup& setup() const { return setup_; }

protected:
    // Derived forms call this first and then wire their own controls.
    void wire() override;
    void Form_Activate() override;

    // Draws and sets out the next question.
    virtual void newquestion() = 0;

    // What every form's question done ends with: the praise, Next, the score,
    // and the end of the go after the fifth question.
    void praiseAndScore();
    // A wrong entry costs two seconds.
    void addPenalty();

    // The score and time labels along the foot of the screen.
    static std::vector<ui::ControlDesign> scoreRow(int top, int height);

private:
    Setup setup_;
};

}  // namespace quillory
