/*
 * Sets out the partial-sums addition screen on PartialFrame with the Sums method. The columns
 * table names each column's three digit labels from top to bottom, hundreds column first, matching
 * the rows in the design. ask keeps the question, shows its digits and gives the driver the boxes
 * that partialSumBoxes builds from it.
 */
#include "column/ADD333b.h"

#include "column/columnscreen.h"
#include "frames/platformdraws.h"

namespace quillory {

using namespace ui;

ADD333b::ADD333b()
    : PartialFrame(formName, {.menu = "addmenu", .best = &Module1Cells::bestadd333, .nextTakesFocus = true},
                   {.method = PartialMethod::Kind::Sums,
                    .columns = {{{"text20", "text1", "text10"},
                                 {"text19", "text3", "text4"},
                                 {"text18", "Text5", "text2"}}}}) {}

// The three partial-sum rows have four, three and two boxes because three hundreds digits of 9
// make 2700, three tens digits make 270 and three units digits make 27; the four total boxes hold
// up to 2997.
FormDesign ADD333b::design() const {
    // Columns: thousands 3600, hundreds 4440, tens 5280, units 6120.
    return screen("Adding practice", {
        shape("Shape1").at(1320, 80, 6735, 6105).fill(pink),
        digit("text20", 4440, 120), digit("text19", 5280, 120), digit("text18", 6120, 120),
        digit("text1", 4440, 960), digit("text3", 5280, 960), digit("Text5", 6120, 960),
        digit("text10", 4440, 1800), digit("text4", 5280, 1800), digit("text2", 6120, 1800),
        line("Line3").from(3240, 1080, 3240, 2040).outline(0x000000, 10),
        line("Line2").from(2760, 1560, 3720, 1560).outline(0x000000, 10),
        line("Line1").from(2160, 2650, 7200, 2650).outline(0x000000, 3),
        box("answers", 0, 3600, 2685), box("answers", 1, 4440, 2685), box("answers", 2, 5280, 2680),
        box("answers", 3, 6120, 2680),
        box("answers", 4, 4440, 3480), box("answers", 5, 5280, 3480), box("answers", 6, 6120, 3480),
        box("answers", 7, 5280, 4275), box("answers", 8, 6120, 4275),
        line("Line4").from(2160, 5160, 7200, 5160).outline(0x000000, 3),
        box("answerbox", 0, 3600, 5320), box("answerbox", 1, 4440, 5280), box("answerbox", 2, 5280, 5320),
        box("answerbox", 3, 6120, 5320),
    });
}

void ADD333b::newquestion() { ask(drawThreeNumbers(platformDraws())); }

void ADD333b::ask(const ThreeNumbers& q) {
    // q_ is stored first so that question() and partialSumBoxes read the same question.
    q_ = q;
    showDigits(*this, q_);
    driver_.ask(partialSumBoxes(q_));
}

}  // namespace quillory
