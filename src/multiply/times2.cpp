/*
 * Lays out the screen for short multiplication of a two-digit number by one digit. It has a panel,
 * two crossed lines forming the times sign, and the two multiplicand digits over a multiplier
 * digit in the units column. Below these are a rule, three product boxes and a carry box, followed
 * by the shared buttons, prompt, clock and score row.
 */
#include "multiply/times2.h"

#include "multiply/mulscreen.h"

namespace quillory {

using namespace ui;
using namespace mulscreen;

// Links this screen to the best2x1 record cell and to the multiplication menu.
times2::times2()
    : ShortForm(formName, {.menu = "mulmenu", .best = &Module1Cells::best2x1, .nextTakesFocus = true},
                Multiplicand::TwoDigits) {}

FormDesign times2::design() const {
    // Columns: hundreds 2880, tens 4440, units 6000.
    constexpr Face digits{.side = 1575, .points = 56.25, .bold = true};
    auto digit = [&](const char* name, int left, int top) { return digitLabel(name, left, top, digits); };
    // Every product box sits at top 3840, just under the rule at 3795. Tab indexes 0, 1 and 2 run
    // from the units box leftwards to the hundreds box.
    auto product = [&](const char* name, int left, int tab) { return digitBox(name, left, 3840, digits, tab); };
    return screen().with({
        shape("Shape1").at(1320, 240, 6975, 5655).fill(lightPink).outline(0x000000, 2),
        line("Line2").from(3120, 2520, 4080, 3480).outline(0x000000, 20),
        line("Line3").from(4080, 2520, 3120, 3480).outline(0x000000, 20),
        line("Line1").from(2880, 3795, 7560, 3795).outline(0x000000, 8),
        digit("text3", 4440, 600), digit("Text5", 6000, 600), digit("text2", 6000, 2160),
        product("Text13", 2880, 2), product("Text12", 4440, 1), product("Text11", 6000, 0),
        // The carry into the tens sits in the top right corner of the tens box.
        carryBox("Text15", 5520, 3840, {.side = 495, .points = 15.75}, 3),
    })
        .with(buttons({.left = 9240, .startTop = 480, .exitTop = 2520, .nextTop = 4560,
                      .startTab = 4, .exitTab = 5, .nextTab = 6}))
        .with(promptAndClock(120, 6120))
        .with(scoreRow(7320, 1215));
}

}  // namespace quillory
