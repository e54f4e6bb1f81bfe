#include "grid/sumtables.h"

#include "common/numbers.h"

namespace quillory {

namespace tables {

namespace {
using O = Operands;
}  // namespace

// Each form's draws in the order it makes them.
const SumTable grid21{2, 1, false, {{&O::units1, 7, 3}, {&O::units2, 9, 1}, {&O::tens1, 7, 3}}};
const SumTable grid31{3, 1, false, {{&O::units1, 9, 1}, {&O::units2, 7, 3}, {&O::tens1, 9, 1}, {&O::hundreds1, 5, 1}}};
const SumTable grid22{2, 2, true, {{&O::units1, 9, 1}, {&O::units2, 9, 1}, {&O::tens1, 8, 2}, {&O::tens2, 5, 1}}};
const SumTable grid32{
    3, 2, false, {{&O::units1, 9, 1}, {&O::units2, 9, 1}, {&O::tens1, 9, 1}, {&O::tens2, 5, 1}, {&O::hundreds1, 5, 1}}};

const SumTable italian21{2, 1, false, {{&O::units1, 9, 1}, {&O::units2, 7, 3}, {&O::tens1, 7, 3}}};
const SumTable italian31{3, 1, false, {{&O::units1, 9, 1}, {&O::units2, 9, 1}, {&O::tens1, 9, 1}, {&O::hundreds1, 9, 1}}};
const SumTable italian22{2, 2, true, {{&O::units1, 9, 1}, {&O::units2, 9, 1}, {&O::tens1, 9, 1}, {&O::tens2, 9, 1}}};
const SumTable italian32{
    3, 2, false, {{&O::units1, 9, 1}, {&O::units2, 9, 1}, {&O::tens1, 9, 1}, {&O::tens2, 9, 1}, {&O::hundreds1, 9, 1}}};

}  // namespace tables

Operands drawOperands(const SumTable& table, DrawSource& draws) {
    Operands q;
    for (const DigitDraw& d : table.draws) q.*d.digit = d.lowest + draws.R(d.span);
    return q;
}

QString questionText(const Operands& q) {
    return plaintext(q.firstnum()) + QStringLiteral("x") + plaintext(q.secondnum());
}

std::vector<int> digitsOf(int number, int digits) {
    std::vector<int> out(static_cast<std::size_t>(digits));
    for (int i = digits - 1; i >= 0; --i, number /= 10) out[static_cast<std::size_t>(i)] = number % 10;
    return out;
}

}  // namespace quillory
