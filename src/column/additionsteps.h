#pragma once
// The steps of column addition and the arithmetic that marks each of them:
// units, carry into the tens, tens, carry into the hundreds, hundreds,
// thousands. A carry step comes only when its column, with the carry coming
// in, adds up to 10 or more; so does the thousands step.

#include "column/questions.h"
#include "common/stepmark.h"

#include <cstdint>

namespace quillory {

// What the pupil's Enter stored in each box.
struct AdditionEntries {
    std::int16_t typedunits = 0;      // Text11
    std::int16_t typedtens = 0;       // Text12
    std::int16_t typedhundreds = 0;   // Text13
    std::int16_t typedthousands = 0;  // Text14
    std::int16_t carry1 = 0;          // Text15, the carry into the tens
    std::int16_t carry2 = 0;          // Text16, the carry into the hundreds
};

// Marks the entry of `step` (1 to 6). A right entry that skips a carry step
// sets that carry to 0. The entries are whole numbers of any size: the checks
// are worked in int, so no entry overflows them.
StepMark markAdditionStep(const ThreeNumbers& q, AdditionEntries& e, int step);

}  // namespace quillory
