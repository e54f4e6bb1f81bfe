#include "grid/latticesum.h"

#include <algorithm>
#include <cmath>

namespace quillory {

namespace {

// Row r's head and the place value of its side digit (10^q).
int rowHead(const SumTable& t, int row) { return t.sideDigits == 1 ? 20 : 10 * row; }
int rowPlace(const SumTable& t, int row) { return t.sideDigits - row; }
int firstColumn(const SumTable& t) { return 4 - t.topDigits; }

std::vector<SetOut::Head> latticeHeads(const SumTable& t, const Operands& q) {
    const std::vector<int> first = digitsOf(q.firstnum(), t.topDigits);
    const std::vector<int> second = digitsOf(q.secondnum(), t.sideDigits);
    std::vector<SetOut::Head> heads;
    // Either way round is allowed only when the two numbers have as many digits.
    for (std::size_t k = 0; k < first.size(); ++k)
        heads.push_back({firstColumn(t) + static_cast<int>(k), first[k], k < second.size() ? second[k] : -1});
    for (std::size_t k = 0; k < second.size(); ++k)
        heads.push_back({rowHead(t, static_cast<int>(k) + 1), second[k], k < first.size() ? first[k] : -1});
    return heads;
}

std::size_t at(int index) { return static_cast<std::size_t>(index); }

}  // namespace

std::vector<int> LatticeSum::headIndexes(const SumTable& table) {
    std::vector<int> out;
    for (int c = firstColumn(table); c <= 3; ++c) out.push_back(c);
    for (int r = 1; r <= table.sideDigits; ++r) out.push_back(rowHead(table, r));
    return out;
}

std::vector<LatticeHalf> LatticeSum::halves(const SumTable& table) {
    std::vector<LatticeHalf> out;
    for (int r = 1; r <= table.sideDigits; ++r) {
        for (int c = firstColumn(table); c <= 3; ++c) {
            const int tens = 6 * (r - 1) + 2 * (c - 1);
            const int place = (3 - c) + rowPlace(table, r);
            const int cell = 3 * (r - 1) + c;
            out.push_back({tens, c, rowHead(table, r), place + 1, {cell, false}});
            out.push_back({tens + 1, c, rowHead(table, r), place, {cell, true}});
        }
    }
    return out;
}

std::vector<int> LatticeSum::cells(const SumTable& table) {
    std::vector<int> out;
    for (const LatticeHalf& h : halves(table))
        if (!h.triangle.units) out.push_back(h.triangle.cell);
    std::sort(out.begin(), out.end());
    return out;
}

int LatticeSum::leadingDiagonal(const SumTable& table) { return (table.topDigits - 1) + (table.sideDigits - 1) + 1; }

std::vector<int> LatticeSum::answerIndexes(const SumTable& table) {
    std::vector<int> out;
    const int leading = leadingDiagonal(table);
    for (int j = 0; j <= leading; ++j) out.push_back(2 * j);
    for (int j = 1; j < leading; ++j) out.push_back(2 * j + 1);
    std::sort(out.begin(), out.end());
    return out;
}

LatticeSum::LatticeSum(const SumTable& table, const Operands& q)
    : setOut_(latticeHeads(table, q), table.eitherWay), halves_(halves(table)), leading_(leadingDiagonal(table)) {}

SumBox LatticeSum::current() const {
    switch (phase_) {
    case SumPhase::setOut: return {SumBox::Array::question, setOut_.current()};
    case SumPhase::cells: return {SumBox::Array::answers, halves_[half_].index};
    default: return {SumBox::Array::answerbox, answerBox_};
    }
}

std::optional<Triangle> LatticeSum::triangle() const {
    if (phase_ != SumPhase::cells) return std::nullopt;
    return halves_[half_].triangle;
}

int LatticeSum::halfWanted(const LatticeHalf& half) const {
    const int x = static_cast<int>(setOut_.value(half.column) * setOut_.value(half.rowHead));
    return half.triangle.units ? x % 10 : (x - x % 10) / 10;
}

double LatticeSum::diagonalSum(int j) const {
    double sum = j >= 2 ? typedAnswers_[at(2 * j - 1)] : 0;
    for (const LatticeHalf& h : halves_)
        if (h.diagonal == j) sum += typedHalves_[at(h.index)];
    return sum;
}

SumMark LatticeSum::enter(double value) {
    switch (phase_) {
    case SumPhase::setOut:
        if (!setOut_.enter(value)) return SumMark::wrong;
        if (setOut_.complete()) phase_ = SumPhase::cells;
        return SumMark::right;
    case SumPhase::cells: {
        const LatticeHalf& h = halves_[half_];
        if (value != halfWanted(h)) return SumMark::wrong;
        typedHalves_[at(h.index)] = value;
        if (++half_ == halves_.size()) phase_ = SumPhase::answer;
        return SumMark::right;
    }
    case SumPhase::answer: return enterAnswer(value);
    case SumPhase::done: break;
    }
    return SumMark::wrong;
}

SumMark LatticeSum::enterAnswer(double value) {
    const int j = answerBox_ / 2;
    const double sum = diagonalSum(j);
    if (answerBox_ % 2 == 1) {
        // The carry out of diagonal j: what its sum leaves over the digit written.
        if (value != (sum - typedAnswers_[at(2 * j)]) / 10) return SumMark::wrong;
        typedAnswers_[at(answerBox_)] = value;
        answerBox_ = 2 * j + 2;
        return SumMark::right;
    }
    if (value != std::fmod(sum, 10)) return SumMark::wrong;
    typedAnswers_[at(answerBox_)] = value;
    if (j == leading_) {
        phase_ = SumPhase::done;
        return SumMark::finished;
    }
    if (sum >= 10) {
        answerBox_ = 2 * j + 1;
        return SumMark::right;
    }
    // A leading half of 0 with no carry into it is no digit of the answer.
    if (j + 1 == leading_ && diagonalSum(leading_) == 0) {
        phase_ = SumPhase::done;
        return SumMark::finished;
    }
    answerBox_ = 2 * j + 2;
    return SumMark::right;
}

}  // namespace quillory
