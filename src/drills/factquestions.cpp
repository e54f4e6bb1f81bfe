/*
 * Draws the two whole numbers of a times or division fact and arranges them as a missing-factor
 * question.
 */
#include "drills/factquestions.h"

namespace quillory {

Pair drawPair(Run first, Run second, bool negatives, DrawSource& draws) {
    Pair p;
    p.first = draws.R(first.count) + first.from;
    p.second = draws.R(second.count) + second.from;
    // Whenever negatives is set, both sign draws are made, so the number of draws per question
    // stays fixed.
    if (negatives) {
        const int s1 = draws.R(2) + 1;
        const int s2 = draws.R(2) + 1;
        if (s1 == 1) p.first = -p.first;
        if (s2 == 1) p.second = -p.second;
    }
    return p;
}

FactQuestion timesFact(bool negatives, DrawSource& draws) {
    const Pair p = drawPair(oneToTen, oneToTen, negatives, draws);
    return {p.first, p.first * p.second, p.second};
}

FactQuestion divisionFact(bool negatives, DrawSource& draws) {
    const Pair p = drawPair(oneToTen, oneToTen, negatives, draws);
    // With first 3 and second 4 the question is 12 ÷ ? = 4, and the pupil must find 3.
    return {p.first * p.second, p.second, p.first};
}

}  // namespace quillory
