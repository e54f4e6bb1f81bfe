#include "divide/divisionquestion.h"

namespace quillory {

DivisionQuestion drawWholeDivision(DrawSource& draws) {
    DivisionQuestion q;
    q.hundreds = draws.R(9) + 1;
    q.tens = draws.R(10);
    q.units = draws.R(10);
    q.divisor = draws.R(8) + 2;
    return q;
}

DivisionQuestion drawDecimalDivision(DrawSource& draws) {
    static constexpr int divisors[] = {2, 4, 5, 6, 8};
    DivisionQuestion q;
    q.divisor = divisors[draws.R(5)];
    q.hundreds = draws.R(9) + 1;
    q.tens = draws.R(9) + 1;
    switch (q.divisor) {
    case 6: {
        // The units that make the digit sum, and so the dividend, a multiple of 3.
        static constexpr int unitsFor[3][3] = {{3, 6, 9}, {2, 5, 8}, {1, 4, 7}};
        q.units = unitsFor[(q.hundreds + q.tens) % 3][draws.R(3)];
        break;
    }
    case 8:
        q.units = 2 * draws.R(5);
        break;
    default:
        // Taken on from the draw of the tens, without reseeding.
        q.units = static_cast<int>(truncof(draws.next() * 10));
        break;
    }
    return q;
}

}  // namespace quillory
