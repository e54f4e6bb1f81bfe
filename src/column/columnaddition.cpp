/*
 * Implements ColumnAddition's step machine. A table ties each box name to its field in the
 * entries. key either settles a key without marking it or marks the current step, and moveTo
 * records which carry steps came up so that view keeps their boxes on show.
 */
#include "column/columnaddition.h"

#include "common/carrysteps.h"

namespace quillory {

namespace {

using A = AdditionEntries;
constexpr EntryBox<A> additionBoxes[] = {
    {"Text11", &A::typedunits},     {"Text12", &A::typedtens}, {"Text13", &A::typedhundreds},
    {"Text14", &A::typedthousands}, {"Text15", &A::carry1},    {"Text16", &A::carry2},
};

}  // namespace

void ColumnAddition::ask(const ThreeNumbers& q) {
    q_ = q;
    e_ = AdditionEntries{};
    step_ = 1;
    finished_ = false;
    carryasked1_ = carryasked2_ = false;
}

std::vector<BoxId> ColumnAddition::boxes() const { return boxesOf<A>(additionBoxes); }

KeyResult ColumnAddition::key(BoxId box, const QString& text, bool enter) {
    // When unmarkedKey returns a result, the key is settled without marking; only otherwise is the
    // current step checked.
    if (const auto unmarked = unmarkedKey({}, box, view().active, entryOf<A>(e_, additionBoxes, box), text, enter))
        return *unmarked;
    return checkstep();
}

KeyResult ColumnAddition::moveTo(int step) {
    step_ = step;
    // The carry flags stay set for the rest of the question, so a carry box stays in view once
    // asked.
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
        // A units sum of 25 needs 5 typed here, then a carry of 2 at step 2, since 25 - 5 = 20 =
        // 10 × 2.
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
    // A finished question shows no box to fill.
    if (finished_) return {};
    return carryStepView(step_, carryasked1_, carryasked2_);
}

}  // namespace quillory
