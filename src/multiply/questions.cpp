/*
 * Counts a number's digits and draws the random digits of each form's question, each as R(n) plus
 * an offset that sets its lowest value.
 */
#include "multiply/questions.h"

namespace quillory {

int digitsOf(int n) {
    int digits = 1;
    // Divides by ten until one digit is left: 345 gives 34, then 3, so 3 digits; 0 to 9 give 1.
    while (n > 9) {
        n /= 10;
        ++digits;
    }
    return digits;
}

MulQuestion drawTimes(DrawSource& draws) {
    MulQuestion q;
    // The +1 keeps the leading digit, and below the multiplier, off 0 as the stated ranges need.
    q.hundreds1 = draws.R(9) + 1;
    q.tens1 = draws.R(10);
    q.units1 = draws.R(10);
    q.units2 = draws.R(9) + 1;
    return q;
}

MulQuestion drawTimes2(DrawSource& draws) {
    MulQuestion q;
    q.tens1 = draws.R(8) + 2;
    q.units1 = draws.R(10);
    q.units2 = draws.R(6) + 4;
    return q;
}

MulQuestion drawT22(DrawSource& draws) {
    MulQuestion q;
    q.tens1 = draws.R(5) + 4;
    q.units1 = draws.R(9) + 1;
    q.tens2 = draws.R(6) + 3;
    q.units2 = draws.R(9) + 1;
    return q;
}

MulQuestion drawT32(DrawSource& draws) {
    MulQuestion q;
    q.hundreds1 = draws.R(9) + 1;
    q.tens1 = draws.R(9) + 1;
    q.units1 = draws.R(9) + 1;
    q.tens2 = draws.R(9) + 1;
    q.units2 = draws.R(9) + 1;
    return q;
}

}  // namespace quillory
