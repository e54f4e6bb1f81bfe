#pragma once
// The grid method worked box by box: the question set out in place values
// (tens as a multiple of ten, then units) along the top and down the side, each
// cell the product of its two heads as typed, then the product itself.
//
// This is the whole step machine of the four grid screens; a screen only shows
// what `view()` says and acts on what `key()` returns.

#include "grid/setout.h"
#include "grid/sumtables.h"

#include <vector>

namespace quillory {

class GridSum {
public:
    explicit GridSum(const SumTable& table) : table_(&table), cells_(cellIndexes(table)) {}

    // The boxes of a form of this table: head boxes along the top (1, 2, 3)
    // then down the side (10, 20); cells row by row, cell i under head i mod 10
    // and beside head i - i mod 10; then the single answer box.
    static std::vector<int> headIndexes(const SumTable& table);
    static std::vector<int> cellIndexes(const SumTable& table);
    std::vector<BoxId> boxes() const;

    // Sets a new question at its first head, nothing entered.
    void ask(const Operands& q);

    // A key pressed in `box` before it takes effect, judged on the box's text
    // as it stood before this key; `enter` is the Enter key. Only Enter in
    // the box to fill is marked, on the number its text reads (no entry
    // stores it, so 2.4 is never rounded and no product is too large).
    KeyResult key(BoxId box, const QString& text, bool enter);

    // The box to fill and the prompt of its phase; no box before a question
    // is asked or once it is done.
    StepView view() const { return phaseView(phase_, toFill()); }
    bool finished() const { return phase_ == SumPhase::done; }

private:
    BoxId toFill() const;
    KeyResult mark(double value);
    // What cell i takes: the product of its two heads as the pupil typed them.
    double cellWanted(int index) const;

    const SumTable* table_;
    Operands q_;
    SetOut setOut_;
    std::vector<int> cells_;
    std::size_t cell_ = 0;
    SumPhase phase_ = SumPhase::none;
};

}  // namespace quillory
