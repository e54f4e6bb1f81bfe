/*
 * Marks the grid method's entries in three phases: the heads through SetOut, then the cells in
 * cellIndexes order, then the product. ask resets the phase and the cell counter. key returns
 * whatever unmarkedKey settles and marks the rest by phase. view names the box toFill gives, which
 * is none before a question and once it is done.
 */
#include "grid/gridsum.h"

#include "common/numbers.h"

namespace quillory {

namespace {

// The place values of a number's digits, from the left: 347 gives 300, 40, 7.
std::vector<int> placeValues(int number, int digits) {
    std::vector<int> out = digitsOf(number, digits);
    int place = 1;
    // Walking from the units up, 347 gives 7*1, 4*10 and 3*100.
    for (auto it = out.rbegin(); it != out.rend(); ++it, place *= 10) *it *= place;
    return out;
}

std::vector<SetOut::Head> gridHeads(const SumTable& t, const Operands& q) {
    const std::vector<int> first = placeValues(q.firstnum(), t.topDigits);
    const std::vector<int> second = placeValues(q.secondnum(), t.sideDigits);
    // For 23 times 4, head 1 takes 20, or 4 with the numbers swapped; head 2 takes 3, or -1, since
    // 4 has no second digit; side head 10 takes 4, or 20.
    std::vector<SetOut::Head> heads;
    // Either way round is allowed only when the two numbers have as many digits.
    for (std::size_t k = 0; k < first.size(); ++k)
        heads.push_back({.index = static_cast<int>(k) + 1, .firstOnTop = first[k],
                         .secondOnTop = k < second.size() ? second[k] : -1});
    for (std::size_t k = 0; k < second.size(); ++k)
        heads.push_back({.index = 10 * (static_cast<int>(k) + 1), .firstOnTop = second[k],
                         .secondOnTop = k < first.size() ? first[k] : -1});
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
    // Two digits along the top and two down the side give 11, 12, 21, 22.
    for (int row = 1; row <= table.sideDigits; ++row)
        for (int column = 1; column <= table.topDigits; ++column) out.push_back(10 * row + column);
    return out;
}

std::vector<BoxId> GridSum::boxes() const {
    std::vector<BoxId> out;
    for (int i : headIndexes(*table_)) out.push_back({sumarrays::heads, i});
    for (int i : cells_) out.push_back({sumarrays::cells, i});
    out.push_back({sumarrays::answer});
    return out;
}

void GridSum::ask(const Operands& q) {
    q_ = q;
    setOut_ = SetOut(gridHeads(*table_, q), table_->onTop);
    cell_ = 0;
    phase_ = SumPhase::setOut;
}

BoxId GridSum::toFill() const {
    switch (phase_) {
    case SumPhase::setOut: return {sumarrays::heads, setOut_.current()};
    case SumPhase::cells: return {sumarrays::cells, cells_[cell_]};
    case SumPhase::answer: return {sumarrays::answer};
    default: return {};
    }
}

KeyResult GridSum::key(BoxId box, const QString& text, bool enter) {
    // Only an Enter in the box to fill reaches mark, on the number its text reads.
    if (const std::optional<KeyResult> unmarked = unmarkedKey({}, box, toFill(), {}, text, enter)) return *unmarked;
    return mark(numval(text));
}

// Cell 21 takes the value typed in head 1 times that typed in head 20.
double GridSum::cellWanted(int index) const { return setOut_.value(index % 10) * setOut_.value(index - index % 10); }

KeyResult GridSum::mark(double value) {
    switch (phase_) {
    case SumPhase::setOut:
        if (!setOut_.enter(value)) return KeyResult::Wrong;
        // Heads are entered one by one; once SetOut is complete the cells begin.
        if (setOut_.complete()) phase_ = SumPhase::cells;
        return KeyResult::Right;
    case SumPhase::cells:
        if (value != cellWanted(cells_[cell_])) return KeyResult::Wrong;
        // After the last cell, the answer box is the one to fill.
        if (++cell_ == cells_.size()) phase_ = SumPhase::answer;
        return KeyResult::Right;
    case SumPhase::answer:
        // The product of the numbers drawn, not a sum of the cells as typed.
        if (value != q_.product()) return KeyResult::Wrong;
        phase_ = SumPhase::done;
        return KeyResult::Finished;
    default: break;
    }
    // With no question asked, or one already done, no entry is right.
    return KeyResult::Wrong;
}

}  // namespace quillory
