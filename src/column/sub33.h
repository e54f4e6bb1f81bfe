#pragma once
#include "column/columnsubtraction.h"
#include "frames/goframe.h"
#include "frames/stepdriver.h"

namespace quillory {

// Column subtraction with exchanging: where a column's top digit is too
// small, the pupil clicks a digit of the top number to exchange a ten or a
// hundred before the column's box opens. Every step and exchange comes from
// ColumnSubtraction.
class sub33 : public GoFrame {
public:
    static constexpr const char* formName = "sub33";
    sub33();
    ui::FormDesign design() const override;

    void Label2_Click();  // the top tens digit: exchange a ten
    void Label1_Click();  // the top hundreds digit: exchange a hundred

    // Sets out `q` as the current question (newquestion draws it first).
    void ask(const TwoNumbers& q);
    const TwoNumbers& question() const { return driver_.machine().question(); }
    const ColumnSubtraction& machine() const { return driver_.machine(); }
    // The answer boxes as the screen shows them: each one's idle and lit colour.
    const StepBoxes& stepBoxes() const { return driver_.boxes(); }

protected:
    void wire() override;
    void newquestion() override;

private:
    // The exchange marks over the top number.
    void showMarks(const SubtractionView& v);

    StepDriver<ColumnSubtraction> driver_;
};

}  // namespace quillory
