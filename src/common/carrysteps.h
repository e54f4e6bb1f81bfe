#pragma once
// What a sum worked in columns from the units shows at each step, with every
// carry in a small box of its own: units (Text11), the carry into the tens
// (Text15), tens (Text12), the carry into the hundreds (Text16), hundreds
// (Text13), thousands (Text14). Column addition and short multiplication
// share it.

#include "common/stepview.h"

namespace quillory {

// Steps 1 to 6; no box for a step not in the table. The digit boxes of the
// earlier steps stay shown, and a carry box once it has been asked in the
// question (`carryasked1`, `carryasked2`).
StepView carryStepView(int step, bool carryasked1, bool carryasked2);

}  // namespace quillory
