#pragma once
// The questions of the grid and lattice forms: the two numbers as digits, how
// each form draws them, and the set-out either way round. One table per form;
// the grid and lattice engines (gridsum.h, latticesum.h) are driven by them.

#include "common/drawsource.h"

#include <vector>

namespace quillory {

// The two numbers of a question. A digit a form does not use is 0.
struct Operands {
    int hundreds1 = 0, tens1 = 0, units1 = 0;  // the first number
    int tens2 = 0, units2 = 0;                 // the second number

    int firstnum() const { return 100 * hundreds1 + 10 * tens1 + units1; }
    int secondnum() const { return 10 * tens2 + units2; }
    int product() const { return firstnum() * secondnum(); }
};

// One digit of a question, drawn as lowest + R(span) right after a reseed.
struct DigitDraw {
    int Operands::*digit;
    int lowest;
    int span;
};

// Which number the heads along the top may take.
enum class OnTop {
    firstOnly,  // the first number along the top, the second down the side
    either,     // either number may go along the top
};

// What sets one grid or lattice form apart: the sizes of its numbers, which
// number may go along the top, and its draws in order.
struct SumTable {
    int topDigits;   // the first number: 2 or 3 digits
    int sideDigits;  // the second: 1 or 2
    OnTop onTop = OnTop::firstOnly;
    std::vector<DigitDraw> draws;
};

namespace tables {
extern const SumTable grid21, grid31, grid22, grid32;
extern const SumTable italian21, italian31, italian22, italian32;
}  // namespace tables

Operands drawOperands(const SumTable& table, DrawSource& draws);

// The question as the screens show it: 34x7.
QString questionText(const Operands& q);

// The digits of a number of `digits` places, from the left.
std::vector<int> digitsOf(int number, int digits);

}  // namespace quillory
