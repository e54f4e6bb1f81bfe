#include "divide/div1into3withremsum.h"

namespace quillory {

using namespace ui;

div1into3withremsum::div1into3withremsum()
    : DivisionFrame(formName, &Module1Cells::bestlongdiv1, {Finish::Remainder, drawWholeDivision, "rtext", BestTimeOn::Load}) {}

FormDesign div1into3withremsum::design() const {
    return screen({.clientWidth = 11910, .clientHeight = 8520, .divisorLeft = 240, .firstColumn = 1920,
                   .spacing = 1560, .side = 1575, .quotientTop = 1200, .dividendTop = 2880, .questionLeft = 3120,
                   .questionTop = -120, .buttonsTop = 480, .panelWidth = 9255, .lineEnd = 6600, .promptTop = 5400,
                   .scoreTop = 6840},
                  {
                      // A text box used as a label: nothing enables it.
                      textBox("rtext").text("r").at(6840, 1200, 735, 1575).back(lightPink).fore(0x000000)
                          .font("Comic Sans MS", 50.25, bold).hidden().disabled(),
                      digitBox("Text14", 7560, 1200, 1575).at(7560, 1200, 1695, 1575).hidden(),
                  });
}

void div1into3withremsum::questiondone() {
    // The prompt line stays disabled for the rest of the visit, still showing every prompt and praise.
    c("text17").setEnabled(false);
}

}  // namespace quillory
