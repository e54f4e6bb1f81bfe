#pragma once
// The questions of the multiplication and division drills. Every one is a
// pair of whole numbers, each drawn from a run of ten or more values, and
// with Negatives each made negative with even chance.

#include "drills/options.h"

namespace quillory {

// `count` whole numbers from `from` upwards.
struct Run {
    int count;
    int from;
};

struct Pair {
    int first = 0;
    int second = 0;
};

// The first number, then the second, then with `negatives` two sign draws
// (1 makes the number negative), first's before second's.
Pair drawPair(Run first, Run second, bool negatives, DrawSource& draws);

inline constexpr Run oneToTen{10, 1};

// A missing-factor question: `known` stands in text1, `result` in Text5, and
// the pupil types `missing`.
struct FactQuestion {
    int known = 0;
    int result = 0;
    int missing = 0;
};

// a x ? = a*b: the pupil finds b.
FactQuestion timesFact(bool negatives, DrawSource& draws);
// (d*q) ÷ ? = q: the pupil finds d.
FactQuestion divisionFact(bool negatives, DrawSource& draws);

}  // namespace quillory
