#include "multiply/shortmultiplication.h"

#include "common/carrysteps.h"

namespace quillory {

namespace {

using Box = EntryBox<ShortEntries>;
// The two-digit form has no carry into the hundreds and no thousands: its
// hundreds box takes the whole of what the tens carry.
constexpr Box threeDigitBoxes[] = {
    {"Text11", &ShortEntries::typedunits},    {"Text12", &ShortEntries::typedtens},
    {"Text13", &ShortEntries::typedhundreds}, {"Text15", &ShortEntries::carry1},
    {"Text14", &ShortEntries::typedthousands}, {"Text16", &ShortEntries::carry2},
};
constexpr std::span<const Box> twoDigitBoxes = std::span(threeDigitBoxes).first(4);

std::span<const Box> tableOf(ShortMultiplication::Multiplicand m) {
    return m == ShortMultiplication::Multiplicand::ThreeDigits ? std::span<const Box>(threeDigitBoxes) : twoDigitBoxes;
}

}  // namespace

void ShortMultiplication::ask(const MulQuestion& q) {
    q_ = q;
    e_ = ShortEntries{};
    place_ = {.step = 1};
    carryAsked1_ = carryAsked2_ = false;
}

std::vector<BoxId> ShortMultiplication::boxes() const { return boxesOf(tableOf(multiplicand_)); }

KeyResult ShortMultiplication::key(BoxId box, const QString& text, bool enter) {
    const Entry entry = entryOf(e_, tableOf(multiplicand_), box);
    if (const auto unmarked = unmarkedKey({}, box, view().active, entry, text, enter)) return *unmarked;
    const StepMark mark = multiplicand_ == Multiplicand::ThreeDigits ? markTimesStep(q_, e_, place_.step)
                                                                     : markTimes2Step(q_, e_, place_.step);
    const KeyResult result = place_.follow(mark);
    // A carry box, once asked, stays on screen for the rest of the question.
    if (place_.step == 2) carryAsked1_ = true;
    if (place_.step == 4) carryAsked2_ = true;
    return result;
}

StepView ShortMultiplication::view() const {
    if (place_.finished) return {};
    return carryStepView(place_.step, carryAsked1_, carryAsked2_);
}

}  // namespace quillory
