/*
 * Lays out the four lattice forms. Each constructor gives the form's best-time cell and table, and
 * the two-row forms also an unreachedDigit. Each design joins shared pieces with its own. Heads
 * stand 1080 apart, and each cell holds two half boxes, the second 540 right of and lower than the
 * first. Below the lattice a strip holds digit boxes with carry boxes between them.
 */
#include "grid/latticeforms.h"

namespace quillory {

using namespace ui;
using M = Module1Cells;

namespace {

// One row of cells below heads at 1920: the two-digit number's tens and units columns.
std::vector<ControlDesign> oneRowOfTwo() {
    // Heads 2 and 3 stand 1080 apart, with side head 20 at the right; halves 2 and 3 sit under
    // head 2, and halves 4 and 5 under head 3.
    return {
        LatticeScreen::head(2, 4920, 1920), LatticeScreen::head(3, 6000, 1920), LatticeScreen::head(20, 7080, 2925),
        LatticeScreen::half(2, 5010, 2955), LatticeScreen::half(3, 5550, 3360),
        LatticeScreen::half(4, 6090, 2955), LatticeScreen::half(5, 6630, 3360),
        LatticeScreen::cellOutline("Shape3", 4920, 2925), LatticeScreen::cellOutline("Shape4", 6000, 2925),
        line("Line2").from(6000, 2925, 4920, 3930), line("Line1").from(7080, 2925, 6000, 3930),
    };
}

// Two rows of cells below heads at 1320, the side number's tens at the right of row 1.
std::vector<ControlDesign> twoRowsOfTwo() {
    // Side heads 10 and 20 stand down the right, head 20 taller at 1040; halves 8 to 11 repeat
    // halves 2 to 5 in the second row.
    return {
        LatticeScreen::head(2, 4920, 1320), LatticeScreen::head(3, 6000, 1320),
        LatticeScreen::head(10, 7080, 2325), LatticeScreen::head(20, 7080, 3315, 1040),
        LatticeScreen::half(2, 5010, 2350), LatticeScreen::half(3, 5550, 2760),
        LatticeScreen::half(4, 6090, 2350), LatticeScreen::half(5, 6630, 2760),
        LatticeScreen::half(8, 5010, 3340), LatticeScreen::half(9, 5550, 3770),
        LatticeScreen::half(10, 6090, 3340), LatticeScreen::half(11, 6630, 3770),
        line("Line1").from(7080, 2325, 4920, 4325), line("Line4").from(6000, 4315, 7080, 3315),
    };
}

// Concatenates the parts in the order given, which is the order the design receives its controls.
std::vector<ControlDesign> joined(std::initializer_list<std::vector<ControlDesign>> parts) {
    std::vector<ControlDesign> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

italian21::italian21() : LatticeScreen(formName, {.best = &M::best2x1, .table = tables::italian21}) {}

FormDesign italian21::design() const {
    // Digit boxes 0, 2 and 4 stand 960 apart leftward from 5640, with carry box 3 between digits 2
    // and 4.
    return latticeDesign(joined({
        headings(360, 1920),
        oneRowOfTwo(),
        {strip(2280, 4695), digitBox(4, 3720), carryBox(3, 4560), digitBox(2, 4680), digitBox(0, 5640)},
    }));
}

italian31::italian31() : LatticeScreen(formName, {.best = &M::best3x1, .table = tables::italian31}) {}

FormDesign italian31::design() const {
    // Adds head 1, 1080 left of head 2, with its halves 0 and 1, and further left digit box 6 with
    // carry box 5.
    return latticeDesign(joined({
        headings(360, 1920),
        oneRowOfTwo(),
        {head(1, 3840, 1920), half(0, 3930, 2955), half(1, 4470, 3360),
         cellOutline("Shape2", 3840, 2925), line("Line3").from(3840, 3920, 4960, 2880)},
        {strip(2280, 4695), digitBox(6, 2760), carryBox(5, 3480), digitBox(4, 3720), carryBox(3, 4560),
         digitBox(2, 4680), digitBox(0, 5640)},
    }));
}

// unreachedDigit is 8, the number of the leftmost digit box in this design.
italian22::italian22()
    : LatticeScreen(formName, {.best = &M::best2x2, .table = tables::italian22, .unreachedDigit = 8}) {}

FormDesign italian22::design() const {
    // With two rows, the headings and heads sit at 1320, 600 higher than on the one-row forms.
    return latticeDesign(joined({
        headings(240, 1320),
        twoRowsOfTwo(),
        {cellOutline("Shape5", 4920, 2325), cellOutline("Shape4", 6000, 2325), cellOutline("Shape6", 4920, 3330),
         cellOutline("Shape7", 6000, 3330), line("Line2").from(6000, 2325, 4920, 3330)},
        {strip(1680, 5295), digitBox(8, 1800), digitBox(6, 2760), carryBox(5, 3480), digitBox(4, 3720),
         carryBox(3, 4560), digitBox(2, 4680), digitBox(0, 5640)},
    }));
}

// unreachedDigit is 9, the number of the leftmost digit box in this design.
italian32::italian32()
    : LatticeScreen(formName, {.best = &M::best3x2, .table = tables::italian32, .unreachedDigit = 9}) {}

FormDesign italian32::design() const {
    // Halves 0 and 1 fill row 1 under head 1, and halves 6 and 7 fill row 2.
    return latticeDesign(joined({
        headings(240, 1320),
        twoRowsOfTwo(),
        {head(1, 3840, 1320), half(0, 3930, 2350), half(1, 4470, 2760), half(6, 3930, 3340), half(7, 4470, 3770)},
        // The cell in row 1 under the tens head has no rectangle of its own.
        {cellOutline("Shape2", 3840, 2325), cellOutline("Shape4", 6000, 2325), cellOutline("Shape5", 3840, 3330),
         cellOutline("Shape6", 4920, 3330), cellOutline("Shape7", 6000, 3330),
         line("Line2").from(6000, 2325, 3840, 4325), line("Line3").from(3840, 3320, 4960, 2280)},
        {strip(480, 6495), digitBox(9, 840), digitBox(8, 1800), carryBox(7, 2520), digitBox(6, 2760),
         carryBox(5, 3480), digitBox(4, 3720), carryBox(3, 4560), digitBox(2, 4680), digitBox(0, 5640)},
    }));
}

}  // namespace quillory
