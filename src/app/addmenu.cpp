/*
 * Lays out the addition topic menu and describes its buttons and option boxes as two tables. The
 * constructor hands both tables and the form's name to TopicMenu, and design() builds the screen
 * from menudecor pieces and passes the finished layout through numberTabs. The control names in
 * the tables are the ones design() places, so keep the two in step when renaming a control.
 */
#include "app/addmenu.h"

#include "app/menudecor.h"

namespace quillory {

using namespace ui;
using namespace menudecor;

namespace {

using M = Module1Cells;

// Each row gives a control name, an array index (-1 here, as no button on this menu is part of an
// array), stores or keeps, an action and the form to open. The four Addition buttons all open
// add11 and differ only in the value given to set for addlevel, 1 to 4. Command8 opens the shared
// search form with searchkind(1), where the division menu passes 4.
const MenuButton addButtons[] = {
    {"Command1", -1, stores, nothing, "maketen"},               // "MAKE 10"
    {"Command3", -1, stores, nothing, "makeany"},               // "MAKE ?"
    {"Command4", -1, stores, set(&M::addlevel, 1), "add11"},    // "Addition 1"
    {"Command11", -1, stores, set(&M::addlevel, 2), "add11"},   // "Addition 2"
    {"Command6", -1, stores, set(&M::addlevel, 3), "add11"},    // "Addition 3"
    {"Command5", -1, stores, set(&M::addlevel, 4), "add11"},    // "Addition 4"
    {"Command2", -1, keeps, nothing, "ADD333"},                 // "Carry method"
    {"Command9", -1, keeps, nothing, "ADD333b"},                // "HTU method"
    {"Command8", -1, keeps, searchkind(1), "search"},           // "Add search"
    {"fourinrow", -1, keeps, nothing, "fourinarow"},            // "Addition 4-in a row"
};

// Ties the Negatives and Decimals boxes, by their control names, to the addneg and adddec cells of
// Module1Cells.
const MenuOption addOptions[] = {{"equationneg", &M::addneg}, {"equationdec", &M::adddec}};

// Back colour of every + and = label on this menu, including the lone + beside the column sum.
constexpr Colour addSigns = 0xFF80FF;
// Fill of the seven panels behind the outer button groups, Shape7 to Shape10 and Shape76 to
// Shape78.
constexpr Colour mint = 0xC0FFC0;  // #C0FFC0

}  // namespace

addmenu::addmenu() : TopicMenu(formName, addButtons, addOptions) {}

// Each sum row is placed by sum from its column and top: with leftColumn and top 600, Shape13
// lands at (720, 600), the + at 1125, Shape14 at 1515, the = at 1920 and the yellow "10" box at
// 2280. Each is 375 square, since none is given a size. In the fourth left-hand sum every part
// carries index 0.
FormDesign addmenu::design() const {
    const auto big = comic(14.25);
    const auto small = comic(12);
    // The three-number column is nine 375-wide tiles at a pitch of 360, three to a row, so
    // neighbours overlap by 15. Shape23, the fifth name, is at column 1, row 1, that is (10020,
    // 5520). The four-in-a-row board is six rows of six at pitch 240. Shape96, 91, 86 and 81 are
    // the 11th, 16th, 21st and 26th names, so they fall at columns 4, 3, 2 and 1 of rows 1 to 4.
    return numberTabs(screen("Addition Menu", 1020, 1035, 0xFF80FF)
        .with({
            button("Command1").text("MAKE 10").at(960, 1320, 1455, 495).font(small),
            button("Command3").text("MAKE ?").at(960, 3360, 1455, 495).font(small),
            button("Command4").text("Addition 1").at(960, 5400, 1455, 495).font(small),
            button("Command11").text("Addition 2").at(960, 7440, 1455, 495).font(small),
            button("Command6").text("Addition 3").at(9480, 1320, 1455, 495).font(small),
            button("Command5").text("Addition 4").at(9480, 3600, 1455, 495).font(small),
            button("Command2").text("Carry method").at(9360, 6600, 1815, 495).font(small),
            button("Command9").text("HTU method").at(9360, 7200, 1815, 495).font(small),
            heading("Text4", 3780, 480, 4320, 510, 0xFFFF00),
            button("Command8").text("Add search").at(4560, 3000, 2775, 495).font(big),
            button("fourinrow").text("Addition 4-in a row").at(4560, 5880, 2775, 495).font(big),
            optionBox("equationneg", "Negatives", 4200, 6645, 1695),
            optionBox("equationdec", "Decimals", 6240, 6645, 1455),
            exitButton(3780, 7320, 2055, 735),
            achievementsButton(6060, 7320, 2055, 735),

            panel("Shape7", 360, 360, 2655, 1695, mint),
            panel("Shape8", 360, 2400, 2655, 1695, mint),
            panel("Shape9", 360, 4440, 2655, 1695, mint),
            panel("Shape10", 360, 6480, 2655, 1695, mint),
            panel("Shape76", 8880, 360, 2655, 1695, mint),
            panel("Shape77", 8880, 2640, 2655, 1695, mint),
            panel("Shape78", 8880, 4920, 2655, 3015, mint),
            panel("Shape20", 3780, 480, 4335, 6015, 0x80C0FF).outline(black, 2),
            panel("Shape79", 4560, 1080, 2775, 1815, 0x80FFFF),
            panel("Shape107", 4560, 3840, 2775, 1935, 0xFFC0C0),
            panel("Shape108", 3780, 6600, 4335, 435, green),
        })
        .with(sum(leftColumn, 600, {box("Shape13"), sign("Label5", "+", addSigns), box("Shape14"), sign("Label6", "=", addSigns), answerBox("Text1", "10")}))
        .with(sum(leftColumn, 2640, {box("Shape17"), sign("Label9", "+", addSigns), box("Shape18"), sign("Label10", "=", addSigns), answerBox("Text3", "?")}))
        .with(sum(leftColumn, 4800, {box("Shape11"), sign("Label3", "+", addSigns), box("Shape12"), sign("Label4", "=", addSigns), box("Shape19")}))
        .with(sum(leftColumn, 6840, {box("Shape75").idx(0), sign("Label11", "+", addSigns).idx(0), box("Shape74").idx(0),
                                     sign("Label8", "=", addSigns).idx(0), box("Shape73").idx(0)}))
        .with(sum(rightColumn, 600, {box("Shape3"), sign("Label2", "+", addSigns), box("Shape2"), sign("Label1", "=", addSigns), box("Shape1")}))
        .with(sum(rightColumn, 3000, {box("Shape6"), sign("Label13", "+", addSigns), box("Shape5"), sign("Label12", "=", addSigns), box("Shape4")}))
        // Three numbers in a column, added.
        .with(tiles(9660, 5160, 375, 360, {"Shape27", "Shape26", "Shape25",
                                           "Shape24", "Shape23", "Shape22",
                                           "Shape21", "Shape16", "Shape15"}, red, 3))
        .add(sign("Label7", "+", addSigns, 9240, 5760))
        .add(line("Line6").from(9540, 6240, 10860, 6240))
        .add(line("Line5").from(9540, 6480, 10860, 6480))
        .with(dotGrid(5280, 1320))
        // Four in a row: a board with four red counters on a rising diagonal.
        .with(recolour(tiles(5280, 4080, 255, 240, {"Shape106", "Shape105", "Shape104", "Shape103", "Shape102", "Shape101",
                                                    "Shape100", "Shape99", "Shape98", "Shape97", "Shape96", "Shape95",
                                                    "Shape94", "Shape93", "Shape92", "Shape91", "Shape90", "Shape89",
                                                    "Shape88", "Shape87", "Shape86", "Shape85", "Shape84", "Shape83",
                                                    "Shape82", "Shape81", "Shape80", "Shape72", "Shape71", "Shape70",
                                                    "Shape69", "Shape68", "Shape67", "Shape66", "Shape65", "Shape64"}, 0xFFFFC0),
                       {"Shape96", "Shape91", "Shape86", "Shape81"}, red)));
}

}  // namespace quillory
