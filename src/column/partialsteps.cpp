/*
 * Lists, for one question, the boxes a partial method fills and the value each must hold, marking
 * the box whose right entry moves the highlight on to the tens, the units or the answer. The
 * answers row writes each column result as a number at its place value; the answerbox row holds
 * the final result digit by digit.
 */
#include "column/partialsteps.h"

namespace quillory {

namespace {
using Row = PartialBox::Row;
using Then = PartialBox::Then;
}  // namespace

std::vector<PartialBox> partialSumBoxes(const ThreeNumbers& q) {
    // For 456 + 789 + 123: h = 12, t = 15, u = 18 and total = 1368, so the answers row reads 1200,
    // 150 and 18, then the answer row 1, 3, 6, 8.
    const int h = q.sH(), t = q.sT(), u = q.sU(), total = q.total();
    std::vector<PartialBox> boxes;
    if (h > 9) boxes.push_back({.row = Row::answers, .index = 0, .expected = h / 10});
    boxes.push_back({.row = Row::answers, .index = 1, .expected = h % 10});
    boxes.push_back({.row = Row::answers, .index = 2, .expected = 0});
    boxes.push_back({.row = Row::answers, .index = 3, .expected = 0, .then = Then::TensColumn});
    if (t > 9) boxes.push_back({.row = Row::answers, .index = 4, .expected = t / 10});
    boxes.push_back({.row = Row::answers, .index = 5, .expected = t % 10});
    boxes.push_back({.row = Row::answers, .index = 6, .expected = 0, .then = Then::UnitsColumn});
    if (u > 9) boxes.push_back({.row = Row::answers, .index = 7, .expected = u / 10});
    boxes.push_back({.row = Row::answers, .index = 8, .expected = u % 10, .then = Then::Answer});
    if (total > 999) boxes.push_back({.row = Row::answerbox, .index = 0, .expected = total / 1000});
    boxes.push_back({.row = Row::answerbox, .index = 1, .expected = total / 100 % 10});
    boxes.push_back({.row = Row::answerbox, .index = 2, .expected = total / 10 % 10});
    boxes.push_back({.row = Row::answerbox, .index = 3, .expected = total % 10});
    return boxes;
}

std::vector<PartialBox> partialDifferenceBoxes(const TwoNumbers& q) {
    const int difference = q.difference();
    // For 742 - 358: 400, -10 and -6 go into boxes 1 to 3, 5 to 6 and 8, then 3, 8, 4 for 384.
    std::vector<PartialBox> boxes = {
        {.row = Row::answers, .index = 1, .expected = q.hundreds1 - q.hundreds2},
        {.row = Row::answers, .index = 2, .expected = 0},
        {.row = Row::answers, .index = 3, .expected = 0, .then = Then::TensColumn},
        {.row = Row::answers, .index = 5, .expected = q.tens1 - q.tens2},
        {.row = Row::answers, .index = 6, .expected = 0, .then = Then::UnitsColumn},
        {.row = Row::answers, .index = 8, .expected = q.units1 - q.units2, .then = Then::Answer},
    };
    if (difference > 100) boxes.push_back({.row = Row::answerbox, .index = 0, .expected = difference / 100});
    if (difference >= 10) boxes.push_back({.row = Row::answerbox, .index = 1, .expected = difference / 10 % 10});
    boxes.push_back({.row = Row::answerbox, .index = 2, .expected = difference % 10});
    return boxes;
}

}  // namespace quillory
