/*
 * The two-player games menu has a table of 13 rows: four sum searches, three darts games, and the
 * four-in-a-row and snap control arrays. There are no option boxes. Beyond the shared TopicMenu
 * behaviour, it keeps a LEVEL choice for four in a row. A `fourlev` click writes the level to
 * `Module1.fourrowlevel`, and Form_Load checks the matching option again. A four-in-a-row button
 * opens only once one of the three options is checked. Each activation clears the form and
 * repaints the darts corner and its dartboard.
 */
#include "app/pairmenu.h"

#include "app/menudecor.h"

namespace quillory {

using namespace ui;
using namespace menudecor;

namespace {

using M = Module1Cells;

// No row stores ticks. The four search rows all open "search2" and differ only in search kind 1 to
// 4. Four-in-a-row writes its index as `fourrowkind` (0, 1 or 2). Snap writes index + 1 as
// `snaplevel`, so "snap"(2) sets level 3.
const MenuButton pairButtons[] = {
    {"Command1", -1, keeps, searchkind(1), "search2"},                  // "Add search"
    {"Command2", -1, keeps, searchkind(2), "search2"},                  // "Subtract search"
    {"Command3", -1, keeps, searchkind(3), "search2"},                  // "Times search"
    {"Command4", -1, keeps, searchkind(4), "search2"},                  // "Divide search"
    {"Command8", -1, keeps, nothing, "dart"},                           // "Trebles"
    {"Command9", -1, keeps, nothing, "doubledarts"},                    // "Doubles"
    {"Command11", -1, keeps, nothing, "quaddarts"},                     // "Quads"
    {"fourinrow", 0, keeps, set(&M::fourrowkind, 0), "twoplayerfourinarow"},  // "+"
    {"fourinrow", 1, keeps, set(&M::fourrowkind, 1), "twoplayerfourinarow"},  // "-"
    {"fourinrow", 2, keeps, set(&M::fourrowkind, 2), "twoplayerfourinarow"},  // "x"
    {"snap", 0, keeps, set(&M::snaplevel, 1), "twoplayersnap"},         // "Level 1"
    {"snap", 1, keeps, set(&M::snaplevel, 2), "twoplayersnap"},         // "Level 2"
    {"snap", 2, keeps, set(&M::snaplevel, 3), "twoplayersnap"},         // "Level 3"
};

// The number of LEVEL options. It bounds the range check in Form_Load and the scan in
// `fourinrow_Click`.
constexpr int levels = 3;

}  // namespace

// The empty option span makes the base `storeoptions` and option loop do nothing for this menu.
pairmenu::pairmenu() : TopicMenu(formName, pairButtons, {}) {}

// The LEVEL 1 option is checked in the design, so a freshly built menu already has a level before
// Form_Load runs. The 36 yellow tiles form the four-in-a-row board, and four of them are turned
// red as the counters.
FormDesign pairmenu::design() const {
    const auto small = comic(12);
    const auto snapFont = comic(15.75);
    const auto signFont = comic(20.25);
    const auto levelFont = comic(8.25, bold);
    // This shared back colour is the same green as the four-in-a-row quarter's panel (Shape78).
    constexpr Colour levelBack = 0xC0FFC0;
    return numberTabs(screen("2 player games", 1020, 1035, 0x80C0FF)
        .with({
            button("Command1").text("Add search").at(600, 2640, 2175, 375).font(small),
            button("Command2").text("Subtract search").at(3240, 2640, 2175, 375).font(small),
            button("Command3").text("Times search").at(600, 3240, 2175, 375).font(small),
            button("Command4").text("Divide search").at(3240, 3240, 2175, 375).font(small),
            button("Command8").text("Trebles").at(6600, 2880, 1455, 465).font(small),
            button("Command9").text("Doubles").at(8280, 2880, 1455, 495).font(small),
            button("Command11").text("Quads").at(9960, 2880, 1455, 495).font(small),
            exitButton(3760, 3840, 1935, 735),
            achievementsButton(6240, 3840, 1935, 735),
            button("snap").idx(0).text("Level 1").at(480, 7680, 1545, 525).font(snapFont),
            button("snap").idx(1).text("Level 2").at(2280, 7680, 1440, 525).font(snapFont),
            button("snap").idx(2).text("Level 3").at(3960, 7680, 1440, 525).font(snapFont),
            button("fourinrow").idx(0).text("+").at(6960, 7680, 600, 525).font(signFont),
            button("fourinrow").idx(1).text("-").at(7875, 7680, 600, 525).font(signFont),
            button("fourinrow").idx(2).text("x").at(8760, 7680, 600, 525).font(signFont),
            optionButton("fourlev").idx(0).text("LEVEL 1").at(9960, 6480, 975, 375).back(levelBack).font(levelFont).checked(),
            optionButton("fourlev").idx(1).text("LEVEL 2").at(9960, 6960, 1095, 375).back(levelBack).font(levelFont),
            optionButton("fourlev").idx(2).text("LEVEL 3").at(9960, 7440, 1335, 375).back(levelBack).font(levelFont),

            panel("Shape1", 240, 120, 5475, 3645, 0xFFC0C0).outline(black, 2),
            frame("Shape2", 6240, 120, 5415, 3615, 2),
            panel("Shape3", 240, 4680, 5475, 3645, 0x00C0C0).outline(black, 2),
            panel("Shape78", 6240, 4680, 5475, 3645, 0xC0FFC0).outline(black, 2),
            panel("Shape5", 600, 360, 2295, 2055, 0xC0E0FF),
            frame("Shape79", 6615, 360, 2775, 2175, 2),
            panel("Shape77", 6720, 4920, 2895, 2655, 0xFFC0FF),

            picture("Image1").image(":/pictures/sumsearch.svg").at(3480, 840, 1575, 1215),
            picture("Image5").image(":/pictures/darts.svg").at(9720, 840, 1575, 1215),
            picture("Image3").image(":/pictures/cards.svg").at(480, 4920, 3375, 2655),
            picture("Image4").image(":/pictures/snap.svg").at(3960, 5760, 1575, 1215),
            picture("Image2").image(":/pictures/fourinarow.svg").at(9840, 4920, 1575, 1335),
        })
        .with(dotGrid(1080, 720))
        // Four in a row: a board with four red counters on a rising diagonal.
        .with(recolour(tiles(7080, 5160, 375, 360, {"Shape12", "Shape13", "Shape14", "Shape15", "Shape16", "Shape17",
                                                    "Shape18", "Shape19", "Shape20", "Shape21", "Shape22", "Shape23",
                                                    "Shape24", "Shape25", "Shape26", "Shape27", "Shape4", "Shape6",
                                                    "Shape7", "Shape8", "Shape9", "Shape10", "Shape11", "Shape64",
                                                    "Shape65", "Shape66", "Shape67", "Shape68", "Shape69", "Shape70",
                                                    "Shape71", "Shape72", "Shape73", "Shape74", "Shape75", "Shape76"}, yellow),
                       {"Shape22", "Shape27", "Shape9", "Shape66"}, red)));
}

// The base binds every table row along with EXIT and Achievements. The two bindings here route
// four-in-a-row clicks through the level check and handle the LEVEL options, which have no table
// row.
void pairmenu::wire() {
    TopicMenu::wire();
    onClick("fourinrow", [this](int index) { fourinrow_Click(index); });
    onClick("fourlev", [this](int index) { fourlev_Click(index); });
}

// This replaces the base Form_Load, which would only restore option ticks, and this menu has none.
void pairmenu::Form_Load() {
    // The option shown is the level four in a row will play (LEVEL 1 until one is clicked).
    const double level = Module1.fourrowlevel.num();
    // Only a whole number from 0 to 2 can name an option. A stored 1.5, 3 or -1 leaves the
    // design's LEVEL 1 checked.
    if (level >= 0 && level < levels && level == int(level)) c("fourlev", int(level)).setValue(1);
}

// The zero-based index is stored, which is the same scale Form_Load checks against `levels`.
void pairmenu::fourlev_Click(int index) { Module1.fourrowlevel = CellValue::int16(std::int16_t(index)); }

void pairmenu::fourinrow_Click(int index) {
    bool chosen = false;
    // Once one option is found checked, `||` stops reading the rest.
    for (int i = 0; i < levels; ++i) chosen = chosen || c("fourlev", i).value() == 1;
    // With no level checked, the pupil is told so and the menu stays open without switching.
    if (!chosen) {
        MsgBox(QStringLiteral("Choose a level."));
        return;
    }
    // The row writes `fourrowkind` as the button's index, then switches. No tick is stored,
    // because the row says `keeps`.
    open(row("fourinrow", index));
}

// Cls comes first and the board is painted last, so the dartboard lies on top of both filled
// rectangles.
void pairmenu::Form_Activate() {
    // Painted afresh at every activation, so the background never piles up.
    Cls();
    drawRect(6240, 120, 11650, 3730, 0xC0C0FF, 0xC0C0FF);  // inside the darts quarter
    drawRect(6600, 360, 9370, 2530, 0xFFC0FF, 0xFFC0FF);   // inside the darts frame
    // The point (8000, 1440) lies near the middle of the frame just filled (x 6600 to 9370, y 360
    // to 2530).
    paintDartboard(*this, 8000, 1440);
}

}  // namespace quillory
