/*
 * Builds the two numbers of an addition or subtraction question. additionQuestion and
 * subtractionQuestion pick the level's generator, which draws a kind of question and then
 * whole-number x and y for that kind. withOptions then turns both into tenths and flips their
 * signs as the options ask. Every number comes from the one DrawSource handed down, so the order
 * of draws inside each generator fixes which question a given run of draws produces. Whole carries
 * the integers between the two steps, and nothing is kept between calls.
 */
#include "drills/sumquestions.h"

namespace quillory {

namespace {

// The integer x and y a level generator hands to withOptions.
struct Whole {
    int x = 0;
    int y = 0;
};

// Each number moves to one of the nine tenths from 0.7 below it to 0.1 above
// it; then each is negated with even chance. Tenths first, signs after.
SumQuestion withOptions(Whole w, Options options, DrawSource& d) {
    double x = w.x;
    double y = w.y;
    if (options.decimals) {
        // With a draw k, x becomes 10x - k + 1 tenths: x = 3 and k = 4 give (30 - 4 + 1) / 10 =
        // 2.7. The draw for x is taken before the draw for y.
        x = (10 * x - d.R(9) + 1) / 10;
        y = (10 * y - d.R(9) + 1) / 10;
    }
    if (options.negatives) {
        // Both sign draws are taken before either sign is applied, and a value of 1 flips that
        // number.
        const int s1 = d.R(2) + 1;
        const int s2 = d.R(2) + 1;
        if (s1 == 1) x = -x;
        if (s2 == 1) y = -y;
    }
    return {x, y};
}

// Every draw below is a statement of its own: the order of the draws is part
// of the question, and C++ leaves the order within one expression open.

Whole additionLevel1(DrawSource& d) {
    Whole w;
    // The kind is drawn first, then each case's numbers in the order written. In case 2 the draw
    // for y is bounded by the x just drawn: x = 4 makes it d.R(5). The default case's x is 11 plus
    // its draw.
    switch (d.R(4) + 1) {
    case 1: w.x = d.R(9) + 1; w.y = 1; break;
    case 2: w.x = d.R(8) + 1; w.y = d.R(9 - w.x) + 1; break;
    case 3: w.x = 10; w.y = d.R(9) + 1; break;
    default: w.x = d.R(8) + 11; w.y = d.R(19 - w.x) + 1; break;
    }
    return w;
}

Whole additionLevel2(DrawSource& d) {
    Whole w;
    int tens = 0, units = 0;
    // x with a tens digit 1 to 8 and a units digit 1 to 9, drawn in that order.
    auto twoDigits = [&] {
        tens = d.R(8) + 1;
        units = d.R(9) + 1;
        return 10 * tens + units;
    };
    // In kinds 5 and 6, y is 10 minus the units of x plus a draw, so those units and y come to 10
    // plus the draw: x = 7 gives y = draw + 3.
    switch (d.R(8) + 1) {
    case 1: w.x = 10 * (d.R(9) + 1); w.y = d.R(9) + 1; break;
    case 2: w.x = twoDigits(); w.y = 10; break;
    // The tens of y are bounded by what x's tens leave: x = 30 makes the draw d.R(6), times 10.
    case 3: w.x = 10 * (d.R(8) + 1); w.y = 10 * (d.R(9 - w.x / 10) + 1); break;
    // twoDigits leaves tens and units set, so the bound for y reads the digits of the x just
    // drawn; kind 7 reads tens and the default kind reads units.
    case 4: w.x = twoDigits(); w.y = d.R(9 - units) + 1; break;
    case 5: w.x = d.R(9) + 1; w.y = d.R(w.x - 1) + 10 - w.x; break;
    case 6: {
        const int a = d.R(9) + 1;
        w.x = 10 + a;
        w.y = d.R(a - 1) + 10 - a;
        break;
    }
    case 7: w.x = twoDigits(); w.y = 10 * (d.R(9 - tens) + 1); break;
    // The units of x plus y come to 10 plus the draw: units 6 gives y = draw + 4.
    default: w.x = twoDigits(); w.y = d.R(units - 1) + 10 - units; break;
    }
    return w;
}

Whole additionLevel3(DrawSource& d) {
    Whole w;
    switch (d.R(3) + 1) {
    case 1: {
        const int tens = d.R(8) + 1;
        const int units = d.R(8) + 1;
        w.x = 10 * tens + units;
        // Both digits of y are drawn after both digits of x, tens before units, each bounded by
        // the matching digit of x.
        const int yTens = d.R(9 - tens) + 1;
        const int yUnits = d.R(9 - units) + 1;
        w.y = 10 * yTens + yUnits;
        break;
    }
    case 2: {
        const int tens = d.R(9) + 1;
        const int units = d.R(9) + 1;
        w.x = 10 * tens + units;
        // With 10 - tens as its floor, the tens of x and y together reach at least 10: tens 4
        // gives y = 10 × (draw + 6).
        w.y = 10 * (d.R(tens - 1) + 10 - tens);
        break;
    }
    default: {
        const int tens = d.R(9) + 1;
        w.x = 10 * tens;
        w.y = 10 * (d.R(tens - 1) + 10 - tens);
        break;
    }
    }
    return w;
}

// A two-digit number with no zero digit, tens drawn before units.
int noZeroDigit(DrawSource& d) {
    const int tens = d.R(9) + 1;
    const int units = d.R(9) + 1;
    return 10 * tens + units;
}

Whole additionLevel4(DrawSource& d) {
    Whole w;
    // Both digits of x are drawn before either digit of y.
    w.x = noZeroDigit(d);
    w.y = noZeroDigit(d);
    return w;
}

Whole subtractionLevel1(DrawSource& d) {
    Whole w;
    switch (d.R(4) + 1) {
    case 1: w.x = d.R(9) + 1; w.y = 1; break;
    // The draw for y is bounded by the x drawn just before it; in the default case it is bounded
    // by the units a of 10 + a.
    case 2: w.x = d.R(9) + 1; w.y = d.R(w.x) + 1; break;
    case 3: w.x = 10; w.y = d.R(10) + 1; break;
    default: {
        const int a = d.R(9) + 1;
        w.x = 10 + a;
        w.y = d.R(a) + 1;
        break;
    }
    }
    return w;
}

Whole subtractionLevel2(DrawSource& d) {
    Whole w;
    switch (d.R(7) + 1) {
    case 1: {
        const int t = d.R(9) + 1;
        // y is drawn right after t, and x is only built from t afterwards, so the order of the
        // assignments does not change the order of the draws.
        w.y = d.R(t) + 1;
        w.x = 10 * t;
        break;
    }
    case 2: w.x = noZeroDigit(d); w.y = 10; break;
    case 3: {
        const int t = d.R(9) + 1;
        w.y = 10 * (d.R(t) + 1);
        w.x = 10 * t;
        break;
    }
    case 4: {
        const int tens = d.R(8) + 1;
        const int units = d.R(9) + 1;
        w.y = d.R(units) + 1;
        w.x = 10 * tens + units;
        break;
    }
    case 5: {
        const int a = d.R(8) + 1;
        // y starts at a + 1, above the units of x = 10 + a: a = 3 gives x = 13 and y = draw + 4.
        w.y = d.R(9 - a) + a + 1;
        w.x = 10 + a;
        break;
    }
    case 6: {
        const int tens = d.R(9) + 1;
        const int units = d.R(9) + 1;
        w.y = 10 * (d.R(tens) + 1);
        w.x = 10 * tens + units;
        break;
    }
    default: {
        const int tens = d.R(9) + 1;
        const int units = d.R(8) + 1;
        // y starts at units + 1, so it exceeds the units of x.
        w.y = d.R(9 - units) + units + 1;
        w.x = 10 * tens + units;
        break;
    }
    }
    return w;
}

Whole subtractionLevel3(DrawSource& d) {
    Whole w;
    switch (d.R(3) + 1) {
    case 1: {
        // Digits here start at 2, and all four digits are drawn, x's before y's, before either
        // number is built.
        const int tens = d.R(8) + 2;
        const int units = d.R(8) + 2;
        const int yTens = d.R(tens) + 1;
        const int yUnits = d.R(units) + 1;
        w.x = 10 * tens + units;
        w.y = 10 * yTens + yUnits;
        break;
    }
    case 2: {
        const int tens = d.R(9) + 10;
        const int units = d.R(9) + 1;
        // With tens = 12, x is 120 plus the units and y = 10 × (draw + 3).
        w.y = 10 * (d.R(19 - tens) + tens - 9);
        w.x = 10 * tens + units;
        break;
    }
    default: {
        const int tens = d.R(9) + 10;
        w.y = 10 * (d.R(19 - tens) + tens - 9);
        w.x = 10 * tens;
        break;
    }
    }
    return w;
}

Whole subtractionLevel4(DrawSource& d) {
    Whole w;
    // The kind alone is drawn without reseeding.
    const int kind = static_cast<int>(truncof(d.next() * 4)) + 1;
    switch (kind) {
    case 1: {
        const int a = d.R(19) + 1;
        // With a = 5 and a draw of 3, y = 31 and x = 50.
        w.y = 10 * d.R(a) + 1;
        w.x = 10 * a;
        break;
    }
    case 2: {
        const int tens = d.R(9) + 1;
        const int b = d.R(9) + 1;
        const int yTens = d.R(tens) + 1;
        const double f = d.fresh();
        // The units of y come from a fresh draw scaled over 9 - b and shifted by b + 1: f = 0.5
        // and b = 4 give 7.5 before truncof.
        const int yUnits = static_cast<int>(truncof(f * (9 - b) + b + 1));
        w.x = 10 * tens + b;
        w.y = 10 * yTens + yUnits;
        break;
    }
    default: {
        // Kinds 3 and 4: the tens of y run from a - 9, so y can be negative.
        const int a = d.R(19) + 1;
        const int b = d.R(9) + 1;
        const int yTens = d.R(19 - a) + a - 9;
        // Kind 3 bounds the units of y by b; kind 4 draws them from b + 1 upward, past the units
        // of x.
        const int yUnits = kind == 3 ? d.R(b) + 1 : d.R(9 - b) + b + 1;
        w.x = 10 * a + b;
        w.y = 10 * yTens + yUnits;
        break;
    }
    }
    return w;
}

}  // namespace

// Any level other than 1 to 3 falls to level 4, and the options' draws come after all of the
// level's draws.
SumQuestion additionQuestion(int level, Options options, DrawSource& draws) {
    Whole w;
    switch (level) {
    case 1: w = additionLevel1(draws); break;
    case 2: w = additionLevel2(draws); break;
    case 3: w = additionLevel3(draws); break;
    default: w = additionLevel4(draws); break;
    }
    return withOptions(w, options, draws);
}

// Chosen and finished as in additionQuestion, with the subtraction generators.
SumQuestion subtractionQuestion(int level, Options options, DrawSource& draws) {
    Whole w;
    switch (level) {
    case 1: w = subtractionLevel1(draws); break;
    case 2: w = subtractionLevel2(draws); break;
    case 3: w = subtractionLevel3(draws); break;
    default: w = subtractionLevel4(draws); break;
    }
    return withOptions(w, options, draws);
}

}  // namespace quillory
