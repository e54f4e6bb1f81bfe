#pragma once
// The pieces the topic menus are decorated with: panels behind the button
// groups, little sums of red boxes beside the drill buttons, the dot grid
// beside the search games, boards of tiles, and the dartboard that some menus
// paint on their background. None of it reacts to the pupil.

#include "ui/design.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace quillory::ui {
class Form;
}

namespace quillory::menudecor {

using Rows = std::vector<ui::ControlDesign>;

inline constexpr ui::Colour red = 0x0000FF;
inline constexpr ui::Colour yellow = 0x00FFFF;
inline constexpr ui::Colour green = 0x00FF00;
inline constexpr ui::Colour black = 0x000000;
inline constexpr ui::Colour lilac = 0xFFC0FF;  // behind the multiplication and division menus' buttons

// An opaque rectangle with a thin black border.
ui::ControlDesign panel(const char* name, int left, int top, int width, int height, ui::Colour fill);
// A rectangle that shows only its border; the menu paints its inside.
ui::ControlDesign frame(const char* name, int left, int top, int width, int height, int borderWidth = 1);
// A red square with a thin black border.
ui::ControlDesign box(const char* name, int left = 0, int top = 0, int side = 375);
// A centred label of one sign ("+", "="); its back colour is the menu's.
ui::ControlDesign sign(const char* name, const char* text, ui::Colour back, int left = 0, int top = 0,
                       int width = 375, int height = 375);
// The last box of a sum: a disabled text box, yellow with "10" or "?", or red and empty.
ui::ControlDesign answerBox(const char* name, const char* text);
ui::ControlDesign emptyBox(const char* name);

// The five places of a sum picture: box, operator, box, equals, box.
using SumColumn = std::array<int, 5>;
inline constexpr SumColumn leftColumn{720, 1125, 1515, 1920, 2280};
inline constexpr SumColumn rightColumn{9240, 9645, 10035, 10440, 10800};

// Puts the five parts of a sum in a row at `top`; a box without a size gets 375 x 375.
Rows sum(const SumColumn& column, int top, std::array<ui::ControlDesign, 5> parts);

// 36 red dots of side 135, 240 apart, with the top-left dot at (left, top).
Rows dotGrid(int left, int top);

// Square tiles in rows of `columns`, named row by row from the top-left, each
// row from left to right; a null name leaves its place empty.
Rows tiles(int left, int top, int side, int pitch, std::initializer_list<const char*> names,
           ui::Colour fill, int columns = 6);
// `rows` with the named shapes refilled.
Rows recolour(Rows rows, std::initializer_list<const char*> names, ui::Colour fill);

// The dartboard of the subtraction and pairs menus, painted on the form's
// background with its centre at (x, y).
void paintDartboard(ui::Form& form, int x, int y);

}  // namespace quillory::menudecor
