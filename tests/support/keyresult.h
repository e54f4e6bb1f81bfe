#pragma once
// What a key came to, as the walks of the step machines name it.

#include "common/stepview.h"

namespace quillory::test {

inline const char* resultName(KeyResult r) {
    switch (r) {
    case KeyResult::Cleared: return "cleared";
    case KeyResult::Typed: return "typed";
    case KeyResult::Right: return "right";
    case KeyResult::Wrong: return "wrong";
    case KeyResult::NotMarked: return "not marked";
    case KeyResult::Finished: return "finished";
    }
    return "?";
}

}  // namespace quillory::test
