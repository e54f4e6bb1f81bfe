/*
 * Turns a step's mark into a key result, moving the step only on a right entry that is not the
 * last.
 */
#include "multiply/stepplace.h"

namespace quillory {

KeyResult StepPlace::follow(StepMark mark) {
    switch (mark.kind) {
    case StepMark::Kind::Wrong: return KeyResult::Wrong;
    case StepMark::Kind::Finished: finished = true; return KeyResult::Finished;
    case StepMark::Kind::Next: break;
    }
    step = mark.next;
    return KeyResult::Right;
}

}  // namespace quillory
