#pragma once
// The drills' options and answer tolerance; their draws come from DrawSource.

#include "common/drawsource.h"

#include <cmath>

namespace quillory {

// The Negatives and Decimals boxes of the menu that opened a drill.
struct Options {
    bool negatives = false;
    bool decimals = false;
};

// The sums of tenths are inexact in binary, so a typed answer counts as right
// within a strict hundredth of the exact one.
inline bool nearly(double exact, double typed) { return typed == exact || std::fabs(exact - typed) < 0.01; }

}  // namespace quillory
