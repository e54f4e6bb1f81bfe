#pragma once
// The frame of the three short-division screens: the bus stop set out by the
// pupil, the quotient written digit by digit with what is left over, and the
// form's finish. Every step comes from ShortDivision; the forms differ only
// in their screen, their draw, their finish and when they show the best time.

#include "divide/shortdivision.h"
#include "frames/goframe.h"
#include "frames/platformdraws.h"
#include "frames/stepcolours.h"
#include "frames/stepdriver.h"

namespace quillory {

class DivisionFrame : public GoFrame {
public:
    using DrawQuestion = DivisionQuestion (*)(DrawSource&);

    // What sets one division form apart besides its screen.
    struct Division {
        Finish finish;
        DrawQuestion draw;
        const char* mark;  // "r", the fraction bar or the quotient's decimal point
        BestTimeOn bestTimeOn;
    };

    DivisionFrame(const char* name, CellValue Module1Cells::*best, Division division);

    // Sets out a question: Start and Next draw one, tests set their own.
    void ask(const DivisionQuestion& q);
    const ShortDivision& machine() const { return driver_.machine(); }
    // The answer boxes as the screen shows them: each one's idle and lit colour.
    const StepBoxes& stepBoxes() const { return driver_.boxes(); }

protected:
    void newquestion() override { ask(division_.draw(platformDraws())); }
    // What a form adds to a question's end, once the boxes rest and before the praise.
    virtual void questiondone() {}

    // Where a screen puts the bus stop and the frame's controls, in twips.
    struct Layout {
        int clientWidth, clientHeight;
        int divisorLeft;    // text2
        int firstColumn;    // the hundreds: text1 and Text11
        int spacing;        // from one column to the next
        int side;           // a digit box is a square of this side
        int quotientTop, dividendTop;
        int questionLeft, questionTop;  // the hidden question boxes
        int buttonsTop;     // Start; Exit and Next follow 1800 apart; also the panel's top
        int panelWidth;
        int lineEnd;        // where the bar over the dividend ends
        int promptTop, scoreTop;
    };
    // The screen every division form shares; a form adds its finishing boxes.
    static ui::FormDesign screen(const Layout& at, std::vector<ui::ControlDesign> finish);
    // A digit box of the quotient or the dividend (shown, closed), and a small box for what is left over (hidden).
    static ui::ControlDesign digitBox(const char* name, int left, int top, int side);
    static ui::ControlDesign smallBox(const char* name, int left, int top);

private:
    // The mark of the finish and the dividend's decimal zeros, as the step shows them.
    void showFinish(const DivisionView& v);
    // Four Enters in a row without a right entry: a new question.
    void takemorecare();

    Division division_;
    StepDriver<ShortDivision> driver_;
};

}  // namespace quillory
