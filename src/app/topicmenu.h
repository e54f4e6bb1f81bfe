#pragma once
// What the five topic menus share: a table that says, for every button, whether
// it stores the option ticks, which choice cell it sets and which form it opens;
// the option boxes and their cells; EXIT back to the main menu; and
// "Achievements" opening the best-times board over the menu.

#include "record/module1.h"
#include "ui/runtime.h"

#include <span>

namespace quillory {

// The choice cell a button writes before its form opens, if any.
struct Choice {
    enum class Kind { None, Cell, SearchKind };
    Kind kind = Kind::None;
    CellValue Module1Cells::*cell = nullptr;
    std::int16_t value = 0;
};
inline constexpr Choice nothing{};
constexpr Choice set(CellValue Module1Cells::*cell, std::int16_t value) { return {Choice::Kind::Cell, cell, value}; }
constexpr Choice searchkind(std::int16_t value) { return {Choice::Kind::SearchKind, nullptr, value}; }

inline constexpr bool stores = true;
inline constexpr bool keeps = false;

// One button of a menu: `storeoptions` first or not, then the choice, then its form.
struct MenuButton {
    const char* control;
    int index;  // -1 when the button is not in a control array
    bool storesOptions;
    Choice sets;
    const char* opens;
};

// A check box and the option cell that keeps its tick between loads.
struct MenuOption {
    const char* box;
    CellValue Module1Cells::*cell;
};

class TopicMenu : public ui::Form {
public:
    // The frame every menu shares (11880 x 8490 twips): caption, place, colour.
    static ui::FormDesign screen(const char* caption, int left, int top, ui::Colour back);
    // Buttons, boxes and options take the focus in the order of the design.
    static ui::FormDesign numberTabs(ui::FormDesign design);

    // The rows every menu has, each in its own place.
    static ui::FontStyle comic(double points, bool isBold = false) { return ui::font("Comic Sans MS", points, isBold); }
    // The read-only "PUZZLES" heading over the middle column.
    static ui::ControlDesign heading(const char* name, int left, int top, int width, int height, ui::Colour back);
    // An option check box on the green band.
    static ui::ControlDesign optionBox(const char* name, const char* caption, int left, int top, int width);
    static ui::ControlDesign exitButton(int left, int top, int width, int height);
    static ui::ControlDesign achievementsButton(int left, int top, int width, int height);

    TopicMenu(const char* name, std::span<const MenuButton> buttons, std::span<const MenuOption> options)
        : Form(name), buttons_(buttons), options_(options) {}

    std::span<const MenuButton> table() const { return buttons_; }

    // Copies the ticks into the option cells, Negatives then Decimals.
    void storeoptions();
    void Command7_Click();   // EXIT
    void Command10_Click();  // Achievements

    // Closing the window is the menu's EXIT.
    void closeRequested() override { Command7_Click(); }

protected:
    void wire() override;
    // Ticks the boxes again whose cells hold 1.
    void Form_Load() override;
    // Runs one row of the table: the ticks, the choice, then the switch.
    void open(const MenuButton& button);
    const MenuButton& row(const char* control, int index) const;

private:
    std::span<const MenuButton> buttons_;
    std::span<const MenuOption> options_;
};

}  // namespace quillory
