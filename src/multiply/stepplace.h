#pragma once
// Where a multiplication machine's question stands once a step is marked (the
// key rule and the table that names each box's entry are common/stepview.h).

#include "common/stepview.h"
#include "multiply/stepmark.h"

namespace quillory {

// Where a question stands: its step, and whether its last entry has been marked right.
struct StepPlace {
    int step = 0;  // 0 before the first question of a visit: no box is asked
    bool finished = false;

    // What a step's mark comes to: a right entry moves on to its next step,
    // the last one finishes the question, a wrong one leaves the step as it is.
    KeyResult follow(StepMark mark);
};

}  // namespace quillory
