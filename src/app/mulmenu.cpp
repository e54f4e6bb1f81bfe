/*
 * The multiplication menu is built from two tables and a design. The 17 rows of `mulButtons` give,
 * for each control, whether the option ticks are stored, which choice is written and which form
 * opens. The single `mulOptions` row ties the Negatives box to its cell. TopicMenu takes both
 * tables at construction; its `wire` binds each row, and `open` carries a row out when it is
 * clicked. `design` only lays the screen out, and `numberTabs` gives it focus order last.
 */
#include "app/mulmenu.h"

#include "app/menudecor.h"

namespace quillory {

using namespace ui;
using namespace menudecor;

namespace {

using M = Module1Cells;

// Only the first three rows (drills and MAKE) store the Negatives tick before their form opens;
// the rest keep the cell as it was. "Times search" is the only row that writes a choice, search
// kind 3, before opening "search". Every index is -1 because none of these buttons is in a control
// array.
const MenuButton mulButtons[] = {
    {"Command4", -1, stores, nothing, "mul11"},            // "Times tables"
    {"Command3", -1, stores, nothing, "maketentimes"},     // "MAKE ?"
    {"Command11", -1, stores, nothing, "mentmul"},         // "Mental times"
    {"Command5", -1, keeps, nothing, "times2"},            // "Long" 2 x 1
    {"Command12", -1, keeps, nothing, "grid21"},           // "Grid" 2 x 1
    {"Command16", -1, keeps, nothing, "italian21"},        // "Italian" 2 x 1
    {"Command6", -1, keeps, nothing, "times"},             // "Long" 3 x 1
    {"Command13", -1, keeps, nothing, "grid31"},           // "Grid" 3 x 1
    {"Command19", -1, keeps, nothing, "italian31"},        // "Italian" 3 x 1
    {"Command1", -1, keeps, nothing, "t22"},               // "Long" 2 x 2
    {"Command14", -1, keeps, nothing, "grid22"},           // "Grid" 2 x 2
    {"Command18", -1, keeps, nothing, "italian22"},        // "Italian" 2 x 2
    {"Command2", -1, keeps, nothing, "t32"},               // "Long" 3 x 2
    {"Command15", -1, keeps, nothing, "grid32"},           // "Grid" 3 x 2
    {"Command17", -1, keeps, nothing, "italian32"},        // "Italian" 3 x 2
    {"Command8", -1, keeps, searchkind(3), "search"},      // "Times search"
    {"Command9", -1, keeps, nothing, "perfection"},        // "Perfection"
};

// Form_Load ticks "equationneg" when `mulneg` holds 1, and `storeoptions` writes 1 or 0 back from
// the tick.
const MenuOption mulOptions[] = {{"equationneg", &M::mulneg}};

// The colour of every "x" and "=" sign in the decorative sums and method groups.
constexpr Colour mulSigns = 0x00C0C0;

}  // namespace

// The spans keep pointing at the two namespace-scope arrays above, which outlive every menu
// object.
mulmenu::mulmenu() : TopicMenu(formName, mulButtons, mulOptions) {}

// Tab order follows the list order of buttons, check boxes and option buttons, so moving a row
// moves its place in the focus order. Groups are appended with `with` and single controls with
// `add`. In the 36-name multiplication square (6 x 6), the first slot is nullptr and the Text2 box
// sits at that same corner (5235, 3960). The ten names turned red are the other five of the top
// row and the first name of each of the five rows below.
FormDesign mulmenu::design() const {
    const auto big = comic(14.25);
    const auto small = comic(12);
    // The six Italian buttons use a bold 11.25-point face, while the Long and Grid buttons beside
    // them use `small`.
    const auto italian = comic(11.25, bold);
    // `numberTabs` wraps the finished design, so the controls appended by every later `with` and
    // `add` are numbered as well.
    return numberTabs(screen("Multiplication Menu", 1035, 1035, 0xC0FFC0)
        .with({
            button("Command4").text("Times tables").at(960, 1080, 1455, 735).font(small),
            button("Command3").text("MAKE ?").at(960, 3000, 1455, 735).font(small),
            button("Command11").text("Mental times").at(960, 4920, 1455, 735).font(small),
            button("Command5").text("Long").at(400, 7320, 825, 735).font(small),
            button("Command12").text("Grid").at(1260, 7320, 855, 735).font(small),
            button("Command16").text("Italian").at(2130, 7320, 855, 735).font(italian),
            button("Command6").text("Long").at(8910, 1680, 855, 735).font(small),
            button("Command13").text("Grid").at(9780, 1680, 855, 735).font(small),
            button("Command19").text("Italian").at(10650, 1680, 855, 735).font(italian),
            button("Command1").text("Long").at(8910, 4320, 855, 735).font(small),
            button("Command14").text("Grid").at(9780, 4320, 855, 735).font(small),
            button("Command18").text("Italian").at(10650, 4320, 855, 735).font(italian),
            button("Command2").text("Long").at(8910, 7200, 855, 735).font(small),
            button("Command15").text("Grid").at(9780, 7200, 855, 735).font(small),
            button("Command17").text("Italian").at(10650, 7200, 855, 735).font(italian),
            heading("Text4", 3840, 360, 4200, 465, 0xFFFF00),
            button("Command8").text("Times search").at(4560, 2880, 2775, 495).font(big),
            button("Command9").text("Perfection").at(4560, 5760, 2775, 495).font(big),
            optionBox("equationneg", "Negatives", 5160, 6765, 1695),
            exitButton(3840, 7440, 2055, 735),
            achievementsButton(6000, 7440, 2055, 735),

            panel("Shape20", 360, 240, 2655, 1695, lilac),
            panel("Shape97", 360, 2160, 2655, 1695, lilac),
            panel("Shape98", 360, 4080, 2655, 1695, lilac),
            panel("Shape99", 360, 6000, 2655, 2175, lilac),
            panel("Shape100", 8880, 360, 2655, 2175, lilac),
            panel("Shape101", 8880, 3000, 2655, 2175, lilac),
            panel("Shape102", 8880, 5640, 2655, 2415, lilac),
            panel("Shape105", 3840, 360, 4215, 6135, 0x80C0FF).outline(black, 2),
            panel("Shape103", 4560, 960, 2775, 1815, 0x80FFFF),
            panel("Shape104", 4560, 3720, 2775, 1935, 0x80FFFF),
            panel("Shape108", 3840, 6720, 4215, 435, green),

            // The written methods, one operand size a group: 2 x 1, 3 x 1, 2 x 2, 3 x 2.
            box("Shape7", 1320, 6120), box("Shape8", 1680, 6120), box("Shape10", 1680, 6480),
            sign("Label1", "x", mulSigns, 930, 6480),
            line("Line3").from(1200, 6840, 2160, 6840), line("Line4").from(1200, 7200, 2160, 7200),

            box("Shape1", 9720, 480), box("Shape2", 10080, 480), box("Shape3", 10440, 480), box("Shape6", 10440, 840),
            sign("Label2", "x", mulSigns, 9300, 840),
            line("Line1").from(9600, 1200, 10920, 1200), line("Line2").from(9600, 1560, 10920, 1560),

            box("Shape9", 9840, 3120), box("Shape5", 10200, 3120), box("Shape13", 9840, 3480), box("Shape4", 10200, 3480),
            sign("Label5", "x", mulSigns, 9480, 3480),
            line("Line6").from(9720, 3840, 10680, 3840), line("Line5").from(9720, 4200, 10680, 4200),

            box("Shape22", 9720, 5880), box("Shape15", 10080, 5880), box("Shape16", 10440, 5880),
            box("Shape14", 10080, 6240), box("Shape17", 10440, 6240),
            sign("Label6", "x", mulSigns, 9360, 6240),
            line("Line7").from(9960, 6600, 10920, 6600), line("Line8").from(9960, 6960, 10920, 6960),
        })
        .with(sum(leftColumn, 480, {box("Shape11"), sign("Label3", "x", mulSigns), box("Shape12"), sign("Label4", "=", mulSigns, 0, 0, 360), box("Shape19")}))
        .with(sum(leftColumn, 2400, {box("Shape21"), sign("Label8", "x", mulSigns), box("Shape18"), sign("Label7", "=", mulSigns), answerBox("Text1", "?")}))
        .with(sum(leftColumn, 4320, {box("Shape23"), sign("Label9", "x", mulSigns), box("Shape95"), sign("Label10", "=", mulSigns), box("Shape96")}))
        .with(dotGrid(5280, 1200))
        // A multiplication square: red headings along the top and down the side.
        .add(emptyBox("Text2").at(5235, 3960, 255, 285).font("MS Serif", 8.25))
        .with(recolour(tiles(5235, 3960, 255, 240, {nullptr, "Shape24", "Shape25", "Shape26", "Shape27", "Shape64",
                                                    "Shape65", "Shape66", "Shape67", "Shape68", "Shape69", "Shape70",
                                                    "Shape71", "Shape72", "Shape73", "Shape74", "Shape75", "Shape76",
                                                    "Shape77", "Shape78", "Shape79", "Shape80", "Shape81", "Shape82",
                                                    "Shape83", "Shape84", "Shape85", "Shape86", "Shape87", "Shape88",
                                                    "Shape89", "Shape90", "Shape91", "Shape92", "Shape93", "Shape94"}, green),
                       {"Shape24", "Shape25", "Shape26", "Shape27", "Shape64", "Shape65", "Shape71", "Shape77", "Shape83", "Shape89"}, red)));
}

}  // namespace quillory
