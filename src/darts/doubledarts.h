#pragma once
#include "darts/dartmatch.h"

namespace quillory {

// The two-player match on the doubles board: no treble ring, no outer bull.
class doubledarts : public dartplay::DartMatch {
public:
    static constexpr const char* formName = "doubledarts";
    doubledarts() : DartMatch(formName, {.board = &dartplay::doublesBoard(), .hasDummy = false}) {}
};

}  // namespace quillory
