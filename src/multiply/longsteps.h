#pragma once
// The steps of long multiplication by a two-digit number and the arithmetic
// that marks each of them: the first partial product (times the multiplier's
// units), the second (times its tens, a 0 in its units place), and their sum,
// every carry in a box of its own. t22 multiplies two digits by two, t32
// three digits by two.

#include "multiply/stepmark.h"
#include "multiply/questions.h"

#include <cstdint>

namespace quillory {

// What the pupil's Enter stored in each box of t22, named as the boxes are.
struct T22Entries {
    std::int16_t Text11 = 0, Text15 = 0, Text12 = 0, Text13 = 0;                // first partial product
    std::int16_t text10 = 0, text4 = 0, Text16 = 0, text1 = 0, Text14 = 0;      // second partial product
    std::int16_t text20 = 0, text19 = 0, Text24 = 0, text18 = 0, Text25 = 0, Text21 = 0;  // the sum

    bool operator==(const T22Entries&) const = default;
};

// Marks the entry of `step` on t22 (1 to 16, no 11). A right entry that
// skips a carry of a partial product sets that carry to 0.
StepMark markT22Step(const MulQuestion& q, T22Entries& e, int step);

// t32's steps counted in half steps, so that step 3.5 is 7 and every test on
// a step is exact.
namespace t32step {
constexpr int of(int whole) { return 2 * whole; }
constexpr int halfAfter(int whole) { return 2 * whole + 1; }
}  // namespace t32step

// What the pupil's Enter stored in each box of t32. The sum row and its
// carries hold 32-bit entries, the partial products 16-bit ones.
struct T32Entries {
    std::int16_t Text11 = 0, Text15 = 0, Text12 = 0, Text30 = 0, Text13 = 0, Text28 = 0;           // first partial product
    std::int16_t text10 = 0, text4 = 0, Text16 = 0, text1 = 0, Text31 = 0, Text14 = 0, Text29 = 0;  // second
    std::int32_t text20 = 0, text19 = 0, Text24 = 0, text18 = 0, Text25 = 0, Text21 = 0, Text23 = 0, Text22 = 0;  // sum

    bool operator==(const T32Entries&) const = default;
};

// Marks the entry of the step `halfSteps` (a t32step code) on t32. A right
// entry that skips a carry of a partial product's units sets it to 0. The
// checks are worked in 64 bits, so no entry overflows them.
StepMark markT32Step(const MulQuestion& q, T32Entries& e, int halfSteps);

}  // namespace quillory
