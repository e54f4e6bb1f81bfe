#include "grid/gridsum.h"

namespace quillory {

namespace {

// The place values of a number's digits, from the left: 347 gives 300, 40, 7.
std::vector<int> placeValues(int number, int digits) {
    std::vector<int> out = digitsOf(number, digits);
    int place = 1;
    for (auto it = out.rbegin(); it != out.rend(); ++it, place *= 10) *it *= place;
    return out;
}

std::vector<SetOut::Head> gridHeads(const SumTable& t, const Operands& q) {
    const std::vector<int> first = placeValues(q.firstnum(), t.topDigits);
    const std::vector<int> second = placeValues(q.secondnum(), t.sideDigits);
    std::vector<SetOut::Head> heads;
    // Either way round is allowed only when the two numbers have as many digits.
    for (std::size_t k = 0; k < first.size(); ++k)
        heads.push_back({static_cast<int>(k) + 1, first[k], k < second.size() ? second[k] : -1});
    for (std::size_t k = 0; k < second.size(); ++k)
        heads.push_back({10 * (static_cast<int>(k) + 1), second[k], k < first.size() ? first[k] : -1});
    return heads;
}

}  // namespace

std::vector<int> GridSum::headIndexes(const SumTable& table) {
    std::vector<int> out;
    for (int k = 1; k <= table.topDigits; ++k) out.push_back(k);
    for (int k = 1; k <= table.sideDigits; ++k) out.push_back(10 * k);
    return out;
}

std::vector<int> GridSum::cellIndexes(const SumTable& table) {
    std::vector<int> out;
    for (int row = 1; row <= table.sideDigits; ++row)
        for (int column = 1; column <= table.topDigits; ++column) out.push_back(10 * row + column);
    return out;
}

GridSum::GridSum(const SumTable& table, const Operands& q)
    : q_(q), setOut_(gridHeads(table, q), table.eitherWay), cells_(cellIndexes(table)) {}

SumBox GridSum::current() const {
    switch (phase_) {
    case SumPhase::setOut: return {SumBox::Array::question, setOut_.current()};
    case SumPhase::cells: return {SumBox::Array::answers, cells_[cell_]};
    default: return {SumBox::Array::answerbox, -1};
    }
}

double GridSum::cellWanted(int index) const { return setOut_.value(index % 10) * setOut_.value(index - index % 10); }

SumMark GridSum::enter(double value) {
    switch (phase_) {
    case SumPhase::setOut:
        if (!setOut_.enter(value)) return SumMark::wrong;
        if (setOut_.complete()) phase_ = SumPhase::cells;
        return SumMark::right;
    case SumPhase::cells:
        if (value != cellWanted(cells_[cell_])) return SumMark::wrong;
        if (++cell_ == cells_.size()) phase_ = SumPhase::answer;
        return SumMark::right;
    case SumPhase::answer:
        // The product of the numbers drawn, not a sum of the cells as typed.
        if (value != q_.product()) return SumMark::wrong;
        phase_ = SumPhase::done;
        return SumMark::finished;
    case SumPhase::done: break;
    }
    return SumMark::wrong;
}

}  // namespace quillory
