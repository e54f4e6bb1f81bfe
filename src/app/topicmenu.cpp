/*
 * These are the shared parts of the topic menus. Static builders make the common frame and
 * controls. At run time a table of MenuButton rows becomes click handlers: a click finds its row
 * with `row`, and `open` stores ticks if asked, writes the choice, then switches forms.
 */
#include "app/topicmenu.h"

namespace quillory {

using namespace ui;

FormDesign TopicMenu::screen(const char* caption, int left, int top, Colour back) {
    return formDesign(caption).at(left, top).client(11880, 8490).back(back);
}

FormDesign TopicMenu::numberTabs(FormDesign design) {
    int tab = 0;
    // Numbering counts from 0 in list order, and labels, panels and text boxes get no index. On
    // the multiplication menu, Command4 gets 0 and Command3 gets 1.
    for (ControlDesign& row : design.controls)
        if (row.kind == ControlKind::Button || row.kind == ControlKind::CheckBox || row.kind == ControlKind::OptionButton)
            row.tabIndex = tab++;
    return design;
}

ControlDesign TopicMenu::heading(const char* name, int left, int top, int width, int height, Colour back) {
    return textBox(name).text("PUZZLES").at(left, top, width, height).back(back).font(comic(14.25)).centred().readOnly();
}

ControlDesign TopicMenu::optionBox(const char* name, const char* caption, int left, int top, int width) {
    return checkBox(name).text(caption).at(left, top, width, 345).back(0x00FF00).font(comic(12));
}

ControlDesign TopicMenu::exitButton(int left, int top, int width, int height) {
    return button("Command7").text("EXIT").at(left, top, width, height).font(comic(14.25));
}

ControlDesign TopicMenu::achievementsButton(int left, int top, int width, int height) {
    return button("Command10").text("Achievements").at(left, top, width, height).font(comic(14.25));
}

void TopicMenu::wire() {
    // Rows of a control array share one control name. The clicked index picks the matching row
    // when `row` is called.
    for (const MenuButton& b : buttons_)
        onClick(b.control, [this, control = b.control](int index) { open(row(control, index)); });
    onClick("Command7", [this] { Command7_Click(); });
    onClick("Command10", [this] { Command10_Click(); });
}

void TopicMenu::Form_Load() {
    // Only a cell holding exactly 1 ticks its box; a box is never unticked here.
    for (const MenuOption& option : options_)
        if ((Module1.*option.cell).num() == 1) c(option.box).setValue(1);
}

void TopicMenu::storeoptions() {
    // Any value other than 1 counts as unticked and stores 0.
    for (const MenuOption& option : options_)
        Module1.*option.cell = CellValue::int16(c(option.box).value() == 1 ? 1 : 0);
}

void TopicMenu::open(const MenuButton& button) {
    // Ticks are written before the choice and the switch, so the opened form reads current cells.
    if (button.storesOptions) storeoptions();
    switch (button.sets.kind) {
    case Choice::Kind::None: break;
    case Choice::Kind::Cell: Module1.*button.sets.cell = CellValue::int16(button.sets.value); break;
    case Choice::Kind::SearchKind: Module1.searchkind = button.sets.value; break;
    }
    switchTo(QString::fromUtf8(button.opens), *this);
}

const MenuButton& TopicMenu::row(const char* control, int index) const {
    for (const MenuButton& b : buttons_)
        if (qstrcmp(b.control, control) == 0 && b.index == index) return b;
    // An unmatched control and index pair ends the program rather than returning.
    qFatal("menu %s has no button %s(%d)", qPrintable(name()), control, index);
}

void TopicMenu::Command7_Click() { switchTo(QStringLiteral("mainmenu"), *this); }

void TopicMenu::Command10_Click() {
    if (Form* board = FormRuntime::get().form(QStringLiteral("besttimes"))) board->ShowOver(*this);
}

}  // namespace quillory
