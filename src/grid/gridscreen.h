#pragma once
// The grid forms: the question set out in place values in the head boxes,
// every cell the product of its heads, then the answer; all boxes emptied once
// the question is done. A form gives its table and where its grid stands.

#include "grid/gridsum.h"
#include "grid/sumscreen.h"

namespace quillory {

class GridScreen : public SumScreen {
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

    void questiondone() override;

protected:
    GridScreen(const char* name, CellValue Module1Cells::*best, const SumTable& table);

    // The screen every grid form shares, with its own grid.
    ui::FormDesign gridDesign(int left, int top, const Layout& grid) const;

    std::unique_ptr<SumEngine> engineFor(const Operands& q) const override;
    std::vector<SumBox> boxes() const override;
};

}  // namespace quillory
