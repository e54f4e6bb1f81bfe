#pragma once
// The frame both long multiplications share: a question set out in the
// operand labels, and a showstep that projects the form's step view onto its
// boxes and highlights the operand digits being multiplied. `t22` and `t32`
// add their screens, entries and step tables.

#include "frames/stepframe.h"
#include "multiply/longview.h"
#include "multiply/mulscreen.h"

namespace quillory {

class LongForm : public StepFrame {
public:
    // Sets out a question already drawn, at the first step.
    void ask(const MulQuestion& q);
    const MulQuestion& question() const { return q_; }

protected:
    LongForm(const char* name, const Go& go, const mulscreen::OperandLabels& operands, int firstStep);

    void showstep() override;
    // What the current step shows, by the form's step table.
    virtual LongStepView view() const = 0;

    MulQuestion q_;

private:
    mulscreen::OperandLabels operands_;
    int firstStep_;
};

}  // namespace quillory
