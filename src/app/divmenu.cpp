/*
 * Lays out the division topic menu and paints part of its background. The constructor hands a
 * button table and an option table to TopicMenu, and design() builds the screen from menudecor
 * pieces, with extra boxes and lines for the three long-division pictures. Form_Activate then
 * clears the form, fills the insides of the middle frame and the racing frame, and paints a road
 * of horizontal lines narrowing upwards behind the white marks that design() places.
 */
#include "app/divmenu.h"

#include "app/menudecor.h"

namespace quillory {

using namespace ui;
using namespace menudecor;

namespace {

using M = Module1Cells;

// "Division 1" and "Division 2" are one button array; the index is the level.
const MenuButton divButtons[] = {
    {"Command4", -1, stores, nothing, "maketendiv"},             // "MAKE ?"
    {"Command3", 0, stores, set(&M::divlevel, 0), "div11"},      // "Division 1"
    {"Command3", 1, stores, set(&M::divlevel, 1), "div11"},      // "Division 2"
    {"Command2", -1, keeps, nothing, "div1into3withremsum"},     // "Long division 1"
    {"Command5", -1, keeps, nothing, "div1into3dec"},            // "Long division 2"
    {"Command6", -1, keeps, nothing, "div1into3frac"},           // "Long division 3"
    {"Command8", -1, keeps, searchkind(4), "search"},            // "Divide search"
    {"Command9", -1, keeps, nothing, "factor"},                  // "Factor racing"
};

// Only the Negatives box; this menu has no Decimals option.
const MenuOption divOptions[] = {{"equationneg", &M::divneg}};

constexpr Colour divSigns = 0xC0C000;
// Colour of the three road marks, Line14 to Line16.
constexpr Colour white = 0xFFFFFF;

// A line with a black border of the given width. It draws the arms of the long-division brackets,
// and with width 5 the short strokes Line9 and Line10, each only 15 twips long.
ControlDesign bracket(const char* name, int x1, int y1, int x2, int y2, int width) {
    return line(name).from(x1, y1, x2, y2).outline(black, width);
}

}  // namespace

divmenu::divmenu() : TopicMenu(formName, divButtons, divOptions) {}

FormDesign divmenu::design() const {
    const auto big = comic(14.25);
    const auto small = comic(12);
    // emptyBox sets no font of its own; this gives the Division 1 and Division 2 answer boxes a
    // small bold Arial font.
    const auto redEmpty = [](const char* name) { return emptyBox(name).font("Arial", 8.25, bold); };
    // In Long division 1, Line3 runs along y 720 from x 9885 and Line4 drops from there to y 1125.
    // Shape4, which spans 9480 to 9855, therefore sits left of the bracket, and Shape2, Shape3 and
    // Shape5 sit under it.
    return numberTabs(screen("Division Menu", 1035, 1035, 0xFFC0C0)
        .with({
            button("Command4").text("MAKE ?").at(960, 1200, 1575, 615).font(small),
            button("Command3").idx(0).text("Division 1").at(840, 3960, 1695, 735).font(small),
            button("Command3").idx(1).text("Division 2").at(840, 6840, 1695, 735).font(small),
            button("Command2").text("Long division 1").at(9240, 1320, 1935, 735).font(small),
            button("Command5").text("Long division 2").at(9240, 3960, 1935, 735).font(small),
            button("Command6").text("Long division 3").at(9240, 6960, 1935, 735).font(small),
            heading("Text4", 3840, 240, 4200, 465, 0xFFFF00),
            button("Command8").text("Divide search").at(4560, 2760, 2775, 495).font(big),
            button("Command9").text("Factor racing").at(4560, 5880, 2775, 495).font(big),
            optionBox("equationneg", "Negatives", 5160, 6765, 1695),
            exitButton(3840, 7320, 2055, 735),
            achievementsButton(6000, 7320, 2055, 735),

            panel("Shape20", 360, 360, 2655, 1695, lilac),
            panel("Shape97", 360, 3120, 2655, 1815, lilac),
            panel("Shape8", 360, 6000, 2655, 1815, lilac),
            panel("Shape100", 8880, 360, 2655, 1935, lilac),
            panel("Shape101", 8880, 3000, 2655, 1935, lilac),
            panel("Shape102", 8880, 5760, 2655, 2175, lilac),
            frame("Shape105", 3840, 240, 4215, 6375, 2),
            panel("Shape103", 4560, 840, 2775, 1815, 0x80FFFF),
            frame("Shape104", 4560, 3840, 2775, 1935),
            panel("Shape108", 3840, 6720, 4215, 435, green),

            // Long division 1: a remainder.
            box("Shape4", 9480, 765), box("Shape2", 9930, 765), box("Shape3", 10290, 765), box("Shape5", 10650, 765),
            bracket("Line3", 9885, 720, 11000, 720, 3), bracket("Line4", 9885, 765, 9885, 1125, 3),
            // Long division 2: decimals.
            box("Shape12", 9000, 3405), box("Shape16", 9450, 3405), box("Shape15", 9810, 3405), box("Shape11", 10170, 3405),
            box("Shape18", 10680, 3405), box("Shape17", 11040, 3405),
            bracket("Line8", 9405, 3360, 11400, 3360, 3), bracket("Line7", 9405, 3405, 9405, 3765, 3),
            bracket("Line9", 10605, 3600, 10620, 3615, 5), bracket("Line10", 10605, 3210, 10620, 3225, 5),
            // Long division 3: a fraction.
            box("Shape21", 9360, 6285), box("Shape23", 9810, 6285), box("Shape22", 10170, 6285), box("Shape19", 10530, 6285),
            bracket("Line12", 9765, 6240, 10880, 6240, 3), bracket("Line11", 9765, 6285, 9765, 6645, 3),
            box("Shape25", 11040, 5865, 195), box("Shape24", 11040, 6120, 195),
            bracket("Line13", 11025, 6090, 11235, 6090, 2),
            // The white marks down the middle of the painted road.
            line("Line14").from(5940, 5205, 5940, 4845).outline(white, 2),
            line("Line15").from(5940, 4725, 5940, 4485).outline(white, 2),
            line("Line16").from(5940, 4345, 5940, 4245).outline(white, 2),
        })
        .with(sum(leftColumn, 600, {box("Shape9"), sign("Label2", "÷", divSigns), box("Shape6"), sign("Label1", "=", divSigns), answerBox("Text2", "?")}))
        .with(sum(leftColumn, 3360, {box("Shape13"), sign("Label5", "÷", divSigns), box("Shape14"), sign("Label6", "=", divSigns), redEmpty("Text1")}))
        .with(sum(leftColumn, 6240, {box("Shape1"), sign("Label3", "÷", divSigns), box("Shape7"), sign("Label4", "=", divSigns), redEmpty("Text3")}))
        .with(dotGrid(5280, 1080)));
}

void divmenu::Form_Activate() {
    // Painted afresh at every activation, so the background never piles up.
    Cls();
    // Both rectangles are given by two corners. The second one, 4560 to 7320 by 3842 to 5745, lies
    // within the racing frame Shape104, which spans 4560 to 7335 by 3840 to 5775.
    drawRect(3842, 245, 8060, 6590, 0x80FF80, 0x80FF80);   // inside the middle frame
    drawRect(4560, 3842, 7320, 5745, 0x80FFFF, 0x80FFFF);  // inside the racing frame
    // The road narrows towards the horizon, 7 twips each side every row.
    int a = 5280, b = 6600;
    // There are 65 rows, from y 5205 up to 4245 in steps of 15. The first row runs from 5280 to
    // 6600, 1320 wide. After 64 steps of 7 from each end, the last runs from 5728 to 6152, 424
    // wide. Every row stays centred on x 5940, where the white marks are drawn.
    for (int y = 5205; y >= 4245; y -= 15) {
        drawLine(a, y, b, y, sysWindowText);
        a += 7;
        b -= 7;
    }
}

}  // namespace quillory
