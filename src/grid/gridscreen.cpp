/*
 * Builds the grid screen around a StepDriver running GridSum on the form's table. START and NEXT
 * draw operands and ask them, and the driver shows each step and marks each key. Once the answer
 * is right, the done hook empties every box and the question line. gridDesign lays out the head
 * and cell arrays from the same indexes GridSum gives the table, so the form has the boxes the
 * machine names.
 */
#include "grid/gridscreen.h"

#include "frames/platformdraws.h"
#include "grid/sumscreens.h"

namespace quillory {

using namespace ui;

// table_ is declared before driver_ and so is set first; the done hook reads driver_ only when a
// question ends, long after construction.
GridScreen::GridScreen(const char* name, CellValue Module1Cells::*best, const SumTable& table)
    : GoFrame(name, sumGo(best)), table_(table),
      driver_(stepHost(), GridSum(table), [](const std::vector<BoxId>& boxes) { return sumBoxes(boxes, cellColour); },
             {.done =
                  [this] {
                      // Every box emptied with the question.
                      driver_.boxes().clear(*this);
                      c("questionbox").setCaption(QString());
                  }}) {}

void GridScreen::newquestion() { ask(drawOperands(table_, platformDraws())); }

void GridScreen::ask(const Operands& q) {
    // The setting-out lambda holds q by reference; it runs only inside driver_.ask, while q still
    // lives.
    driver_.ask(q, [this, &q] { c("questionbox").setCaption(questionText(q)); });
}

FormDesign GridScreen::gridDesign(int left, int top, const Layout& g) const {
    const char* comic = "Comic Sans MS";
    auto cellAt = [&](ControlDesign row, int column, int line) {
        return row.at(g.left + column * g.pitchX, g.top + line * g.pitchY, g.width, g.height).centred();
    };
    FormDesign d = formDesign("Grid multiplication").at(left, top).client(11880, 8490).back(0xFF8080)
        .font(ui::font("MS Sans Serif", 8.25, bold)).with({
            shape("Shape1").at(1080, 360, 7815, 5175).fill(0xFF80FF),
            label("questionbox").at(3240, 720, 4575, 975).back(0xC0FFC0).font(comic, 27.75).bordered().centred(),
            label("Questions").idx(1).text("Q").at(2040, 720, 1215, 975).back(0x00FF00).font(comic, 26.25).bordered().centred(),
            cellAt(label("Questions").idx(0).text("X"), 0, 0).back(0x0000FF).font(comic, g.cornerFont).bordered(),
        });
    // Black text also once a box is closed: the pupil reads the accepted heads and cells to work the rest.
    for (int i : GridSum::headIndexes(table_))
        d.add(cellAt(textBox("question").idx(i), i % 10, i / 10).back(sumcolours::head).fore(0x000000).font(comic, g.headFont)
                  .disabled());
    for (int i : GridSum::cellIndexes(table_))
        d.add(cellAt(textBox("answers").idx(i), i % 10, i / 10).back(cellColour).fore(0x000000).font(comic, g.cellFont)
                  .disabled());
    // START and the timer start disabled and NEXT hidden; the answer box, like every head and
    // cell, is disabled in the design.
    return d.with({
        label("Questions").idx(2).text("A").at(2160, 4200, 1215, 975).back(0xC0C000).font(comic, 26.25).bordered().centred(),
        textBox("answerbox").at(3360, 4200, 4455, 975).back(sumcolours::answer).fore(0x000000).font(comic, 27.75).centred().disabled(),
        label("text17").at(240, 5760, 11655, 975).back(0xC0FFFF).font(comic, 30, bold).bordered().centred(),
        button("Command1").text("START").at(9480, 720, 2175, 855).font(comic, 20.25, bold).disabled(),
        button("Command13").text("EXIT").at(9480, 2640, 2175, 855).font(comic, 20.25, bold),
        button("Command10").text("NEXT").at(9480, 4440, 2160, 855).font(comic, 21.75, bold).hidden(),
        timer("Timer1").every(1000).disabled(),
    }).with(scoreRow(6960, 1215, 840));
}

}  // namespace quillory
