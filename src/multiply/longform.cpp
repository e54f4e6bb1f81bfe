/*
 * A GoFrame screen that drives one LongMultiplication. newquestion draws a question sized to the
 * multiplicand. ask sets out its digits and boxes. Each answer key goes through stepKey to the
 * machine, and showstep redraws the highlight and the boxes from the machine's current view.
 */
#include "multiply/longform.h"

#include "frames/platformdraws.h"

namespace quillory {

using namespace ui;

namespace {
mulscreen::OperandLabels operandsOf(LongForm::Multiplicand m) {
    // The hundreds label exists only on the three-digit form; the other labels are common to both.
    return {m == LongForm::Multiplicand::ThreeDigits ? "text27" : nullptr, "text3", "Text5", "text26", "text2"};
}
}  // namespace

LongForm::LongForm(const char* name, const Go& go, Multiplicand multiplicand)
    : GoFrame(name, go), machine_(multiplicand),
      boxes_(StepBoxes::alike(machine_.boxes(), {.idle = mulscreen::pink})), operands_(operandsOf(multiplicand)) {}

void LongForm::wire() {
    GoFrame::wire();
    onAnswerKeys(boxes_, [this](BoxId box, int& keyAscii) { answerKeyPress(box, keyAscii); });
}

void LongForm::Form_Load() {
    // Shown again, the form asks no step until Start: nothing acts on the question of an earlier visit.
    machine_ = LongMultiplication(machine_.multiplicand());
    GoFrame::Form_Load();
}

void LongForm::newquestion() {
    DrawSource& draws = platformDraws();
    ask(machine_.multiplicand() == Multiplicand::ThreeDigits ? drawT32(draws) : drawT22(draws));
}

void LongForm::ask(const MulQuestion& q) {
    machine_.ask(q);
    mulscreen::setOut(*this, boxes_, operands_, q);
    showstep();
}

void LongForm::showstep() {
    const LongView v = machine_.view();
    mulscreen::highlight(*this, operands_, v.phase);
    boxes_.show(*this, v);
}

void LongForm::answerKeyPress(BoxId box, int& keyAscii) {
    // showstep and questiondone are handed to stepKey as its two continuations: redraw the step,
    // or end the question.
    stepKey(machine_, boxes_, box, keyAscii, [this] { showstep(); }, [this] { questiondone(); });
}

void LongForm::questiondone() {
    // The boxes are put to rest before praising and scoring.
    boxes_.rest(*this);
    praiseAndScore();
}

}  // namespace quillory
