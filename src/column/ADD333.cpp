/*
 * Builds the column-addition screen for three three-digit numbers and hands all marking to a
 * StepDriver over ColumnAddition, with pink as every answer box's idle colour. newquestion draws a
 * question from platformDraws, and ask passes it to the driver, whose callback writes the
 * question's digits into the nine digit labels.
 */
#include "column/ADD333.h"

#include "column/columnscreen.h"
#include "frames/platformdraws.h"
#include "frames/stepcolours.h"

namespace quillory {

using namespace ui;

namespace {

// A large pink digit label; the three numbers fill three rows of these, with hundreds, tens and
// units from left to right.
ControlDesign digitLabel(const char* name, int left, int top) {
    return label(name).at(left, top, 1215, 1215).back(pink).font("Comic Sans MS", 42, bold).centred();
}
// An answer box on the row at 3900, hidden and disabled until the step machine brings it up.
ControlDesign digitBox(const char* name, int left, int tab) {
    return textBox(name).at(left, 3900, 1215, 1215).back(pink).fore(0x000000).font("Comic Sans MS", 42, bold)
        .centred().tab(tab).hidden().disabled();
}
// A small carry box in the lit colour, on the same row as the answer boxes.
ControlDesign carryBox(const char* name, int left, int tab) {
    return textBox(name).at(left, 3900, 375, 375).back(litColour).fore(0x000000).font("Comic Sans MS", 14.25, bold)
        .centred().tab(tab).hidden().disabled();
}

}  // namespace

// Exit returns to addmenu, and the best score is kept in bestadd333.
ADD333::ADD333()
    : GoFrame(formName, {.menu = "addmenu", .best = &Module1Cells::bestadd333}),
      driver_(stepHost(), ColumnAddition(), boxesAlike({.idle = pink})) {}

// The answer boxes tab from the units at 6960 to the thousands at 3360, which is the order the
// pupil works in.
FormDesign ADD333::design() const {
    // Columns: thousands 3360, hundreds 4560, tens 5760, units 6960.
    return columnScreen("Adding practice").with({
        shape("Shape1").at(1920, 120, 6735, 5175).fill(pink),
        line("Line1").from(3240, 3870, 8280, 3870).outline(0x000000, 3),
        line("Line2").from(2400, 2640, 3360, 2640).outline(0x000000, 20),
        line("Line3").from(2880, 2160, 2880, 3120).outline(0x000000, 20),
        digitLabel("text20", 4560, 240), digitLabel("text19", 5760, 240), digitLabel("text18", 6960, 240),
        digitLabel("text1", 4560, 1440), digitLabel("text3", 5760, 1440), digitLabel("Text5", 6960, 1440),
        digitLabel("text10", 4560, 2640), digitLabel("text4", 5760, 2640), digitLabel("text2", 6960, 2640),
        digitBox("Text11", 6960, 0), digitBox("Text12", 5760, 1), digitBox("Text13", 4560, 2), digitBox("Text14", 3360, 3),
        // The carries sit in the top right corner of the box of the column they go into.
        carryBox("Text15", 6600, 4), carryBox("Text16", 5415, 5),
        button("Command10").text("Next").at(9240, 3240, 2400, 1095).font("Comic Sans MS", 36).tab(6).hidden(),
        button("Command11").text("Start").at(9240, 360, 2415, 1215).font("Comic Sans MS", 36).tab(7),
        button("Command22").text("Exit").at(9240, 1800, 2415, 1215).font("Comic Sans MS", 36).tab(8),
        label("text17").at(120, 5520, 11655, 975).back(0x80FFFF).font("Comic Sans MS", 30, bold).bordered().centred(),
        timer("Timer1").every(1000).disabled(),
    }).with(scoreRow(6840, 1215));
}

void ADD333::newquestion() { ask(drawThreeNumbers(platformDraws())); }

void ADD333::ask(const ThreeNumbers& q) {
    // The driver sets the machine's question and runs the callback to show the digits.
    driver_.ask(q, [this, &q] { showDigits(*this, q); });
}

}  // namespace quillory
