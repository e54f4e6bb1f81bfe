#pragma once
#include "column/columnsubtraction.h"
#include "frames/goframe.h"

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

    // The one key handler of every answer box; it runs before the key takes effect.
    void answerKeyPress(BoxId box, int& keyAscii);
    void Label2_Click();  // the top tens digit: exchange a ten
    void Label1_Click();  // the top hundreds digit: exchange a hundred

    // Sets out `q` as the current question (newquestion draws it first).
    void ask(const TwoNumbers& q);
    const TwoNumbers& question() const { return machine_.question(); }
    const ColumnSubtraction& subtraction() const { return machine_; }

protected:
    void wire() override;
    void Form_Load() override;
    void newquestion() override;
    // The boxes and the exchange marks.
    void showstep();
    void questiondone();

private:
    ColumnSubtraction machine_;
    StepBoxes boxes_;
};

}  // namespace quillory
