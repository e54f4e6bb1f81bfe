/*
 * Lays out the three-digit by one-digit short multiplication screen, a ShortForm with the
 * ThreeDigits multiplicand that keeps its best score in best3x1. The design uses one large Face
 * for the question labels and the product row at top 3720, with the two carries as small boxes on
 * that same row.
 */
#include "multiply/times.h"

#include "multiply/mulscreen.h"

namespace quillory {

using namespace ui;
using namespace mulscreen;

times::times()
    : ShortForm(formName, {.menu = "mulmenu", .best = &Module1Cells::best3x1, .nextTakesFocus = true},
                Multiplicand::ThreeDigits) {}

FormDesign times::design() const {
    // Columns: thousands 1920, hundreds 3360, tens 4920, units 6480.
    constexpr Face digits{.side = 1575, .points = 56.25};
    // Labels and product boxes share one Face, so the answer's digits match the question's in
    // size.
    auto digit = [&](const char* name, int left, int top) { return digitLabel(name, left, top, digits); };
    auto product = [&](const char* name, int left, int tab) { return digitBox(name, left, 3720, digits, tab); };
    auto carry = [](const char* name, int left, int tab) {
        // Text15 at 6000 ends at 6495, the tens box's right edge (4920 + 1575), and Text16 at 4440
        // ends at 4935, the hundreds box's edge (3360 + 1575).
        return carryBox(name, left, 3720, {.side = 495, .points = 15.75}, tab);
    };
    // Product boxes take tabs 0 to 3 from the units leftwards, the carries 4 and 5, and the
    // buttons 6 to 8 with Next first.
    return screen().with({
        shape("Shape1").at(1320, 120, 6975, 5655).fill(lightPink).outline(0x000000, 2),
        line("Line2").from(2040, 2400, 3000, 3360).outline(0x000000, 20),
        line("Line3").from(3000, 2400, 2040, 3360).outline(0x000000, 20),
        line("Line1").from(1680, 3675, 8040, 3675).outline(0x000000, 8),
        digit("text1", 3360, 480), digit("text3", 4920, 480), digit("Text5", 6480, 480), digit("text2", 6480, 2040),
        product("Text14", 1920, 3), product("Text13", 3360, 2), product("Text12", 4920, 1), product("Text11", 6480, 0),
        // A carry sits in the top right corner of the box of the column it goes into.
        carry("Text16", 4440, 5), carry("Text15", 6000, 4),
    })
        .with(buttons({.left = 9240, .startTop = 480, .exitTop = 2520, .nextTop = 4560,
                      .startTab = 8, .exitTab = 7, .nextTab = 6}))
        .with(promptAndClock(120, 6120))
        .with(scoreRow(7320, 1215));
}

}  // namespace quillory
