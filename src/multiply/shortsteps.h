#pragma once
// The steps of short multiplication (a two- or three-digit number times one
// digit) and the arithmetic that marks each of them: units, carry into the
// tens, tens, carry into the hundreds, hundreds, thousands. On the two-digit
// form there is no step 4 or 6: its hundreds box takes the whole of what the
// tens column carries.

#include "multiply/stepmark.h"
#include "multiply/questions.h"

#include <cstdint>

namespace quillory {

// What the pupil's Enter stored in each box.
struct ShortEntries {
    std::int16_t typedunits = 0;      // Text11
    std::int16_t carry1 = 0;          // Text15, the carry into the tens
    std::int16_t typedtens = 0;       // Text12
    std::int16_t carry2 = 0;          // Text16, the carry into the hundreds (three digits only)
    std::int16_t typedhundreds = 0;   // Text13
    std::int16_t typedthousands = 0;  // Text14 (three digits only)

    bool operator==(const ShortEntries&) const = default;
};

// Marks the entry of `step` on `times` (1 to 6). A right entry that skips a
// carry step sets that carry to 0. The checks are worked in whole numbers
// wide enough for any 16-bit entry, so ten times an entry never overflows.
StepMark markTimesStep(const MulQuestion& q, ShortEntries& e, int step);
// The same on `times2` (steps 1, 2, 3 and 5).
StepMark markTimes2Step(const MulQuestion& q, ShortEntries& e, int step);

}  // namespace quillory
