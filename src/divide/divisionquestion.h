#pragma once
// The questions of short division: a three-digit number divided by a
// one-digit number, and the draws that set them.

#include "common/drawsource.h"

namespace quillory {

struct DivisionQuestion {
    int hundreds = 1, tens = 0, units = 0;  // the dividend's digits
    int divisor = 2;

    int dividend() const { return 100 * hundreds + 10 * tens + units; }
    bool operator==(const DivisionQuestion&) const = default;
};

// The remainder and fraction forms: any dividend from 100 to 999 and any
// divisor from 2 to 9, drawn hundreds, tens, units, divisor, each fresh.
DivisionQuestion drawWholeDivision(DrawSource& draws);

// The decimals form: a divisor of 2, 4, 5, 6 or 8 drawn first, then a
// dividend whose quotient ends within two decimal places: the tens digit is
// never 0; with 6 the dividend is a multiple of 3 with a units digit above 0;
// with 8 it is even.
DivisionQuestion drawDecimalDivision(DrawSource& draws);

}  // namespace quillory
