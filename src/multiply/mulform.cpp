/*
 * A screen template shared by the short and long multiplication forms. Overloads on each machine's
 * Multiplicand choose the operand labels and the draw. The machine, its boxes and a show callback
 * are handed to a step driver, which asks questions and shows their steps. The template is
 * instantiated here for both machines.
 */
#include "multiply/mulform.h"

#include "frames/platformdraws.h"

namespace quillory {

using namespace ui;

namespace {

// The labels of the question's digits: the long forms have the multiplier's tens.
mulscreen::OperandLabels operandsOf(ShortMultiplication::Multiplicand m) {
    const bool three = m == ShortMultiplication::Multiplicand::ThreeDigits;
    // Short forms have no multiplier tens, so that label is null; a two-digit multiplicand has no
    // hundreds label either.
    return {three ? "text1" : nullptr, "text3", "Text5", nullptr, "text2"};
}
mulscreen::OperandLabels operandsOf(LongMultiplication::Multiplicand m) {
    const bool three = m == LongMultiplication::Multiplicand::ThreeDigits;
    return {three ? "text27" : nullptr, "text3", "Text5", "text26", "text2"};
}

MulQuestion draw(ShortMultiplication::Multiplicand m, DrawSource& draws) {
    // The three-digit form draws with drawTimes, the two-digit one with drawTimes2.
    return m == ShortMultiplication::Multiplicand::ThreeDigits ? drawTimes(draws) : drawTimes2(draws);
}
MulQuestion draw(LongMultiplication::Multiplicand m, DrawSource& draws) {
    return m == LongMultiplication::Multiplicand::ThreeDigits ? drawT32(draws) : drawT22(draws);
}

}  // namespace

// The show callback highlights digits only when the view has a phase. The requires test drops that
// line at compile time for views without one.
template <class Machine>
MulForm<Machine>::MulForm(const char* name, const Go& go, Multiplicand multiplicand)
    : GoFrame(name, go), operands_(operandsOf(multiplicand)),
      driver_(stepHost(), Machine(multiplicand), boxesAlike({.idle = lightPink}), {.show = [this](const auto& view) {
          // The long forms' views say which digits are multiplied.
          if constexpr (requires { view.phase; }) mulscreen::highlight(*this, operands_, view.phase);
      }}) {}

template <class Machine>
void MulForm<Machine>::newquestion() {
    ask(draw(driver_.machine().multiplicand(), platformDraws()));
}

template <class Machine>
void MulForm<Machine>::ask(const MulQuestion& q) {
    // The operand digits are shown through a callback the driver runs as part of asking.
    driver_.ask(q, [this, &q] { mulscreen::showDigits(*this, operands_, q); });
}

// The template is defined in this file, so both forms used by the program are instantiated here.
template class MulForm<ShortMultiplication>;
template class MulForm<LongMultiplication>;

}  // namespace quillory
