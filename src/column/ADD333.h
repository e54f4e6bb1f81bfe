#pragma once
#include "column/additionsteps.h"
#include "frames/stepframe.h"

namespace quillory {

// Column addition of three three-digit numbers, worked from the units with
// every carry in its own small box.
class ADD333 : public StepFrame {
public:
    static constexpr const char* formName = "ADD333";
    ADD333();
    ui::FormDesign design() const override;

    // Sets out `q` as the current question (newquestion draws it first).
    void ask(const ThreeNumbers& q);
    const ThreeNumbers& question() const { return q_; }

protected:
    void newquestion() override;
    void showstep() override;
    StepMark markstep() override { return markAdditionStep(q_, entries_, step); }

private:
    ThreeNumbers q_;
    AdditionEntries entries_;
    std::int16_t carryasked1 = 0;  // step 2 has been shown in this question
    std::int16_t carryasked2 = 0;  // step 4 has been shown in this question
};

}  // namespace quillory
