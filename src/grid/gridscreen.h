#pragma once
// The grid forms: the question set out in place values in the head boxes,
// every cell the product of its heads, then the answer; all boxes emptied once
// the question is done. Every step comes from GridSum; a form gives its table
// and where its grid stands.

#include "frames/goframe.h"
#include "frames/stepdriver.h"
#include "grid/gridsum.h"

namespace quillory {

class GridScreen : public GoFrame {
public:
    static constexpr ui::Colour cellColour = 0x80FFFF;

    // Where the grid stands: the corner label `Questions`(0) at (left, top),
    // heads and cells at the given pitch, each box of the given size.
    struct Layout {
        int left, top;
        int pitchX, pitchY;
        int width, height;
        double headFont, cellFont, cornerFont;
    };

    // Sets out `q` as the question being asked: what START and NEXT do once
    // they have drawn it, and what tests call to set their own.
    void ask(const Operands& q);
    const SumTable& table() const { return table_; }

    const GridSum& machine() const { return driver_.machine(); }
    // The answer boxes as the screen shows them: each one's idle and lit colour.
    const StepBoxes& stepBoxes() const { return driver_.boxes(); }

protected:
    GridScreen(const char* name, CellValue Module1Cells::*best, const SumTable& table);

    // The screen every grid form shares, with its own grid, the form at (left, top).
    ui::FormDesign gridDesign(int left, int top, const Layout& grid) const;

    void newquestion() override;

private:
    const SumTable& table_;
    StepDriver<GridSum> driver_;
};

}  // namespace quillory
