#pragma once
// The screen both short multiplications share: the question's digits in
// their labels and the boxes of its ShortMultiplication, shown step by step.
// `times` and `times2` add their designs.

#include "frames/goframe.h"
#include "multiply/shortmultiplication.h"

namespace quillory {

class ShortForm : public GoFrame {
public:
    using Multiplicand = ShortMultiplication::Multiplicand;

    // Sets out a question already drawn, at step 1.
    void ask(const MulQuestion& q);
    const ShortMultiplication& machine() const { return machine_; }

    // The one key handler of every answer box; it runs before the key takes effect.
    void answerKeyPress(BoxId box, int& keyAscii);

protected:
    ShortForm(const char* name, CellValue Module1Cells::*best, Multiplicand multiplicand);

    void wire() override;
    void Form_Load() override;
    void newquestion() override;

private:
    void showstep();
    void questiondone();

    ShortMultiplication machine_;
    StepBoxes boxes_;
};

}  // namespace quillory
