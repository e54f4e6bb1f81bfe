#pragma once
// The screen of the four written multiplications: the question's digits in
// their labels and the boxes of its machine shown step by step; on the long
// forms the operand digits being multiplied are highlighted as well. The
// short forms (`times2`, `times`) work a ShortMultiplication, the long ones
// (`t22`, `t32`) a LongMultiplication, and each adds its design.

#include "frames/goframe.h"
#include "frames/stepdriver.h"
#include "multiply/longmultiplication.h"
#include "multiply/mulscreen.h"
#include "multiply/shortmultiplication.h"

namespace quillory {

template <class Machine>
class MulForm : public GoFrame {
public:
    using Multiplicand = typename Machine::Multiplicand;

    // Sets out a question already drawn, at its first step.
    void ask(const MulQuestion& q);
    const Machine& machine() const { return driver_.machine(); }

    // The answer boxes as the screen shows them: each one's idle and lit colour.
    const StepBoxes& stepBoxes() const { return driver_.boxes(); }

protected:
    MulForm(const char* name, const Go& go, Multiplicand multiplicand);

    void newquestion() override;

private:
    mulscreen::OperandLabels operands_;
    StepDriver<Machine> driver_;
};

using ShortForm = MulForm<ShortMultiplication>;
using LongForm = MulForm<LongMultiplication>;
extern template class MulForm<ShortMultiplication>;
extern template class MulForm<LongMultiplication>;

}  // namespace quillory
