#pragma once
// The lattice forms: the question set out one digit a head, the lattice
// filled half by half with the triangle of the half to fill painted yellow on
// the form's background, then the diagonals added with their carries. The
// digits stay in their boxes until the next question empties them.

#include "grid/latticepaint.h"
#include "grid/latticesum.h"
#include "grid/sumscreen.h"

#include <optional>

namespace quillory {

class LatticeScreen : public SumScreen {
public:
    void questiondone() override { praiseAndScore(); }

    // The painters of one triangle: in the mark colour, or back in the base colour.
    void markTriangle(const Triangle& t);
    void unmarkTriangle(const Triangle& t);

    // Rows of the form's own table.
    static ui::ControlDesign head(int index, int left, int top, int height = 1020);
    static ui::ControlDesign half(int index, int left, int top);
    static ui::ControlDesign digitBox(int index, int left);
    static ui::ControlDesign carryBox(int index, int left);
    static ui::ControlDesign cellOutline(const char* name, int left, int top);
    // The heading row: the question line and its label, at `top`; the corner "X" at `cornerTop`.
    static std::vector<ui::ControlDesign> headings(int top, int cornerTop);
    // The strip behind the answer row.
    static ui::ControlDesign strip(int left, int width);

protected:
    // `furtherBox`: a digit box of the answer row that no question reaches (-1: none).
    LatticeScreen(const char* name, CellValue Module1Cells::*best, const SumTable& table, int furtherBox);

    // The screen every lattice form shares, around the form's own rows.
    ui::FormDesign latticeDesign(std::vector<ui::ControlDesign> rows) const;
    // The background, then both triangles of every cell in the base colour.
    void Form_Load() override;
    void startingQuestion() override;
    void boxesMoved() override;
    std::unique_ptr<SumEngine> engineFor(const Operands& q) const override;
    std::vector<SumBox> boxes() const override;

private:
    void paint(const std::vector<PaintLine>& lines, unsigned colour);

    int furtherBox_;
    std::optional<Triangle> lit_;  // the triangle painted in the mark colour
};

}  // namespace quillory
