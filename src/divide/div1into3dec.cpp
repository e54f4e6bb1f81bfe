#include "divide/div1into3dec.h"

namespace quillory {

using namespace ui;

div1into3dec::div1into3dec()
    : DivisionFrame(formName, &Module1Cells::bestlongdiv2, {Finish::Decimals, drawDecimalDivision, "point1", BestTimeOn::Activate}) {}

FormDesign div1into3dec::design() const {
    // The decimal places stand right of the units: tenths at 6360, hundredths at 7800.
    return screen({.clientWidth = 11910, .clientHeight = 8520, .divisorLeft = 240, .firstColumn = 1800,
                   .spacing = 1440, .side = 1455, .quotientTop = 1800, .dividendTop = 3360, .questionLeft = 3000,
                   .questionTop = 0, .buttonsTop = 600, .panelWidth = 9375, .lineEnd = 9240, .promptTop = 5520,
                   .scoreTop = 6840},
                  {
                      // The dividend's zeros: always shown, never filled by the pupil.
                      digitBox("Text22", 6360, 3360, 1455),
                      digitBox("Text21", 7800, 3360, 1455),
                      digitBox("Text14", 6360, 1800, 1455).hidden(),
                      digitBox("text20", 7800, 1800, 1455).hidden(),
                      smallBox("Text24", 6360, 3360),
                      smallBox("Text23", 7800, 3360),
                      // The decimal points: dots drawn as very short thick lines.
                      line("point1").from(6240, 2520, 6255, 2535).outline(0x000000, 10).hidden(),
                      line("point2").from(6240, 4080, 6255, 4095).outline(0x000000, 10),
                  });
}

}  // namespace quillory
