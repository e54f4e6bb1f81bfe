/*
 * Draws the digits of each column question from a DrawSource, one fresh() value per digit in the
 * order assigned, turning each scaled value into a whole digit with truncof or floorof.
 */
#include "column/questions.h"

#include "common/numbers.h"

namespace quillory {

namespace {
int digit(double value) { return static_cast<int>(value); }
}  // namespace

ThreeNumbers drawThreeNumbers(DrawSource& draws) {
    ThreeNumbers q;
    auto number = [&](int& hundreds, int& tens, int& units) {
        // A draw of 0.5 gives truncof(5.5) = 5.
        hundreds = digit(truncof(draws.fresh() * 9 + 1));
        tens = digit(truncof(draws.fresh() * 10));
        units = digit(truncof(draws.fresh() * 10));
    };
    number(q.hundreds1, q.tens1, q.units1);
    number(q.hundreds2, q.tens2, q.units2);
    number(q.hundreds3, q.tens3, q.units3);
    return q;
}

TwoNumbers drawColumnSubtraction(DrawSource& draws) {
    TwoNumbers q;
    q.hundreds1 = digit(truncof(draws.fresh() * 9)) + 1;
    q.tens1 = digit(truncof(draws.fresh() * 10));
    q.units1 = digit(truncof(draws.fresh() * 10));
    // This keeps the bottom hundreds below the top one: with hundreds1 = 4, draws below 1 times 4
    // truncate to 0 to 3.
    q.hundreds2 = digit(truncof(draws.fresh() * q.hundreds1));
    q.tens2 = digit(truncof(draws.fresh() * 10));
    q.units2 = digit(truncof(draws.fresh() * 10));
    return q;
}

TwoNumbers drawPartialDifference(DrawSource& draws) {
    TwoNumbers q;
    q.hundreds1 = digit(floorof(draws.fresh() * 7)) + 3;
    q.tens1 = digit(floorof(draws.fresh() * 10));
    q.units1 = digit(floorof(draws.fresh() * 10));
    // The same as floorof((hundreds1 - 1) x r + 1), but adding the 1 after the
    // floor: at the largest fractions the sum rounds up to hundreds1 itself.
    q.hundreds2 = digit(floorof((q.hundreds1 - 1) * draws.fresh())) + 1;
    q.tens2 = digit(floorof(draws.fresh() * 10));
    while (q.tens2 == q.tens1) q.tens2 = digit(floorof(draws.fresh() * 9)) + 1;
    q.units2 = digit(floorof(draws.fresh() * 10));
    while (q.units2 == q.units1) q.units2 = digit(floorof(draws.fresh() * 9)) + 1;
    return q;
}

}  // namespace quillory
