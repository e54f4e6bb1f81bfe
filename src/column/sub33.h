#pragma once
#include "column/subtractionsteps.h"
#include "frames/stepframe.h"

namespace quillory {

// Column subtraction with exchanging: where a column's top digit is too
// small, the pupil clicks a digit of the top number to exchange a ten or a
// hundred before the column's box opens.
class sub33 : public StepFrame {
public:
    static constexpr const char* formName = "sub33";
    sub33();
    ui::FormDesign design() const override;

    void Label2_Click();  // the top tens digit: exchange a ten
    void Label1_Click();  // the top hundreds digit: exchange a hundred

    // Sets out `q` as the current question (newquestion draws it first).
    void ask(const TwoNumbers& q);
    const TwoNumbers& question() const { return q_; }
    const Exchanges& exchanges() const { return x_; }

protected:
    void wire() override;
    void newquestion() override;
    void showstep() override;
    StepMark markstep() override { return markSubtractionStep(q_, x_, entries_, step); }

private:
    TwoNumbers q_;
    SubtractionEntries entries_;
    Exchanges x_;
};

}  // namespace quillory
