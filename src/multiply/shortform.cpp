#include "multiply/shortform.h"

#include "common/carrysteps.h"
#include "multiply/mulscreen.h"
#include "frames/platformdraws.h"

namespace quillory {

ShortForm::ShortForm(const char* name, CellValue Module1Cells::*best, bool threeDigits)
    : StepFrame(name, {.menu = "mulmenu", .best = best, .nextTakesFocus = true}, mulscreen::pink), threeDigits_(threeDigits) {
    std::vector<AnswerBox> boxes = {{"Text11", &entries_.typedunits},
                                    {"Text12", &entries_.typedtens},
                                    {"Text13", &entries_.typedhundreds},
                                    {"Text15", &entries_.carry1}};
    if (threeDigits) {
        boxes.push_back({"Text14", &entries_.typedthousands});
        boxes.push_back({"Text16", &entries_.carry2});
    }
    setAnswerBoxes(std::move(boxes));
}

void ShortForm::newquestion() { ask(threeDigits_ ? drawTimes(platformDraws()) : drawTimes2(platformDraws())); }

void ShortForm::ask(const MulQuestion& q) {
    clearQuestion();
    q_ = q;
    mulscreen::showDigits(*this, {threeDigits_ ? "text1" : nullptr, "text3", "Text5", nullptr, "text2"}, q_);
    carryasked1 = 0;
    carryasked2 = 0;
    showstep();
}

void ShortForm::showstep() {
    if (step == 2) carryasked1 = 1;
    if (step == 4) carryasked2 = 1;
    const CarryStepView view = carryStepView(step, carryasked1, carryasked2);
    if (view.active) showBoxes(view.active, view.shown, view.prompt);
}

StepMark ShortForm::markstep() {
    return threeDigits_ ? markTimesStep(q_, entries_, step) : markTimes2Step(q_, entries_, step);
}

}  // namespace quillory
