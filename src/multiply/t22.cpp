/*
 * Lays out the two-digit by two-digit long multiplication screen as a LongForm with the TwoDigits
 * multiplicand, keeping its best score in best2x2. Its design stacks three rows of answer boxes
 * under the question, the first partial product at top 2280, the second at 3240 and the sum at
 * 4320, in columns 960 twips apart. Small carry boxes lie over the digit boxes of the columns they
 * carry into.
 */
#include "multiply/t22.h"

#include "multiply/mulscreen.h"

namespace quillory {

using namespace ui;
using namespace mulscreen;

t22::t22()
    : LongForm(formName, {.menu = "mulmenu", .best = &Module1Cells::best2x2, .nextTakesFocus = true},
               Multiplicand::TwoDigits) {}

FormDesign t22::design() const {
    // Columns: thousands 3480, hundreds 4440, tens 5400, units 6360; a carry box
    // sits in the top right corner of the digit box of the column it goes into.
    auto digit = [](const char* name, int left, int top) {
        // Question digits are plain and answer digits bold, at the same size.
        return digitLabel(name, left, top, {.side = 975, .points = 32.25});
    };
    auto box = [](const char* name, int left, int top, int tab) {
        return digitBox(name, left, top, {.side = 975, .points = 32.25, .bold = true}, tab);
    };
    auto carry = [](const char* name, int left, int top, int tab) {
        // Text15 at 6000 ends at 6375, the right edge of the tens box (5400 + 975); Text16 and
        // Text24 at 5040 end at the hundreds box's edge (4440 + 975).
        return carryBox(name, left, top, {.side = 375, .points = 14.25}, tab);
    };
    // Line2 and Line3 cross to draw the times sign, Line1 rules under the question and Line4 above
    // the sum. Tab indices follow the working: the first row from the units with its carry, then
    // the second row, then the sum, with Next 15, Start 16 and Exit 17 after the boxes.
    return screen().font(font("MS Sans Serif", 9.75, bold)).with({
        shape("Shape1").at(1440, 120, 6975, 5655).fill(lightPink).outline(0x000000, 2),
        line("Line2").from(4440, 1320, 5040, 1920).outline(0x000000, 12),
        line("Line3").from(5040, 1320, 4440, 1920).outline(0x000000, 12),
        line("Line1").from(3360, 2220, 7320, 2220).outline(0x000000, 8),
        line("Line4").from(2520, 4260, 7320, 4260).outline(0x000000, 8),
        digit("text3", 5400, 240), digit("Text5", 6360, 240), digit("text26", 5400, 1200), digit("text2", 6360, 1200),
        box("Text11", 6360, 2280, 0), box("Text12", 5400, 2280, 2), box("Text13", 4440, 2280, 3),
        box("text10", 6360, 3240, 4), box("text4", 5400, 3240, 5), box("text1", 4440, 3240, 7),
        box("Text14", 3480, 3240, 8),
        box("text20", 6360, 4320, 9), box("text19", 5400, 4320, 10), box("text18", 4440, 4320, 12),
        box("Text21", 3480, 4320, 14),
        // The carries lie over the digit boxes they sit in, so they come after them.
        carry("Text15", 6000, 2280, 1), carry("Text16", 5040, 3240, 6), carry("Text24", 5040, 4320, 11),
        carry("Text25", 4080, 4320, 13),
    })
        .with(buttons({.left = 9360, .startTop = 240, .exitTop = 2280, .nextTop = 4200,
                      .startTab = 16, .exitTab = 17, .nextTab = 15}))
        .with(promptAndClock(240, 6000))
        .with(scoreRow(7200, 1215, 840));
}

}  // namespace quillory
