#pragma once
#include "darts/dartmatch.h"

namespace quillory {

// The two-player match on the quad board: a ring that counts four times inside the treble ring.
class quaddarts : public dartplay::DartMatch {
public:
    static constexpr const char* formName = "quaddarts";
    quaddarts() : DartMatch(formName, {.board = &dartplay::quadBoard(), .hasDummy = false}) {}
};

}  // namespace quillory
