/*
 * Joins a LatticeSum step machine, run by a StepDriver, to a form. The driver's show callback
 * lights the triangle of the half being filled, and its done callback clears it. Every paint goes
 * through paint, which first collapses lines to one per 15-twip pixel row. Form_Load repaints the
 * background and every triangle in the base colour, and lit_ records the one marked triangle, so
 * light repaints only what changed. The static builders give the shared control designs that each
 * form lays out in its own rows.
 */
#include "grid/latticescreen.h"

#include "frames/platformdraws.h"
#include "grid/sumscreens.h"

namespace quillory {

using namespace ui;

namespace {
// The runtime's pixel: lines of one pixel row are drawn as one.
constexpr int twipsPerPixel = 15;
const char* comic = "Comic Sans MS";

}  // namespace

// table_ is a reference, so the SumTable given must outlive the screen. The box-list lambda copies
// unreachedDigit, so it does not depend on the Lattice argument after construction.
LatticeScreen::LatticeScreen(const char* name, const Lattice& lattice)
    : GoFrame(name, sumGo(lattice.best)), table_(lattice.table),
      driver_(stepHost(), LatticeSum(lattice.table),
             [unreached = lattice.unreachedDigit](std::vector<BoxId> boxes) {
                 // Every box a question reaches, and the digit box none reaches.
                 if (unreached) boxes.push_back({sumarrays::answer, *unreached});
                 // Every box in the list, the extra digit box included, is given the lattice base
                 // colour.
                 return sumBoxes(boxes, latticecolours::base);
             },
             {.show = [this](const LatticeView& v) { light(v.lit); }, .done = [this] { light(std::nullopt); }}) {}

// After onePerPixelRow every coordinate is a whole twip, so the int casts lose nothing.
void LatticeScreen::paint(const std::vector<PaintLine>& lines, unsigned colour) {
    for (const PaintLine& l : onePerPixelRow(lines, twipsPerPixel))
        drawLine(int(l.x1), int(l.y1), int(l.x2), int(l.y2), colour);
}

void LatticeScreen::markTriangle(const Triangle& t) {
    // sideDigits is the number of lattice rows, which triangleLines needs to place the row tops.
    paint(triangleLines(t, table_.sideDigits), latticecolours::mark);
}

void LatticeScreen::unmarkTriangle(const Triangle& t) {
    paint(triangleLines(t, table_.sideDigits), latticecolours::base);
}

// The old triangle is repainted before the new one is marked. The two halves of a cell meet on the
// diagonal, so this order lets the mark colour win on any pixel they share.
void LatticeScreen::light(const std::optional<Triangle>& now) {
    if (now == lit_) return;
    if (lit_) unmarkTriangle(*lit_);
    if (now) markTriangle(*now);
    lit_ = now;
}

// lit_ is cleared because the repaint below already returns every triangle to base. The background
// goes first so that the triangles paint over it.
void LatticeScreen::Form_Load() {
    GoFrame::Form_Load();
    lit_.reset();
    paint(backgroundLines(), latticecolours::background);
    for (int cell : LatticeSum::cells(table_)) {
        unmarkTriangle({cell, Half::tens});
        unmarkTriangle({cell, Half::units});
    }
}

// A new question is drawn from this form's table using the platform's draws.
void LatticeScreen::newquestion() { ask(drawOperands(table_, platformDraws())); }

void LatticeScreen::ask(const Operands& q) {
    driver_.ask(q, [this, &q] { c("questionbox").setCaption(questionText(q)); });
}

// Every box writes in black, also once closed: the pupil adds the digits kept in the halves.
ControlDesign LatticeScreen::head(int index, int left, int top, int height) {
    // A head is 1095 wide, one cell's width, and its default height of 1020 is one cell's height.
    return textBox("question").idx(index).at(left, top, 1095, height).back(sumcolours::head).fore(0x000000)
        .font(comic, 32.25).centred().disabled();
}
ControlDesign LatticeScreen::half(int index, int left, int top) {
    return textBox("answers").idx(index).at(left, top, 375, 570).back(latticecolours::base).fore(0x000000)
        .font(comic, 20.25).centred().disabled();
}
ControlDesign LatticeScreen::digitBox(int index, int left) {
    // Digit boxes sit at 4860 and carry boxes above them at 4500. Both lie inside the strip's span
    // of 4460 to 5840.
    return textBox("answerbox").idx(index).at(left, 4860, 975, 945).back(sumcolours::answer).fore(0x000000).font(comic, 32.25)
        .centred().disabled();
}
ControlDesign LatticeScreen::carryBox(int index, int left) {
    return textBox("answerbox").idx(index).at(left, 4500, 375, 345).back(sumcolours::answer).fore(0x000000).font(comic, 12)
        .centred().disabled();
}
// 1095 by 1020, the same box the triangle lines fill between a cell's edges and its diagonal.
ControlDesign LatticeScreen::cellOutline(const char* name, int left, int top) { return shape(name).at(left, top, 1095, 1020).clear(); }

ControlDesign LatticeScreen::strip(int left, int width) {
    return textBox("label1").at(left, 4460, width, 1380).back(0xFFFF80).font(comic, 27.75).centred().disabled();
}

// The corner "X" at 7080 stands just right of column 3, whose right edge is 7070.
std::vector<ControlDesign> LatticeScreen::headings(int top, int cornerTop) {
    return {
        label("questionbox").at(3600, top, 4575, 975).back(0xC0FFC0).font(comic, 27.75).bordered().centred(),
        label("Questions").idx(1).text("Question").at(960, top, 2655, 975).back(0x00FF00).font(comic, 26.25).bordered()
            .centred(),
        label("Questions").idx(0).text("X").at(7080, cornerTop, 1095, 1020).back(sysWindow).fore(sysWindowText)
            .font(comic, 32.25).centred(),
    };
}

// Shape1 covers 240 to 9255 across and 120 to 6015 down, so the background lines, 260 to 9240 and
// 140 to 6000, fall just inside its 2-wide outline.
FormDesign LatticeScreen::latticeDesign(std::vector<ControlDesign> rows) const {
    return formDesign("Grid multiplication").at(1230, 1125).client(11880, 8490).back(0xFF8080)
        .font(ui::font("MS Sans Serif", 8.25, bold))
        .with({shape("Shape1").at(240, 120, 9015, 5895).outline(0x000000, 2).clear()})
        .with(std::move(rows))
        .with({
            label("Questions").idx(2).text("Answer").at(6960, 4460, 2055, 1380).back(0xC0C000).font(comic, 26.25)
                .bordered().centred(),
            label("text17").at(240, 6120, 11655, 975).back(0xC0FFFF).font(comic, 30, bold).bordered().centred(),
            button("Command1").text("START").at(9480, 720, 2175, 855).font(comic, 20.25, bold).disabled(),
            button("Command13").text("EXIT").at(9480, 2640, 2175, 855).font(comic, 20.25, bold),
            button("Command10").text("NEXT").at(9480, 4440, 2160, 855).font(comic, 21.75, bold).hidden(),
            timer("Timer1").every(1000).disabled(),
        })
        .with(scoreRow(7200, 1215, 840));
}

}  // namespace quillory
