#pragma once
// What a step machine's key came to, named as the logic tests' moves name it:
// "Text11=9 wrong", "text10=00 cleared", "Text13=1 finished".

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
