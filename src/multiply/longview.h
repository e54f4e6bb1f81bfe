#pragma once
// What the long-multiplication forms show at each step: the active box with
// its prompt, the boxes of the steps already passed, and which operand digits
// are highlighted. Nothing here decides the sum; it only reads the step, the
// question and the carry entries.

#include "common/stepview.h"
#include "multiply/longsteps.h"

namespace quillory {

// Which operand digits are being multiplied: the multiplicand and the
// multiplier's units (first partial product), the multiplicand and the
// multiplier's tens (second), or none (the sum).
enum class Phase { First, Second, Sum };

// The boxes of a step (no box to fill for a step not in the table; the
// passed boxes still shown, in the order of their steps) and the digits being
// multiplied.
struct LongView : StepView {
    Phase phase = Phase::First;

    bool operator==(const LongView&) const = default;
};

// A passed box is shown exactly when its step was asked: a carry box while its
// entry is not 0, the top digit of a partial product when that product has it.
LongView t22StepView(const MulQuestion& q, const T22Entries& e, int step);
LongView t32StepView(const MulQuestion& q, const T32Entries& e, int halfSteps);

}  // namespace quillory
