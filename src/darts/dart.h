#pragma once
#include "darts/dartmatch.h"

namespace quillory {

// The two-player match on the standard board.
class dart : public dartplay::DartMatch {
public:
    static constexpr const char* formName = "dart";
    dart() : DartMatch(formName, {.board = &dartplay::standardBoard(), .hasDummy = true}) {}
};

}  // namespace quillory
