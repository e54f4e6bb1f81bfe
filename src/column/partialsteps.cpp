#include "column/partialsteps.h"

namespace quillory {

namespace {
using Row = PartialBox::Row;
using Then = PartialBox::Then;
}  // namespace

std::vector<PartialBox> partialSumBoxes(const ThreeNumbers& q) {
    const int h = q.sH(), t = q.sT(), u = q.sU(), total = q.total();
    std::vector<PartialBox> boxes;
    if (h > 9) boxes.push_back({Row::answers, 0, h / 10});
    boxes.push_back({Row::answers, 1, h % 10});
    boxes.push_back({Row::answers, 2, 0});
    boxes.push_back({Row::answers, 3, 0, Then::TensColumn});
    if (t > 9) boxes.push_back({Row::answers, 4, t / 10});
    boxes.push_back({Row::answers, 5, t % 10});
    boxes.push_back({Row::answers, 6, 0, Then::UnitsColumn});
    if (u > 9) boxes.push_back({Row::answers, 7, u / 10});
    boxes.push_back({Row::answers, 8, u % 10, Then::Answer});
    if (total > 999) boxes.push_back({Row::answerbox, 0, total / 1000});
    boxes.push_back({Row::answerbox, 1, total / 100 % 10});
    boxes.push_back({Row::answerbox, 2, total / 10 % 10});
    boxes.push_back({Row::answerbox, 3, total % 10});
    return boxes;
}

std::vector<PartialBox> partialDifferenceBoxes(const TwoNumbers& q) {
    const int difference = q.difference();
    std::vector<PartialBox> boxes = {
        {Row::answers, 1, q.hundreds1 - q.hundreds2},
        {Row::answers, 2, 0},
        {Row::answers, 3, 0, Then::TensColumn},
        {Row::answers, 5, q.tens1 - q.tens2},
        {Row::answers, 6, 0, Then::UnitsColumn},
        {Row::answers, 8, q.units1 - q.units2, Then::Answer},
    };
    if (difference > 100) boxes.push_back({Row::answerbox, 0, difference / 100});
    if (difference >= 10) boxes.push_back({Row::answerbox, 1, difference / 10 % 10});
    boxes.push_back({Row::answerbox, 2, difference % 10});
    return boxes;
}

}  // namespace quillory
