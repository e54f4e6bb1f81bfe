#include "multiply/longform.h"

namespace quillory {

LongForm::LongForm(const char* name, const Go& go, const mulscreen::OperandLabels& operands, int firstStep)
    : StepFrame(name, go, mulscreen::pink), operands_(operands), firstStep_(firstStep) {}

void LongForm::ask(const MulQuestion& q) {
    clearQuestion();
    step = static_cast<std::int16_t>(firstStep_);
    q_ = q;
    mulscreen::showDigits(*this, operands_, q_);
    showstep();
}

void LongForm::showstep() {
    const LongStepView v = view();
    mulscreen::highlight(*this, operands_, v.phase);
    if (v.active) showBoxes(v.active, v.shown, v.prompt);
}

}  // namespace quillory
