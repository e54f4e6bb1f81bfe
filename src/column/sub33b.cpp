/*
 * Sets out the partial-differences subtraction form. The constructor hands PartialFrame the menu,
 * the best cell and the digit-box pairs of each column. design lays out the screen, and
 * newquestion draws a question and passes it to ask. ask shows the digits and gives the driver the
 * answer boxes for that question.
 */
#include "column/sub33b.h"

#include "column/columnscreen.h"
#include "frames/platformdraws.h"

namespace quillory {

using namespace ui;

// The pairs run hundreds, tens, units. Each pairs a top-row digit box with the box below it, at x
// 4320, 5160 and 6000 in design.
sub33b::sub33b()
    : PartialFrame(formName, {.menu = "submenu", .best = &Module1Cells::bestsub33, .nextTakesFocus = true},
                   {.method = PartialMethod::Kind::Differences,
                    .columns = {{{"text1", "text10"}, {"text3", "text4"}, {"Text5", "text2"}}}}) {}

// The three visible answer rows, at y 2205, 3000 and 3795, hold three, two and one boxes, all
// ending in the units column.
FormDesign sub33b::design() const {
    // Columns: hundreds 4320, tens 5160, units 6000.
    return screen("Subtraction practice", {
        shape("Shape1").at(1200, 120, 6735, 5865).fill(pink),
        digit("text1", 4320, 480), digit("text3", 5160, 480), digit("Text5", 6000, 480),
        digit("text10", 4320, 1320), digit("text4", 5160, 1320), digit("text2", 6000, 1320),
        line("Line2").from(2640, 1320, 3600, 1320).outline(0x000000, 10),
        line("Line1").from(2520, 2160, 7080, 2160).outline(0x000000, 3),
        box("answers", 1, 4320, 2205), box("answers", 2, 5160, 2205), box("answers", 3, 6000, 2205),
        box("answers", 5, 5160, 3000), box("answers", 6, 6000, 3000),
        box("answers", 8, 6000, 3795),
        // Never used: no row has a place left of its own column.
        box("answers", 0, 3240, 3750).hidden(), box("answers", 4, 2400, 2955).hidden(),
        box("answers", 7, 1560, 2160).hidden(),
        line("Line4").from(2520, 4650, 7080, 4650).outline(0x000000, 3),
        box("answerbox", 0, 4320, 4700), box("answerbox", 1, 5160, 4700), box("answerbox", 2, 6000, 4700),
    });
}

void sub33b::newquestion() { ask(drawPartialDifference(platformDraws())); }

void sub33b::ask(const TwoNumbers& q) {
    // Stored before anything is shown, so question() and the boxes below both read this question.
    q_ = q;
    showDigits(*this, q_, "text1", "text3");
    // The driver is handed its boxes last, after the digits are on screen.
    driver_.ask(partialDifferenceBoxes(q_));
}

}  // namespace quillory
