#include "drills/makequestions.h"

#include <array>

namespace quillory {

namespace {

// x = (floorof(r * scale) + offset) / divisor
struct Range {
    double scale;
    double offset;
    double divisor;
};

// By option combination: none, Negatives, Decimals, both.
using Ranges = std::array<Range, 4>;

constexpr Ranges makeTenRanges = {{{10, 1, 1}, {30, -10, 1}, {100, 1, 10}, {300, -100, 10}}};
constexpr Ranges makeTenSubRanges = {{{40, 10, 1}, {40, -10, 1}, {400, 100, 10}, {400, -100, 10}}};

int combination(Options o) { return (o.negatives ? 1 : 0) + (o.decimals ? 2 : 0); }

double within(const Range& range, double r) { return (floorof(r * range.scale) + range.offset) / range.divisor; }

}  // namespace

MakeQuestion makeTenQuestion(Options options, DrawSource& draws) {
    return {within(makeTenRanges[combination(options)], draws.fresh()), 10};
}

MakeQuestion makeTenSubQuestion(Options options, DrawSource& draws) {
    return {within(makeTenSubRanges[combination(options)], draws.fresh()), 10};
}

MakeQuestion makeAnyQuestion(Options options, DrawSource& draws) {
    const double t = truncof(draws.fresh() * 20) + 1;
    // x is drawn from the same seed as the target.
    const double s = draws.next();
    double x = 0;
    if (!options.negatives && !options.decimals) x = floorof(s * t) + 1;
    else if (options.negatives && !options.decimals) x = floorof(s * 30) - 10;
    else if (!options.negatives) x = (floorof(s * 10 * t) + 1) / 10;
    else x = (floorof(s * 300) - 100) / 10;
    return {x, t};
}

MakeQuestion makeAnySubQuestion(Options options, DrawSource& draws) {
    double t = floorof(draws.fresh() * 20);
    double x = 0;
    if (!options.negatives && !options.decimals) {
        // Without options the target is drawn again, smaller, and x keeps the answer at 0 or above.
        t = floorof(draws.fresh() * 10);
        x = t + floorof(draws.fresh() * (20 - t));
    } else if (options.negatives && !options.decimals) {
        x = floorof(draws.fresh() * 30) - 10;
    } else if (!options.negatives) {
        x = (10 * t + floorof(draws.fresh() * (200 - 10 * t))) / 10;
    } else {
        x = (floorof(draws.fresh() * 300) - 100) / 10;
    }
    return {x, t};
}

}  // namespace quillory
