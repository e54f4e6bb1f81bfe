/*
 * Builds and runs the column-subtraction practice form: design lays out the digit cells, the
 * exchange marks over the top number and the three answer boxes, while the ColumnSubtraction
 * machine inside driver_ decides every step. newquestion draws a question, and ask hands it to the
 * driver with a callback that fills the digit labels; the driver's show callback copies each
 * view's exchange marks into five labels. The top hundreds and tens digits are the labels Label1
 * and Label2, wired to clicks that ask the machine for an exchange.
 */
#include "column/sub33.h"

#include "column/columnscreen.h"
#include "frames/platformdraws.h"
#include "frames/stepcolours.h"

namespace quillory {

using namespace ui;

namespace {

ControlDesign bigDigitLabel(const char* name, int left, int top) {
    return label(name).at(left, top, 1575, 1575).back(lightPink).font("Comic Sans MS", 50.25).centred();
}
// The boxes share the digits' column lefts and sit below the line; tab stops 0, 1 and 2 run units,
// tens, hundreds, the order of the steps.
ControlDesign answerBox(const char* name, int left, int tab) {
    return textBox(name).at(left, 3720, 1575, 1575).back(lightPink).fore(0x000000).font("Comic Sans MS", 50.25, bold)
        .centred().tab(tab).hidden().disabled();
}
// The marks let the top digit show through, so both stay readable where they overlap.
ControlDesign mark(const char* name, int left, int width, int height, double points, bool isBold) {
    return label(name).at(left, 600, width, height).back(lightPink).font("Comic Sans MS", points, isBold).centred().clear();
}
ControlDesign frameButton(const char* name, const char* caption, int top, int width, int tab) {
    return button(name).text(caption).at(9240, top, width, 975).font("Comic Sans MS", 21.75, bold).tab(tab);
}

}  // namespace

// The machine's boxes all rest light pink, and every view the driver shows is passed to showMarks.
sub33::sub33()
    : GoFrame(formName, {.menu = "submenu", .best = &Module1Cells::bestsub33, .nextTakesFocus = true}),
      driver_(stepHost(), ColumnSubtraction(), boxesAlike({.idle = lightPink}),
             {.show = [this](const SubtractionView& v) { showMarks(v); }}) {}

FormDesign sub33::design() const {
    // Columns: hundreds 2640, tens 4200, units 5760.
    return formDesign("Subtraction practice").at(60, 1185).client(11910, 8520).back(0xC0C000)
        .font(font("MS Sans Serif", 9.75, bold)).with({
        shape("Shape1").at(840, 240, 7815, 5295).fill(lightPink).outline(0x000000, 2),
        line("Line1").from(2040, 3675, 7320, 3675).outline(0x000000, 8),
        line("Line2").from(1320, 2880, 2280, 2880).outline(0x000000, 20),
        bigDigitLabel("Label1", 2640, 480).fore(sysWindowText), bigDigitLabel("Label2", 4200, 480).fore(sysWindowText),
        bigDigitLabel("Text5", 5760, 480),
        bigDigitLabel("text10", 2640, 2040), bigDigitLabel("text4", 4200, 2040), bigDigitLabel("text2", 5760, 2040),
        // The exchange marks lie over the upper part of the top number's cells; a reduced
        // digit keeps to the right edge of its mark, clear of the digit it replaces.
        mark("text16", 3360, 615, 735, 24, false).rightAligned(),
        mark("text15", 4920, 735, 735, 24, false).rightAligned(),
        mark("text14", 4200, 495, 855, 20.25, bold).text("1").hidden(),
        // Beside the reduced tens digit rather than over the tens digit, so that the two read as 1 before it.
        mark("text19", 5020, 375, 375, 14.25, bold).text("1").rightAligned().hidden(),
        mark("text18", 5760, 495, 855, 20.25, bold).text("1").hidden(),
        answerBox("Text13", 2640, 2), answerBox("Text12", 4200, 1), answerBox("Text11", 5760, 0),
        frameButton("Command11", "Start", 600, 2175, 5),
        frameButton("Command22", "Exit", 2400, 2175, 6),
        frameButton("Command10", "Next", 4200, 2160, 7).hidden(),
        label("text17").at(120, 5760, 11655, 975).back(0xC0FFFF).font("Comic Sans MS", 30, bold).bordered().centred(),
        timer("Timer1").every(1000).disabled(),
    }).with(scoreRow(6960, 1215));
}

// Beyond the base wiring, only the top hundreds and tens labels take clicks, for the exchanges.
void sub33::wire() {
    GoFrame::wire();
    onClick("Label1", [this] { Label1_Click(); });
    onClick("Label2", [this] { Label2_Click(); });
}

void sub33::newquestion() { ask(drawColumnSubtraction(platformDraws())); }

// Label1 and Label2 get the top hundreds and tens, so each click lands on the digit it exchanges.
void sub33::ask(const TwoNumbers& q) {
    driver_.ask(q, [this, &q] { showDigits(*this, q, "Label1", "Label2"); });
}

// Every mark's caption and visibility is set on each view, so a mark the view leaves unset is
// hidden again.
void sub33::showMarks(const SubtractionView& v) {
    const std::pair<const char*, const ExchangeMark&> marks[] = {
        {"text16", v.reducedHundreds}, {"text15", v.reducedTens}, {"text14", v.tensOne},
        {"text19", v.reducedTensOne}, {"text18", v.unitsOne}};
    for (const auto& [name, mark] : marks) {
        c(name).setCaption(mark.caption);
        c(name).setVisible(mark.shown);
    }
}

// The tens click reports to the driver only whether the machine made an exchange.
void sub33::Label2_Click() {
    driver_.click([](ColumnSubtraction& m) { return m.clickTens() != TensClick::Nothing; });
}

void sub33::Label1_Click() {
    driver_.click([](ColumnSubtraction& m) { return m.clickHundreds() != HundredsClick::Nothing; });
}

}  // namespace quillory
