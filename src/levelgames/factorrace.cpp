/*
 * Holds the factor race rules with no screen access: the number drawn, its factor count, how an
 * entry is marked, and how each car steps. A car's step grows with its step number s, so callers
 * keep and advance a separate s for each car.
 */
#include "levelgames/factorrace.h"

#include "common/numbers.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace quillory {

namespace {
constexpr double finishLine = 7085;
double nearest(double v) { return std::nearbyint(v); }  // halves to even
}  // namespace

// One fresh draw, scaled by 30 and offset by 2, then truncated to a whole number.
int drawFactorNumber(DrawSource& draws) { return static_cast<int>(truncof(draws.fresh() * 30 + 2)); }

// Counts divisors by trying every i from 1 to n. For 12 it finds 1, 2, 3, 4, 6 and 12, giving 6.
// Any n below 1 gives 0.
int factorCount(int n) {
    int count = 0;
    for (int i = 1; i <= n; ++i)
        if (n % i == 0) ++count;
    return count;
}

FactorMark markFactor(int questionnum, const QString& typed, const QStringList& earlier) {
    const double v = numval(typed);
    if (v == 0) return FactorMark::Nothing;
    // Repeats are compared as numbers from numval, not as text.
    for (const QString& before : earlier)
        if (numval(before) == v) return FactorMark::Wrong;
    // A value that rounds to 0 or does not fit 32 bits can divide nothing; it
    // never reaches the division.
    const std::optional<std::int32_t> w = wholeof32(v);
    if (!w || *w == 0) return FactorMark::Wrong;
    // The remainder is taken in 64 bits, so no pairing of a 32-bit divisor with questionnum can
    // overflow.
    return std::int64_t{questionnum} % *w == 0 ? FactorMark::Right : FactorMark::Wrong;
}

CarStep youStep(const Car& car, int s) {
    // From youStart with s=1, the car moves to left 3767.13, top 975 and width 502.2, growing a
    // little more with each later step.
    const Car to{car.left + 2.13 * s, nearest(car.top + 30.0 * s), car.width + 7.2 * s};
    return {to, to.top + to.width >= finishLine};
}

CarStep compStep(const Car& car, int s) {
    const Car to{nearest(car.left - s), nearest(car.top + 3.0 * s), car.width + 0.72 * s};
    return {to, to.top + to.width >= finishLine};
}

int compInterval(double level) {
    // Level 5 gives 1500 - 240 = 1260 ms. A level of 0 gives 1560, which is held to 1500. A level
    // above 24.5 would go below 60 and is lifted to 60.
    const double ms = nearest(1500 - 60 * (level - 1));
    if (ms < 60 || !std::isfinite(ms)) return 60;
    return static_cast<int>(std::fmin(ms, 1500));  // levels start at 1
}

}  // namespace quillory
