/*
 * Checks a lattice question box by box. ask builds a SetOut from heads that carry both set-outs
 * and resets every counter. mark then steps through the phases setOut, cells, answer and done,
 * accepting only the value wanted in the current box. Halves are checked against the product of
 * the two heads as accepted. Answer digits are checked against diagonal sums of the halves as
 * typed, plus the carry typed below, so each right answer follows from what was entered. The
 * static functions derive every box index from the table's digit counts.
 */
#include "grid/latticesum.h"

#include "common/numbers.h"

#include <algorithm>
#include <cmath>

namespace quillory {

namespace {

// Row r's head and the place value of its side digit (10^q).
int rowHead(const SumTable& t, int row) { return t.sideDigits == 1 ? 20 : 10 * row; }
// With two side digits, row 1 is place 1 and row 2 is place 0; with one, row 1 is place 0.
int rowPlace(const SumTable& t, int row) { return t.sideDigits - row; }
// Columns end at 3, so 3 top digits start at column 1 and 2 start at column 2.
int firstColumn(const SumTable& t) { return 4 - t.topDigits; }

// Column heads are pushed before row heads, which sets the order the heads are filled in.
std::vector<SetOut::Head> latticeHeads(const SumTable& t, const Operands& q) {
    const std::vector<int> first = digitsOf(q.firstnum(), t.topDigits);
    const std::vector<int> second = digitsOf(q.secondnum(), t.sideDigits);
    std::vector<SetOut::Head> heads;
    // Either way round is allowed only when the two numbers have as many digits.
    for (std::size_t k = 0; k < first.size(); ++k)
        heads.push_back({.index = firstColumn(t) + static_cast<int>(k), .firstOnTop = first[k],
                         .secondOnTop = k < second.size() ? second[k] : -1});
    for (std::size_t k = 0; k < second.size(); ++k)
        heads.push_back({.index = rowHead(t, static_cast<int>(k) + 1), .firstOnTop = second[k],
                         .secondOnTop = k < first.size() ? first[k] : -1});
    return heads;
}

std::size_t at(int index) { return static_cast<std::size_t>(index); }

}  // namespace

// For 3 top and 2 side digits this gives 1, 2, 3, 10, 20. With one side digit the single row head
// is 20.
std::vector<int> LatticeSum::headIndexes(const SumTable& table) {
    std::vector<int> out;
    for (int c = firstColumn(table); c <= 3; ++c) out.push_back(c);
    for (int r = 1; r <= table.sideDigits; ++r) out.push_back(rowHead(table, r));
    return out;
}

// For 3 by 2, row 2 column 3 gives tens index 10, units 11, place 0 and cell 6. Row 1 column 1
// gives tens index 0, place 2 + 1 = 3, so its tens half lies on diagonal 4.
std::vector<LatticeHalf> LatticeSum::halves(const SumTable& table) {
    std::vector<LatticeHalf> out;
    for (int r = 1; r <= table.sideDigits; ++r) {
        for (int c = firstColumn(table); c <= 3; ++c) {
            const int tens = 6 * (r - 1) + 2 * (c - 1);
            const int place = (3 - c) + rowPlace(table, r);
            const int cell = 3 * (r - 1) + c;
            out.push_back({.index = tens, .column = c, .rowHead = rowHead(table, r), .diagonal = place + 1,
                           .triangle = {cell, Half::tens}});
            out.push_back({.index = tens + 1, .column = c, .rowHead = rowHead(table, r), .diagonal = place,
                           .triangle = {cell, Half::units}});
        }
    }
    return out;
}

std::vector<int> LatticeSum::cells(const SumTable& table) {
    std::vector<int> out;
    for (const LatticeHalf& h : halves(table))
        if (h.triangle.half == Half::tens) out.push_back(h.triangle.cell);
    std::sort(out.begin(), out.end());
    return out;
}

// For 3 by 2 this is 2 + 1 + 1 = 4; for 2 by 1 it is 2.
int LatticeSum::leadingDiagonal(const SumTable& table) { return (table.topDigits - 1) + (table.sideDigits - 1) + 1; }

// For leading 4 this gives 0, 2, 3, 4, 5, 6, 7, 8. There is no box 1, because diagonal 0 holds
// only one units half, at most 9, so it never carries.
std::vector<int> LatticeSum::answerIndexes(const SumTable& table) {
    std::vector<int> out;
    const int leading = leadingDiagonal(table);
    for (int j = 0; j <= leading; ++j) out.push_back(2 * j);
    for (int j = 1; j < leading; ++j) out.push_back(2 * j + 1);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<BoxId> LatticeSum::boxes() const {
    std::vector<BoxId> out;
    for (int i : headIndexes(*table_)) out.push_back({sumarrays::heads, i});
    for (const LatticeHalf& h : halves_) out.push_back({sumarrays::cells, h.index});
    for (int i : answerIndexes(*table_)) out.push_back({sumarrays::answer, i});
    return out;
}

// The typed arrays are zeroed so that diagonalSum reads 0 from any carry box left empty.
void LatticeSum::ask(const Operands& q) {
    setOut_ = SetOut(latticeHeads(*table_, q), table_->onTop);
    half_ = 0;
    answerBox_ = 0;
    typedHalves_ = {};
    typedAnswers_ = {};
    phase_ = SumPhase::setOut;
}

// No phase outside a question has a box, so none and done both give an empty BoxId.
BoxId LatticeSum::toFill() const {
    switch (phase_) {
    case SumPhase::setOut: return {sumarrays::heads, setOut_.current()};
    case SumPhase::cells: return {sumarrays::cells, halves_[half_].index};
    case SumPhase::answer: return {sumarrays::answer, answerBox_};
    default: return {};
    }
}

LatticeView LatticeSum::view() const {
    LatticeView v;
    static_cast<StepView&>(v) = phaseView(phase_, toFill());
    if (phase_ == SumPhase::cells) v.lit = halves_[half_].triangle;
    return v;
}

KeyResult LatticeSum::key(BoxId box, const QString& text, bool enter) {
    // A key that unmarkedKey settles returns its result as is; only what it passes on reaches
    // mark, with the text's number.
    if (const std::optional<KeyResult> unmarked = unmarkedKey({}, box, toFill(), {}, text, enter)) return *unmarked;
    return mark(numval(text));
}

int LatticeSum::halfWanted(const LatticeHalf& half) const {
    // The heads are read as accepted, so either set-out works. Heads 7 and 8 give 56: the units
    // half takes 6, the tens half (56 - 6) / 10 = 5.
    const int x = static_cast<int>(setOut_.value(half.column) * setOut_.value(half.rowHead));
    return half.triangle.half == Half::units ? x % 10 : (x - x % 10) / 10;
}

double LatticeSum::diagonalSum(int j) const {
    // The carry into diagonal j is kept in box 2j - 1; diagonals 0 and 1 have none.
    double sum = j >= 2 ? typedAnswers_[at(2 * j - 1)] : 0;
    for (const LatticeHalf& h : halves_)
        if (h.diagonal == j) sum += typedHalves_[at(h.index)];
    return sum;
}

KeyResult LatticeSum::mark(double value) {
    switch (phase_) {
    case SumPhase::setOut:
        if (!setOut_.enter(value)) return KeyResult::Wrong;
        if (setOut_.complete()) phase_ = SumPhase::cells;
        return KeyResult::Right;
    case SumPhase::cells: {
        const LatticeHalf& h = halves_[half_];
        if (value != halfWanted(h)) return KeyResult::Wrong;
        typedHalves_[at(h.index)] = value;
        // After the last half, the answer phase starts at box 0, the digit of diagonal 0.
        if (++half_ == halves_.size()) phase_ = SumPhase::answer;
        return KeyResult::Right;
    }
    case SumPhase::answer: return markAnswer(value);
    default: break;
    }
    return KeyResult::Wrong;
}

KeyResult LatticeSum::markAnswer(double value) {
    // An even box is the digit of diagonal box / 2; an odd box is the carry out of that same
    // diagonal.
    const int j = answerBox_ / 2;
    const double sum = diagonalSum(j);
    if (answerBox_ % 2 == 1) {
        // The carry out of diagonal j: what its sum leaves over the digit written.
        if (value != (sum - typedAnswers_[at(2 * j)]) / 10) return KeyResult::Wrong;
        typedAnswers_[at(answerBox_)] = value;
        answerBox_ = 2 * j + 2;
        return KeyResult::Right;
    }
    // A sum of 23 wants the digit 3.
    if (value != std::fmod(sum, 10)) return KeyResult::Wrong;
    typedAnswers_[at(answerBox_)] = value;
    // The leading diagonal's digit always ends the question, with no carry box after it.
    if (j == leading_) {
        phase_ = SumPhase::done;
        return KeyResult::Finished;
    }
    // When the sum is 10 or more the carry box comes next; otherwise it is skipped and stays 0.
    if (sum >= 10) {
        answerBox_ = 2 * j + 1;
        return KeyResult::Right;
    }
    // A leading half of 0 with no carry into it is no digit of the answer.
    if (j + 1 == leading_ && diagonalSum(leading_) == 0) {
        phase_ = SumPhase::done;
        return KeyResult::Finished;
    }
    answerBox_ = 2 * j + 2;
    return KeyResult::Right;
}

}  // namespace quillory
