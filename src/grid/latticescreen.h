#pragma once
// The lattice forms: the question set out one digit a head, the lattice
// filled half by half with the triangle of the half to fill painted yellow on
// the form's background, then the diagonals added with their carries. The
// digits stay in their boxes until the next question empties them. Every step
// comes from LatticeSum; a form gives its table and its rows.

#include "frames/goframe.h"
#include "frames/stepdriver.h"
#include "grid/latticepaint.h"
#include "grid/latticesum.h"

#include <optional>

namespace quillory {

class LatticeScreen : public GoFrame {
public:
    // What sets one lattice form apart besides its rows.
    struct Lattice {
        CellValue Module1Cells::*best;
        const SumTable& table;
        // A digit box of the answer row that no question reaches: emptied with the rest.
        std::optional<int> unreachedDigit = std::nullopt;
    };

    // Sets out `q` as the question being asked: what START and NEXT do once
    // they have drawn it, and what tests call to set their own.
    void ask(const Operands& q);
    const SumTable& table() const { return table_; }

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

    const LatticeSum& machine() const { return driver_.machine(); }
    // The answer boxes as the screen shows them: each one's idle and lit colour.
    const StepBoxes& stepBoxes() const { return driver_.boxes(); }

protected:
    LatticeScreen(const char* name, const Lattice& lattice);

    // The screen every lattice form shares, around the form's own rows.
    ui::FormDesign latticeDesign(std::vector<ui::ControlDesign> rows) const;

    // The background, then both triangles of every cell in the base colour.
    void Form_Load() override;
    void newquestion() override;

private:
    void paint(const std::vector<PaintLine>& lines, unsigned colour);
    // Paints `now` in the mark colour and the triangle lit before in the base colour.
    void light(const std::optional<Triangle>& now);

    const SumTable& table_;
    StepDriver<LatticeSum> driver_;
    std::optional<Triangle> lit_;  // the triangle painted in the mark colour
};

}  // namespace quillory
