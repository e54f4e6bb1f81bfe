#pragma once
// The boxes of the partial-sums and partial-differences methods in the order
// the pupil fills them, each with the value that makes it right: first the
// column results written out at their place value (hundreds, then tens, then
// units), then the answer from its highest digit. Which boxes are asked
// depends on the question.

#include "column/questions.h"

#include <vector>

namespace quillory {

struct PartialBox {
    enum class Row { answers, answerbox };  // the partial results, the answer
    // What a right entry of this box moves the screen on to.
    enum class Then { Same, TensColumn, UnitsColumn, Answer };

    Row row;
    int index;
    int expected;
    Then then = Then::Same;

    bool operator==(const PartialBox&) const = default;
};

// Partial sums: the hundreds as hundreds (thousands box only when H is above 9),
// the tens as tens, the units, then the total from the thousands when above 999.
std::vector<PartialBox> partialSumBoxes(const ThreeNumbers& q);

// Partial differences: each column's top digit minus its bottom digit at its
// place value (the tens and units results may be negative), then the difference
// from its highest non-zero place.
std::vector<PartialBox> partialDifferenceBoxes(const TwoNumbers& q);

}  // namespace quillory
