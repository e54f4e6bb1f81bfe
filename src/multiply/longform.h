#pragma once
// The screen both long multiplications share: the question's digits in
// their labels, the boxes of its LongMultiplication shown step by step, and
// the operand digits being multiplied highlighted. `t22` and `t32` add their
// designs.

#include "frames/goframe.h"
#include "multiply/longmultiplication.h"
#include "multiply/mulscreen.h"

namespace quillory {

class LongForm : public GoFrame {
public:
    using Multiplicand = LongMultiplication::Multiplicand;

    // Sets out a question already drawn, at its first step.
    void ask(const MulQuestion& q);
    const LongMultiplication& machine() const { return machine_; }

    // The one key handler of every answer box; it runs before the key takes effect.
    void answerKeyPress(BoxId box, int& keyAscii);

protected:
    LongForm(const char* name, const Go& go, Multiplicand multiplicand);

    void wire() override;
    void Form_Load() override;
    void newquestion() override;

private:
    void showstep();
    void questiondone();

    LongMultiplication machine_;
    StepBoxes boxes_;
    mulscreen::OperandLabels operands_;
};

}  // namespace quillory
