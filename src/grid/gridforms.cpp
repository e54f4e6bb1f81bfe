/*
 * Each grid form pairs its best-time cell in Module1Cells with its sum table and places the shared
 * grid screen with its own box layout.
 */
#include "grid/gridforms.h"

namespace quillory {

using namespace ui;
using M = Module1Cells;

namespace {
// The three larger grids share their box size and fonts.
constexpr GridScreen::Layout larger(int left, int top) {
    // Boxes are 15 wider and taller than the pitch (1455 against 1440, 615 against 600), so
    // neighbouring boxes overlap by 15.
    return {.left = left, .top = top, .pitchX = 1440, .pitchY = 600, .width = 1455, .height = 615,
            .headFont = 20.25, .cellFont = 18, .cornerFont = 15.75};
}
}  // namespace

grid21::grid21() : GridScreen(formName, &M::best2x1, tables::grid21) {}
FormDesign grid21::design() const {
    // The two-by-one grid uses its own larger boxes: a pitch of 1680 by 720 and every font 24.
    return gridDesign(1230, 1125, {.left = 2520, .top = 2160, .pitchX = 1680, .pitchY = 720, .width = 1695,
                                   .height = 735, .headFont = 24, .cellFont = 24, .cornerFont = 24});
}

grid31::grid31() : GridScreen(formName, &M::best3x1, tables::grid31) {}
FormDesign grid31::design() const { return gridDesign(1275, 1560, larger(2040, 2280)); }

grid22::grid22() : GridScreen(formName, &M::best2x2, tables::grid22) {}
FormDesign grid22::design() const { return gridDesign(1230, 1125, larger(3000, 2040)); }

grid32::grid32() : GridScreen(formName, &M::best3x2, tables::grid32) {}
FormDesign grid32::design() const { return gridDesign(1230, 1125, larger(2040, 2040)); }

}  // namespace quillory
