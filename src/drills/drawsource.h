#pragma once
// Where a question generator takes its random fractions from, so that the
// generators know no platform and tests can feed them chosen fractions.

#include "common/numbers.h"

#include <cmath>

namespace quillory {

class DrawSource {
public:
    virtual ~DrawSource() = default;
    // A fraction in [0, 1) drawn right after reseeding from the clock (freshrandom).
    virtual double fresh() = 0;
    // A fraction in [0, 1) drawn without reseeding (nextrandom).
    virtual double next() = 0;

    // A whole number from 0 to n - 1 out of a fresh draw. R(0) is 0, but the
    // draw is still made, so the draws after it keep their order.
    int R(int n) { return static_cast<int>(truncof(fresh() * n)); }
};

// The Negatives and Decimals boxes of the menu that opened a drill.
struct Options {
    bool negatives = false;
    bool decimals = false;
};

// The sums of tenths are inexact in binary, so a typed answer counts as right
// within a strict hundredth of the exact one.
inline bool nearly(double exact, double typed) { return typed == exact || std::fabs(exact - typed) < 0.01; }

}  // namespace quillory
