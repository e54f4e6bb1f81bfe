/*
 * Builds the shared screen of the two partial forms and keeps the column highlight in step with
 * the machine: the driver runs PartialMethod over pink, always-shown boxes and calls highlight
 * with each view's column. screen adds the common buttons, prompt line, clock and score row to a
 * form's own sum controls.
 */
#include "column/partialframe.h"

#include "column/columnscreen.h"

#include <string_view>

namespace quillory {

using namespace ui;

// columns_ is declared before driver_, so it is filled before the driver and its show callback are
// built.
PartialFrame::PartialFrame(const char* name, const Go& go, Partial partial)
    : GoFrame(name, go), columns_(std::move(partial.columns)),
      driver_(stepHost(), PartialMethod(partial.method), boxesAlike({.idle = pink, .alwaysShown = true}),
             {.show = [this](const PartialView& v) { highlight(v.column); }}) {}

FormDesign PartialFrame::screen(const char* caption, std::vector<ControlDesign> sum) {
    return columnScreen(caption).with(std::move(sum)).with({
        button("Command11").text("Start").at(8520, 600, 2415, 1215).font("Comic Sans MS", 36).tab(13),
        button("Command22").text("Exit").at(8520, 2280, 2415, 1215).font("Comic Sans MS", 36).tab(14),
        button("Command10").text("Next").at(8520, 4080, 2400, 1215).font("Comic Sans MS", 36).tab(15).hidden(),
        label("text17").at(120, 6240, 11655, 975).back(0x80FFFF).font("Comic Sans MS", 30, bold).bordered().centred(),
        timer("Timer1").every(1000).disabled(),
    }).with(scoreRow(7320, 1095));
}

ControlDesign PartialFrame::digit(const char* name, int left, int top) {
    return label(name).at(left, top, 840, 840).back(pink).font("Comic Sans MS", 24).centred();
}

ControlDesign PartialFrame::box(const char* array, int index, int left, int top) {
    // answers boxes take tab stops from their index and answerbox boxes from 9 up, so answerbox 0
    // follows answers 8.
    const int tab = (std::string_view(array) == "answers" ? 0 : 9) + index;
    return textBox(array).idx(index).at(left, top, 840, 840).back(pink).fore(0x000000).font("Comic Sans MS", 24)
        .centred().tab(tab).disabled();
}

void PartialFrame::highlight(int column) {
    for (int i = 0; i < 3; ++i)
        for (const char* name : columns_[static_cast<std::size_t>(i)])
            c(name).setBackColour(i == column ? columnColour : pink);
}

}  // namespace quillory
