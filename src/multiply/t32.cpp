/*
 * Lays out the three-digit by two-digit long multiplication screen, a LongForm with the
 * ThreeDigits multiplicand whose Next follows the WhileScoreBelowGo rule and whose best score goes
 * to best3x2. Its design puts the five question digits over three rows of answer boxes and places
 * each carry by the column it goes into. Columns are 960 twips apart; the rows are too, except the
 * 1080 between the multiplier and the first partial product.
 */
#include "multiply/t32.h"

#include "multiply/mulscreen.h"

namespace quillory {

using namespace ui;
using namespace mulscreen;

t32::t32()
    : LongForm(formName,
               {.menu = "mulmenu", .best = &Module1Cells::best3x2, .nextRule = NextRule::WhileScoreBelowGo,
                .nextTakesFocus = true},
               Multiplicand::ThreeDigits) {}

FormDesign t32::design() const {
    // Columns: ten thousands 2400, thousands 3360, hundreds 4320, tens 5280, units 6240.
    // Rows: multiplicand 480, multiplier 1440, first partial product 2520,
    // second 3480, sum 4560. A carry box sits in the top right corner of the
    // digit box of the column it goes into. The tab indices follow the boxes' tab order.
    auto digit = [](const char* name, int left, int top) {
        return digitLabel(name, left, top, {.side = 975, .points = 32.25});
    };
    auto box = [](const char* name, int left, int top, int tab) {
        return digitBox(name, left, top, {.side = 975, .points = 32.25, .bold = true}, tab);
    };
    auto carry = [](const char* name, int column, int top, int tab) {
        // Adding 600 puts the 375-twip carry flush with the right edge of that column's 975-twip
        // box: 4320 + 600 + 375 = 5295 = 4320 + 975.
        return carryBox(name, column + 600, top, {.side = 375, .points = 12}, tab);
    };
    // Line2 and Line3 cross as the times sign; Line1 at 2460 rules just above the first partial
    // product at 2520, and Line4 at 4500 just above the sum at 4560. The first row's tens carry
    // Text15 comes right after its units, tens and hundreds; Text28 to Text31, which t22 lacks,
    // take tabs 17 to 20 after the sum's boxes; and the buttons take 21 to 23, Next first.
    return screen().font(font("MS Sans Serif", 9.75, bold)).with({
        shape("Shape1").at(1320, 360, 6975, 5655).fill(lightPink).outline(0x000000, 2),
        line("Line2").from(4440, 1680, 4920, 2160).outline(0x000000, 12),
        line("Line3").from(4920, 1680, 4440, 2160).outline(0x000000, 12),
        line("Line1").from(3240, 2460, 7200, 2460).outline(0x000000, 8),
        line("Line4").from(2400, 4500, 7200, 4500).outline(0x000000, 8),
        digit("text27", 4320, 480), digit("text3", 5280, 480), digit("Text5", 6240, 480),
        digit("text26", 5280, 1440), digit("text2", 6240, 1440),
        box("Text28", 3360, 2520, 17), box("Text13", 4320, 2520, 2), box("Text12", 5280, 2520, 1),
        box("Text11", 6240, 2520, 0), carry("Text30", 4320, 2520, 19), carry("Text15", 5280, 2520, 3),
        box("Text29", 2400, 3480, 18), box("Text14", 3360, 3480, 7), box("text1", 4320, 3480, 4),
        box("text4", 5280, 3480, 5), box("text10", 6240, 3480, 6), carry("Text31", 3360, 3480, 20),
        carry("Text16", 4320, 3480, 8),
        box("Text22", 2400, 4560, 13), box("Text21", 3360, 4560, 12), box("text18", 4320, 4560, 9),
        box("text19", 5280, 4560, 10), box("text20", 6240, 4560, 11), carry("Text23", 2400, 4560, 14),
        carry("Text25", 3360, 4560, 16), carry("Text24", 4320, 4560, 15),
    })
        .with(buttons({.left = 9360, .startTop = 480, .exitTop = 2520, .nextTop = 4440,
                      .startTab = 23, .exitTab = 22, .nextTab = 21}))
        .with(promptAndClock(240, 6240))
        .with(scoreRow(7440, 1215, 840));
}

}  // namespace quillory
