#include "column/columnaddition.h"

#include "common/stepentry.h"
#include "common/carrysteps.h"

namespace quillory {

void ColumnAddition::ask(const ThreeNumbers& q) {
    q_ = q;
    e_ = AdditionEntries{};
    step_ = 1;
    finished_ = false;
    carryasked1_ = carryasked2_ = false;
}

const std::vector<BoxId>& ColumnAddition::answerBoxes() {
    static const std::vector<BoxId> boxes = {"Text11", "Text12", "Text13", "Text14", "Text15", "Text16"};
    return boxes;
}

std::int16_t* ColumnAddition::entryOf(BoxId box) {
    const auto is = [box](const char* name) { return box == BoxId{name}; };
    if (is("Text11")) return &e_.typedunits;
    if (is("Text12")) return &e_.typedtens;
    if (is("Text13")) return &e_.typedhundreds;
    if (is("Text14")) return &e_.typedthousands;
    if (is("Text15")) return &e_.carry1;
    if (is("Text16")) return &e_.carry2;
    return nullptr;
}

KeyResult ColumnAddition::key(BoxId box, const QString& text, bool enter) {
    const std::optional<KeyResult> unmarked = storeKey({.narrow = entryOf(box)}, text, enter && step_ != 0 && !finished_);
    return unmarked ? *unmarked : checkstep();
}

KeyResult ColumnAddition::moveTo(int step) {
    step_ = step;
    if (step == 2) carryasked1_ = true;
    if (step == 4) carryasked2_ = true;
    return KeyResult::Right;
}

KeyResult ColumnAddition::checkstep() {
    const auto wrong = KeyResult::Wrong;
    const auto finished = [this] {
        finished_ = true;
        return KeyResult::Finished;
    };
    const int sU = q_.sU();
    const int tens = q_.sT() + e_.carry1;
    const int hundreds = q_.sH() + e_.carry2;
    switch (step_) {
    case 1:
        if (e_.typedunits != sU % 10) return wrong;
        if (sU > 9) return moveTo(2);
        e_.carry1 = 0;
        return moveTo(3);
    case 2: return sU - e_.typedunits == 10 * e_.carry1 ? moveTo(3) : wrong;
    case 3:
        if (e_.typedtens != tens % 10) return wrong;
        if (tens > 9) return moveTo(4);
        e_.carry2 = 0;
        return moveTo(5);
    case 4: return tens - e_.typedtens == 10 * e_.carry2 ? moveTo(5) : wrong;
    case 5:
        if (e_.typedhundreds != hundreds % 10) return wrong;
        return hundreds > 9 ? moveTo(6) : finished();
    case 6: return hundreds - e_.typedhundreds == 10 * e_.typedthousands ? finished() : wrong;
    default: return wrong;
    }
}

StepView ColumnAddition::view() const {
    StepView view;
    if (finished_) return view;
    const CarryStepView v = carryStepView(step_, carryasked1_, carryasked2_);
    if (!v.active) return view;
    view.active = {v.active};
    for (const char* box : v.shown) view.shown.push_back({box});
    view.prompt = QString::fromUtf8(v.prompt);
    return view;
}

}  // namespace quillory
