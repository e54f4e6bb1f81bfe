#pragma once
// The grid method worked box by box: the question set out in place values
// (tens as a multiple of ten, then units) along the top and down the side, each
// cell the product of its two heads as typed, then the product itself.

#include "grid/setout.h"
#include "grid/sumtables.h"

#include <vector>

namespace quillory {

class GridSum final : public SumEngine {
public:
    GridSum(const SumTable& table, const Operands& q);

    // The boxes of a form of this table: head boxes along the top (1, 2, 3)
    // then down the side (10, 20); cells row by row, cell i under head i mod 10
    // and beside head i - i mod 10; the answer box.
    static std::vector<int> headIndexes(const SumTable& table);
    static std::vector<int> cellIndexes(const SumTable& table);

    SumPhase phase() const override { return phase_; }
    // The box to fill; the answer box once the cells are done.
    SumBox current() const override;
    // Marks the box to fill.
    SumMark enter(double value) override;

    // What cell i takes: the product of its two heads as the pupil typed them.
    double cellWanted(int index) const;

private:
    Operands q_;
    SetOut setOut_;
    std::vector<int> cells_;
    std::size_t cell_ = 0;
    SumPhase phase_ = SumPhase::setOut;
};

}  // namespace quillory
