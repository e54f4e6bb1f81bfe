/*
 * Holds one fixed draw table per grid and lattice form, and the helpers that turn a table into a
 * question and show it. drawOperands walks a table's draws in order. Each draw writes one Operands
 * digit through its member pointer, so any digit a table does not list stays 0. questionText and
 * digitsOf then render the drawn numbers for the screens, as a whole question or as single digits.
 */
#include "grid/sumtables.h"

#include "common/numbers.h"

namespace quillory {

namespace tables {

namespace {
using O = Operands;
}  // namespace

// Each form's draws in the order it makes them.
const SumTable grid21{.topDigits = 2, .sideDigits = 1,
                      .draws = {{.digit = &O::units1, .lowest = 3, .span = 7},
                                {.digit = &O::units2, .lowest = 1, .span = 9},
                                {.digit = &O::tens1, .lowest = 3, .span = 7}}};
// Each entry sets one digit to lowest plus R(span). A form's range therefore comes only from these
// two numbers; here the hundreds digit starts at 1 and has the narrower span 5.
const SumTable grid31{.topDigits = 3, .sideDigits = 1,
                      .draws = {{.digit = &O::units1, .lowest = 1, .span = 9},
                                {.digit = &O::units2, .lowest = 3, .span = 7},
                                {.digit = &O::tens1, .lowest = 1, .span = 9},
                                {.digit = &O::hundreds1, .lowest = 1, .span = 5}}};
// OnTop::either lets the screens put either two-digit number along the top; the draws themselves
// do not change.
const SumTable grid22{.topDigits = 2, .sideDigits = 2, .onTop = OnTop::either,
                      .draws = {{.digit = &O::units1, .lowest = 1, .span = 9},
                                {.digit = &O::units2, .lowest = 1, .span = 9},
                                {.digit = &O::tens1, .lowest = 2, .span = 8},
                                {.digit = &O::tens2, .lowest = 1, .span = 5}}};
// The second number's tens and the first number's hundreds use span 5, while the other digits use
// span 9.
const SumTable grid32{.topDigits = 3, .sideDigits = 2,
                      .draws = {{.digit = &O::units1, .lowest = 1, .span = 9},
                                {.digit = &O::units2, .lowest = 1, .span = 9},
                                {.digit = &O::tens1, .lowest = 1, .span = 9},
                                {.digit = &O::tens2, .lowest = 1, .span = 5},
                                {.digit = &O::hundreds1, .lowest = 1, .span = 5}}};

// Same sizes as grid21, but with different lowest values on units1 and units2. The same source
// therefore gives a different question for each form.
const SumTable italian21{.topDigits = 2, .sideDigits = 1,
                         .draws = {{.digit = &O::units1, .lowest = 1, .span = 9},
                                   {.digit = &O::units2, .lowest = 3, .span = 7},
                                   {.digit = &O::tens1, .lowest = 3, .span = 7}}};
const SumTable italian31{.topDigits = 3, .sideDigits = 1,
                         .draws = {{.digit = &O::units1, .lowest = 1, .span = 9},
                                   {.digit = &O::units2, .lowest = 1, .span = 9},
                                   {.digit = &O::tens1, .lowest = 1, .span = 9},
                                   {.digit = &O::hundreds1, .lowest = 1, .span = 9}}};
const SumTable italian22{.topDigits = 2, .sideDigits = 2, .onTop = OnTop::either,
                         .draws = {{.digit = &O::units1, .lowest = 1, .span = 9},
                                   {.digit = &O::units2, .lowest = 1, .span = 9},
                                   {.digit = &O::tens1, .lowest = 1, .span = 9},
                                   {.digit = &O::tens2, .lowest = 1, .span = 9}}};
const SumTable italian32{.topDigits = 3, .sideDigits = 2,
                         .draws = {{.digit = &O::units1, .lowest = 1, .span = 9},
                                   {.digit = &O::units2, .lowest = 1, .span = 9},
                                   {.digit = &O::tens1, .lowest = 1, .span = 9},
                                   {.digit = &O::tens2, .lowest = 1, .span = 9},
                                   {.digit = &O::hundreds1, .lowest = 1, .span = 9}}};

}  // namespace tables

Operands drawOperands(const SumTable& table, DrawSource& draws) {
    Operands q;
    // Each draw takes the next value from the source in table order, so reordering a table's
    // entries changes the question a given source yields. If a digit were listed twice, the later
    // draw would overwrite the earlier one.
    for (const DigitDraw& d : table.draws) q.*d.digit = d.lowest + draws.R(d.span);
    return q;
}

QString questionText(const Operands& q) {
    // Joins the two whole numbers with "x". For example, hundreds1 1, tens1 2, units1 5 and units2
    // 4 give "125x4"; a unit digit drawn as 0 is still shown in place.
    return plaintext(q.firstnum()) + QStringLiteral("x") + plaintext(q.secondnum());
}

// Fills from the right, taking number % 10 and dividing by 10 each step. digitsOf(347, 3): i=2
// gets 7, i=1 gets 4, i=0 gets 3, giving {3,4,7}. A short number gets leading zeros, so
// digitsOf(7, 2) is {0,7}. Higher places beyond `digits` are dropped, so digitsOf(1234, 3) is
// {2,3,4}.
std::vector<int> digitsOf(int number, int digits) {
    std::vector<int> out(static_cast<std::size_t>(digits));
    for (int i = digits - 1; i >= 0; --i, number /= 10) out[static_cast<std::size_t>(i)] = number % 10;
    return out;
}

}  // namespace quillory
