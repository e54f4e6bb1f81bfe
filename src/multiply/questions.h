#pragma once
// The questions of the written multiplication forms and the draws that set
// them. Every digit is drawn right after a reseed, in the order the screens
// show them.

#include "common/drawsource.h"

namespace quillory {

// A multiplication of one number by another of one or two digits. A digit the
// form does not use stays 0 (`hundreds1` on the two-digit forms, `tens2` on
// the short ones).
struct MulQuestion {
    int hundreds1 = 0, tens1 = 0, units1 = 0;  // the multiplicand
    int tens2 = 0, units2 = 0;                 // the multiplier

    // The question multiplicand x multiplier, read digit by digit.
    static MulQuestion of(int multiplicand, int multiplier) {
        return {multiplicand / 100, multiplicand / 10 % 10, multiplicand % 10, multiplier / 10 % 10, multiplier % 10};
    }

    int multiplicand() const { return 100 * hundreds1 + 10 * tens1 + units1; }
    int multiplier() const { return 10 * tens2 + units2; }
    int product() const { return multiplicand() * multiplier(); }
    // The multiplicand times the multiplier's units digit, and times its tens (a 0 in its units).
    int partial1() const { return multiplicand() * units2; }
    int partial2() const { return multiplicand() * 10 * tens2; }
};

// How many digits a whole number above 0 has.
int digitsOf(int n);

// times: 100 to 999 times 1 to 9.
MulQuestion drawTimes(DrawSource& draws);
// times2: 20 to 99 times 4 to 9.
MulQuestion drawTimes2(DrawSource& draws);
// t22: 41 to 89 (tens 4 to 8, units 1 to 9) times 31 to 89 (tens 3 to 8, units 1 to 9).
MulQuestion drawT22(DrawSource& draws);
// t32: every one of the five digits from 1 to 9.
MulQuestion drawT32(DrawSource& draws);

}  // namespace quillory
