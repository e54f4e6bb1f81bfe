#pragma once
// Where every question generator, deal and computer player takes its random
// fractions from, so that the logic knows no platform and tests can feed it
// chosen fractions. Forms pass platformDraws() (frames/platformdraws.h);
// logic tests pass a script.

#include "common/numbers.h"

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

}  // namespace quillory
