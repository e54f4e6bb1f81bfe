#pragma once
// The frame both short multiplications share: a number times one digit,
// worked from the units with each carry in a small box at the corner of the
// column that receives it. `times` and `times2` add their screens.

#include "frames/stepframe.h"
#include "multiply/shortsteps.h"

namespace quillory {

class ShortForm : public StepFrame {
public:
    // Sets out a question already drawn, at step 1.
    void ask(const MulQuestion& q);
    const MulQuestion& question() const { return q_; }

protected:
    ShortForm(const char* name, CellValue Module1Cells::*best, bool threeDigits);

    void newquestion() override;
    void showstep() override;
    StepMark markstep() override;

private:
    bool threeDigits_;
    MulQuestion q_;
    ShortEntries entries_;
    std::int16_t carryasked1 = 0;  // Text15 has been asked in this question
    std::int16_t carryasked2 = 0;  // Text16 has been asked in this question
};

}  // namespace quillory
