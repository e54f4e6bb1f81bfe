/*
 * Runs a short multiplication screen: a ShortMultiplication holds the step state and a StepBoxes
 * set mirrors its boxes on the form. newquestion draws a question by the multiplicand's width, and
 * ask hands it to the machine, sets out labels and boxes, then shows the current step. Each answer
 * key goes to stepKey with showstep and questiondone as its two follow-ups; questiondone rests the
 * boxes and scores.
 */
#include "multiply/shortform.h"

#include "frames/platformdraws.h"
#include "multiply/mulscreen.h"

namespace quillory {

using namespace ui;

namespace {
mulscreen::OperandLabels operandsOf(ShortForm::Multiplicand m) {
    // Only the three-digit form has a hundreds label, and no short form has a tens2 label, so
    // those names stay null.
    return {m == ShortForm::Multiplicand::ThreeDigits ? "text1" : nullptr, "text3", "Text5", nullptr, "text2"};
}
}  // namespace

ShortForm::ShortForm(const char* name, CellValue Module1Cells::*best, Multiplicand multiplicand)
    : GoFrame(name, {.menu = "mulmenu", .best = best, .nextTakesFocus = true}), machine_(multiplicand),
      boxes_(StepBoxes::alike(machine_.boxes(), {.idle = mulscreen::pink})) {}

void ShortForm::wire() {
    GoFrame::wire();
    onAnswerKeys(boxes_, [this](BoxId box, int& keyAscii) { answerKeyPress(box, keyAscii); });
}

void ShortForm::Form_Load() {
    // Shown again, the form asks no step until Start: nothing acts on the question of an earlier visit.
    machine_ = ShortMultiplication(machine_.multiplicand());
    GoFrame::Form_Load();
}

void ShortForm::newquestion() {
    DrawSource& draws = platformDraws();
    ask(machine_.multiplicand() == Multiplicand::ThreeDigits ? drawTimes(draws) : drawTimes2(draws));
}

void ShortForm::ask(const MulQuestion& q) {
    machine_.ask(q);
    mulscreen::setOut(*this, boxes_, operandsOf(machine_.multiplicand()), q);
    showstep();
}

void ShortForm::showstep() { boxes_.show(*this, machine_.view()); }

void ShortForm::answerKeyPress(BoxId box, int& keyAscii) {
    stepKey(machine_, boxes_, box, keyAscii, [this] { showstep(); }, [this] { questiondone(); });
}

void ShortForm::questiondone() {
    boxes_.rest(*this);
    praiseAndScore();
}

}  // namespace quillory
