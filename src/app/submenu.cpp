/*
 * The subtraction menu is built from a 10-row button table and two option boxes, Negatives and
 * Decimals. TopicMenu binds the rows, restores the ticks on load and carries out a row when it is
 * clicked. `design` lays out the drills down both sides, the column methods, the puzzle column and
 * decorative sums. Form_Activate repaints the middle column and a dartboard each time the menu
 * becomes active.
 */
#include "app/submenu.h"

#include "app/menudecor.h"

namespace quillory {

using namespace ui;
using namespace menudecor;

namespace {

using M = Module1Cells;

// Seven rows store both ticks before opening. "HTU method", the search and Darts keep the cells as
// they are. The four Subtraction buttons all open "sub11" and differ only in the `sublevel` they
// write (1 to 4). "Subtract search" writes search kind 2.
const MenuButton subButtons[] = {
    {"Command1", -1, stores, nothing, "maketensub"},            // "MAKE 10"
    {"Command3", -1, stores, nothing, "makeanysub"},            // "MAKE ?"
    {"Command4", -1, stores, set(&M::sublevel, 1), "sub11"},    // "Subtraction 1"
    {"Command11", -1, stores, set(&M::sublevel, 2), "sub11"},   // "Subtraction 2"
    {"Command5", -1, stores, set(&M::sublevel, 3), "sub11"},    // "Subtraction 3"
    {"Command12", -1, stores, set(&M::sublevel, 4), "sub11"},   // "Subtraction 4"
    {"Command6", -1, stores, nothing, "sub33"},                 // "Borrow method"
    {"Command13", -1, keeps, nothing, "sub33b"},                // "HTU method"
    {"Command8", -1, keeps, searchkind(2), "search"},           // "Subtract search"
    {"Command9", -1, keeps, nothing, "darts"},                  // "Darts"
};

// The order here is the order in which `storeoptions` writes the cells: Negatives, then Decimals.
const MenuOption subOptions[] = {{"equationneg", &M::subneg}, {"equationdec", &M::subdec}};

// The colour of every "-" and "=" sign on this menu.
constexpr Colour subSigns = 0x8080FF;
constexpr Colour paleBlue = 0xFFC0C0;  // #C0C0FF

}  // namespace

// Both spans refer to the namespace-scope arrays above, which outlive the menu.
submenu::submenu() : TopicMenu(formName, subButtons, subOptions) {}

// Decorative sums with a "?" or "10" answer box sit beside the MAKE buttons. The six red tiles,
// the minus sign and the two lines at y 6360 and 6600 draw one three-digit number taken from
// another, above the method buttons.
FormDesign submenu::design() const {
    const auto big = comic(14.25);
    const auto small = comic(12);
    // A bold 9.75-point face for the two method buttons, which are narrower (1215 twips) than the
    // drill buttons.
    const auto method = comic(9.75, bold);
    // `numberTabs` wraps the whole design, so the option boxes and every button get focus indexes
    // in list order.
    return numberTabs(screen("Subtraction Menu", 1035, 1035, 0x8080FF)
        .with({
            button("Command1").text("MAKE 10").at(960, 1200, 1455, 615).font(small),
            button("Command3").text("MAKE ?").at(960, 3240, 1455, 615).font(small),
            button("Command4").text("Subtraction 1").at(840, 5280, 1695, 615).font(small),
            button("Command11").text("Subtraction 2").at(840, 7320, 1695, 615).font(small),
            button("Command5").text("Subtraction 3").at(9360, 1200, 1695, 615).font(small),
            button("Command12").text("Subtraction 4").at(9360, 3840, 1695, 615).font(small),
            button("Command6").text("Borrow method").at(9600, 6720, 1215, 600).font(method),
            button("Command13").text("HTU method").at(9600, 7440, 1215, 600).font(method),
            heading("Text2", 3840, 360, 4200, 465, 0xFF8080),
            button("Command8").text("Subtract search").at(4560, 2880, 2775, 480).font(big),
            button("Command9").text("Darts").at(4560, 6120, 2775, 495).font(big),
            optionBox("equationneg", "Negatives", 4260, 7005, 1695),
            optionBox("equationdec", "Decimals", 6300, 7005, 1455),
            exitButton(3840, 7560, 2055, 735),
            achievementsButton(6000, 7560, 2055, 735),

            panel("Shape68", 360, 360, 2655, 1695, paleBlue),
            panel("Shape69", 360, 2400, 2655, 1695, paleBlue),
            panel("Shape70", 360, 4440, 2655, 1695, paleBlue),
            panel("Shape71", 360, 6480, 2655, 1695, paleBlue),
            panel("Shape20", 8880, 360, 2655, 1695, paleBlue),
            panel("Shape76", 8880, 3000, 2655, 1695, paleBlue),
            panel("Shape77", 8880, 5520, 2655, 2655, paleBlue),
            frame("Shape72", 3840, 360, 4215, 6495, 2),
            panel("Shape79", 4560, 960, 2775, 1815, 0x80FFFF),
            frame("Shape80", 4560, 4080, 2775, 1935),
            panel("Shape108", 3840, 6960, 4215, 435, green),
        })
        .with(sum(leftColumn, 600, {box("Shape13"), sign("Label5", "-", subSigns), box("Shape14"), sign("Label6", "=", subSigns), answerBox("Text1", "10")}))
        .with(sum(leftColumn, 2640, {box("Shape17"), sign("Label9", "-", subSigns), box("Shape18"), sign("Label10", "=", subSigns), answerBox("Text3", "?")}))
        .with(sum(leftColumn, 4680, {box("Shape11"), sign("Label3", "-", subSigns), box("Shape12"), sign("Label4", "=", subSigns, 0, 0, 360), box("Shape19")}))
        .with(sum(leftColumn, 6720, {box("Shape27"), sign("Label8", "-", subSigns), box("Shape64"), sign("Label11", "=", subSigns, 0, 0, 360), box("Shape65")}))
        .with(sum(rightColumn, 600, {box("Shape7"), sign("Label1", "-", subSigns), box("Shape8"), sign("Label12", "=", subSigns, 0, 0, 360), box("Shape9")}))
        .with(sum(rightColumn, 3240, {box("Shape10"), sign("Label13", "-", subSigns), box("Shape66"), sign("Label14", "=", subSigns, 0, 0, 360), box("Shape67")}))
        // One three-digit number taken from another, in a column.
        .with(tiles(9720, 5640, 375, 360, {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "Shape6"}, red, 3))
        .add(sign("Label2", "-", subSigns, 9300, 6000, 375, 255))
        .add(line("Line1").from(9600, 6360, 10920, 6360))
        .add(line("Line2").from(9600, 6600, 10920, 6600))
        .with(dotGrid(5280, 1200)));
}

// Cls comes first and the board is drawn after both fills, so the dartboard stays visible on top.
void submenu::Form_Activate() {
    // Painted afresh at every activation, so the background never piles up.
    Cls();
    // This matches the middle frame Shape72, which runs from x 3840 to 8055.
    drawRect(3842, 360, 8060, 6805, 0x80FF80, 0x80FF80);  // inside the middle frame
    drawRect(4570, 4080, 7350, 5990, 0x80FFFF, 0x80FFFF);  // inside the darts frame
    // The point (6000, 5000) lies near the middle of the darts rectangle (x 4570 to 7350, y 4080
    // to 5990).
    paintDartboard(*this, 6000, 5000);
}

}  // namespace quillory
