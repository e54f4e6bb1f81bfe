/*
 * Builds and drives the controls both four-in-a-row screens share, while the game state stays in
 * board_. A turn runs xvalue_Click, which moves the lamp to the right column and enables only the
 * right numbers. Then expression_Click lights the board, shows PASS and enables the cells. The
 * derived screen's Label1_Click checks the clicked cell with rightcell and closes the picks
 * through endpicks. Form_Load and resetboard put the controls back at rest between games, and
 * claim carries a counter to both the screen and board_.
 */
#include "boardgames/fourscreen.h"

#include "common/numbers.h"

namespace quillory {

using namespace ui;
using namespace fourcolour;

namespace {
constexpr int first = four::firstRow, last = four::lastRow;
const QString prompt = QStringLiteral("Add your two numbers together.");
}  // namespace

std::vector<ControlDesign> FourScreen::boardRows(int columnTop) {
    const FontStyle numberFont = font("Comic Sans MS", 26.25);
    const FontStyle headingFont = font("Comic Sans MS", 24);
    std::vector<ControlDesign> rows{
        // The lamps lie behind what they light.
        label("Label7").at(5040, 120, 6735, 1215).back(frameRest).bordered(),
        label("Label4").at(720, columnTop, 1695, 5295).back(red).bordered(),
        label("Label5").at(2640, columnTop, 1695, 5295).back(orange).bordered(),
        label("Label6").at(5040, 1440, 6735, 6735).back(freeCell).bordered(),
        label("Label2").text("1st").at(840, columnTop + 120, 1455, 735).back(red).font(headingFont).bordered().centred(),
        label("Label3").text("2nd").at(2760, columnTop + 120, 1455, 735).back(orange).font(headingFont).bordered()
            .centred(),
        // The prompt line only shows text, on two lines where it needs them: a
        // one-line box cut the longest prompts off and greyed them out.
        label("Text1").at(5160, 240, 6495, 975).back(frameRest).font("Comic Sans MS", 15.75).bordered().centred(),
        button("pass").text("PASS").at(10440, 720, 975, 375).font("Comic Sans MS", 11.25, bold).hidden(),
    };
    for (int i = first; i <= last; ++i) {
        // Pick rows are 720 apart; with columnTop 2520, row 4 sits at 3360 and row 9 at 6960.
        const int top = columnTop + 840 + 720 * (i - first);
        rows.push_back(label("xvalue").idx(i).at(840, top, 1455, 735).back(leftRest).font(numberFont).bordered().centred());
        rows.push_back(
            label("expression").idx(i).at(2760, top, 1455, 735).back(rightRest).font(numberFont).bordered().centred());
    }
    for (int r = first; r <= last; ++r)
        for (int c = first; c <= last; ++c)
            rows.push_back(label("Label1").idx(four::cellIndex(r, c))
                               .at(5160 + 1080 * (c - first), 1560 + 1080 * (r - first), 1095, 1095)
                               .back(freeCell).fore(0x000000).font("Comic Sans MS", 27.75, bold).bordered().centred());
    return rows;
}

void FourScreen::wire() {
    onClick("xvalue", [this](int i) { xvalue_Click(i); });
    onClick("expression", [this](int i) { expression_Click(i); });
    onClick("Label1", [this](int i) { Label1_Click(i); });
    onClick("pass", [this] { pass_Click(); });
}

void FourScreen::Form_Load() {
    // Nothing can be clicked until Start enables the left column.
    enableCells(false);
    enableNumbers("xvalue", false);
    enableNumbers("expression", false);
}

void FourScreen::enableCells(bool enabled) {
    for (int r = first; r <= last; ++r)
        for (int col = first; col <= last; ++col) c("Label1", four::cellIndex(r, col)).setEnabled(enabled);
}

void FourScreen::enableNumbers(const char* column, bool enabled) {
    for (int i = first; i <= last; ++i) c(column, i).setEnabled(enabled);
}

void FourScreen::deal(const four::Numbers& numbers) {
    for (int i = first; i <= last; ++i) {
        // Picks are indexed 4 to 9, and leftAt and rightAt take the same index, so xvalue(4) shows
        // left[0].
        c("xvalue", i).setCaption(QString::number(numbers.leftAt(i)));
        c("expression", i).setCaption(QString::number(numbers.rightAt(i)));
    }
    for (int r = first; r <= last; ++r)
        for (int col = first; col <= last; ++col) {
            Control& cell = c("Label1", four::cellIndex(r, col));
            // Each cell gets the free colour back, so dealing also wipes the last game's counters
            // from view.
            cell.setBackColour(freeCell);
            cell.setCaption(QString::number(numbers.at(r, col)));
        }
}

void FourScreen::xvalue_Click(int index) {
    c("xvalue", index).setBackColour(leftPicked);
    c("Label4").setBackColour(red);
    c("Label5").setBackColour(lamp);
    // The index is kept so rightcell and endpicks can find the picked number later.
    leftpick = index;
    enableNumbers("xvalue", false);
    enableNumbers("expression", true);
}

void FourScreen::expression_Click(int index) {
    c("expression", index).setBackColour(rightPicked);
    c("Label5").setBackColour(orange);
    c("Label6").setBackColour(lamp);
    c("pass").setVisible(true);
    rightpick = index;
    enableNumbers("expression", false);
    // Cells are enabled only after rightpick is set, so a cell click always has a right pick to
    // check.
    enableCells(true);
    c("Text1").setText(prompt);
}

void FourScreen::endpicks() {
    c("Label6").setBackColour(freeCell);
    c("pass").setVisible(false);
    enableCells(false);
    // Either pick may still be unset, for instance after a time-out before any number was chosen.
    if (leftpick) c("xvalue", *leftpick).setBackColour(leftRest);
    if (rightpick) c("expression", *rightpick).setBackColour(rightRest);
}

void FourScreen::claim(four::Side side, int index) {
    c("Label1", index).setBackColour(side == four::Side::Red ? red : green);
    // The index splits back into row and column, so 507 becomes 5 and 7.
    board_.place(side, index / 100, index % 100);
    Beep();
}

int FourScreen::number(const char* column, int index) { return static_cast<int>(numval(c(column, index).caption())); }

bool FourScreen::rightcell(int index, four::Kind kind) {
    if (!leftpick || !rightpick) return false;
    // With Add, picks showing 12 and 30 give 42, and the cell is right only when its caption reads
    // exactly "42".
    const int value = four::combine(kind, number("xvalue", *leftpick), number("expression", *rightpick));
    return c("Label1", index).caption() == QString::number(value);
}

void FourScreen::resetboard() {
    for (int r = first; r <= last; ++r) {
        for (int col = first; col <= last; ++col) {
            Control& cell = c("Label1", four::cellIndex(r, col));
            cell.setBackColour(freeCell);
            cell.setCaption(QString());
        }
        // The pick columns share the indices 4 to 9 with the rows, so the same loop clears them.
        c("xvalue", r).setCaption(QString());
        c("xvalue", r).setBackColour(leftRest);
        c("expression", r).setCaption(QString());
        c("expression", r).setBackColour(rightRest);
    }
    c("Label4").setBackColour(red);
    c("Label5").setBackColour(orange);
    c("Label6").setBackColour(freeCell);
    c("Label7").setBackColour(frameRest);
}

}  // namespace quillory
