#pragma once
// The frame every written method runs in: a timed go (goframe.h) with Start,
// Next and Exit, praise after each finished question, and the best-time check
// at the end of the go. Forms worked step by step in single answer boxes build
// on StepFrame (stepframe.h), which adds the key filter, the active box and
// step marking.

#include "common/goframe.h"
#include "record/module1.h"

#include <vector>

namespace quillory {

class WrittenFrame : public GoFrame {
public:
    // The three buttons of the frame, by control name.
    struct Buttons {
        const char* start = "Command11";
        const char* next = "Command10";
        const char* exit = "Command22";
    };
    // When Next sets a question: always, or only while the score is below the
    // go's number of questions (a click that slips in after the last question
    // then does nothing).
    enum class NextRule { Always, WhileScoreBelowGo };

    // What sets one written-method form apart within the frame.
    struct Setup {
        const char* menu;               // the topic menu it is opened from and returns to
        CellValue Module1Cells::*best;  // its best-time cell
        ui::Colour boxColour;           // the answer boxes at rest, unless a box names its own
        bool nextTakesFocus;            // Next gets the focus when a question is finished
        Buttons buttons = {};
        NextRule nextRule = NextRule::Always;
        int questions = 5;
        BestTimeOn bestTimeOn = BestTimeOn::Activate;
    };
    static constexpr ui::Colour activeColour = 0x00FFFF;

    WrittenFrame(const char* name, const Setup& setup);

    void Next_Click();  // wired to the Next button named in the Setup
    // Next hidden, then the best-time check and its another-go question.
    void endround();

    const Setup& setup() const { return setup_; }

protected:
    // Derived forms call this first and then wire their own controls.
    void wire() override;
    CellValue& bestcell() override { return Module1.*setup_.best; }

    // What every form's question done ends with: the praise, Next, the score,
    // and the end of the go after the last question.
    void praiseAndScore();
    // The Next button, whatever the form names it.
    ui::Control& nextButton() { return c(setup_.buttons.next); }

    // The score and time labels along the foot of the screen, as rows to add
    // to a design: formDesign(...).with({...}).with(scoreRow(6840, 1215)).
    static std::vector<ui::ControlDesign> scoreRow(int top, int height, int left = 720);

private:
    Setup setup_;
};

}  // namespace quillory
