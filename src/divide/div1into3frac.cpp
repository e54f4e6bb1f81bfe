/*
 * Lays out the fraction form: the shared bus-stop screen with a numerator box over a denominator
 * box right of the quotient, split by the bar named as this form's mark.
 */
#include "divide/div1into3frac.h"

namespace quillory {

using namespace ui;

div1into3frac::div1into3frac()
    : DivisionFrame(formName, &Module1Cells::bestlongdiv3, {Finish::Fraction, drawWholeDivision, "Line2", BestTimeOn::Activate}) {}

FormDesign div1into3frac::design() const {
    // Both fraction boxes start hidden and closed, with the same left and size; only their tops
    // differ.
    const auto fractionBox = [](const char* name, int top) {
        return textBox(name).at(6960, top, 735, 810).back(lightPink).fore(0x000000).font("Comic Sans MS", 27.75, bold)
            .centred().hidden().disabled();
    };
    // Line2 runs at 1920, between the numerator box ending at 1875 and the denominator box
    // starting at 1965.
    return screen({.clientWidth = 11880, .clientHeight = 8490, .divisorLeft = 480, .firstColumn = 2160,
                   .spacing = 1560, .side = 1575, .quotientTop = 1200, .dividendTop = 2880, .questionLeft = 3000,
                   .questionTop = 0, .buttonsTop = 360, .panelWidth = 9255, .lineEnd = 6840, .promptTop = 5280,
                   .scoreTop = 6720},
                  {
                      fractionBox("Text14", 1065),
                      fractionBox("text20", 1965),
                      line("Line2").from(7745, 1920, 6945, 1920).outline(0x000000, 7).hidden(),
                  });
}

}  // namespace quillory
