#pragma once
// The questions of column addition and subtraction: their digits and the
// draws that set them. Every digit is drawn right after a reseed, in the
// order the screens show them.

#include "common/drawsource.h"

namespace quillory {

// Three three-digit numbers to add. The first stands in the middle row, the
// second in the bottom row, the third in the top row.
struct ThreeNumbers {
    int hundreds1 = 0, tens1 = 0, units1 = 0;
    int hundreds2 = 0, tens2 = 0, units2 = 0;
    int hundreds3 = 0, tens3 = 0, units3 = 0;

    int sU() const { return units1 + units2 + units3; }
    int sT() const { return tens1 + tens2 + tens3; }
    int sH() const { return hundreds1 + hundreds2 + hundreds3; }
    int total() const { return 100 * sH() + 10 * sT() + sU(); }

    // The question of first + second + third, each from 100 to 999.
    static ThreeNumbers of(int first, int second, int third) {
        return {first / 100, first / 10 % 10, first % 10, second / 100, second / 10 % 10, second % 10,
                third / 100, third / 10 % 10, third % 10};
    }
};

// A three-digit number and a smaller one to take from it.
struct TwoNumbers {
    int hundreds1 = 0, tens1 = 0, units1 = 0;  // the top number
    int hundreds2 = 0, tens2 = 0, units2 = 0;  // the bottom number

    int firstnum() const { return 100 * hundreds1 + 10 * tens1 + units1; }
    int secondnum() const { return 100 * hundreds2 + 10 * tens2 + units2; }
    int difference() const { return firstnum() - secondnum(); }

    // The question of top - bottom.
    static TwoNumbers of(int top, int bottom) {
        return {top / 100, top / 10 % 10, top % 10, bottom / 100, bottom / 10 % 10, bottom % 10};
    }
};

// Both addition forms: hundreds 1 to 9, tens and units 0 to 9, each number drawn hundreds, tens, units.
ThreeNumbers drawThreeNumbers(DrawSource& draws);
// Column subtraction: a top number from 100 to 999 and a bottom number below
// it, whose hundreds digit is 0 when it is below 100.
TwoNumbers drawColumnSubtraction(DrawSource& draws);
// Partial differences: a top hundreds digit from 3 to 9, a bottom hundreds
// digit below it but not 0, and no column whose two digits are equal (a
// bottom tens or units digit equal to the top one is drawn again from 1 to 9).
TwoNumbers drawPartialDifference(DrawSource& draws);

}  // namespace quillory
