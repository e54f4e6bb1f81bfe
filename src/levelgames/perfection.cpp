/*
 * Runs the Perfection screen: a five-by-five square with row heads at Questions 1 to 5, column
 * heads at Questions 10 to 50, and 25 answers boxes numbered 0 to 24. START draws a square for the
 * level through quillory::newgrid; ask lays it out and askcell opens the cells in grid_.order one
 * at a time, lighting their two heads. Timer1 counts the time label down each second. At zero,
 * nextcell blacks the cell out, while checkanswer greens a right product and scores it; either way
 * the next cell is asked until all 25 are done. endround turns the score into a percentage,
 * records a pass and offers another go or the way back to mulmenu.
 */
#include "levelgames/perfection.h"

#include "common/answerentry.h"
#include "frames/levelofferbox.h"
#include "common/numbers.h"
#include "record/module1.h"
#include "frames/platformdraws.h"
#include "levelgames/gamecolours.h"

namespace quillory {

using namespace ui;
using namespace gamecolour;

namespace {
constexpr int cellsInAGo = 25;
}  // namespace

// The level is always read back from the label's caption, so changing the caption changes the
// level that every later call uses.
double perfection::level() { return numval(c("level").caption()); }

FormDesign perfection::design() const {
    const FontStyle heads = font("Comic Sans MS", 42);
    const FontStyle board = font("Comic Sans MS", 24);
    std::vector<ControlDesign> rows = {
        shape("Shape1").at(360, 480, 7695, 7695).fill(0xFFC0FF),
        label("Questions").idx(0).text("X").at(600, 720, 1215, 1215).back(red).font(heads).bordered().centred(),
    };
    // Column heads go along the top at indexes 10, 20 and so on up to 50. Index 0 is the X in the
    // corner.
    for (int m = 1; m <= 5; ++m)
        rows.push_back(label("Questions").idx(10 * m).at(1800 + 1200 * (m - 1), 720, 1215, 1215).back(red).font(heads).bordered().centred());
    for (int k = 1; k <= 5; ++k)
        rows.push_back(label("Questions").idx(k).at(600, 1920 + 1200 * (k - 1), 1215, 1215).back(red).font(heads).bordered().centred());
    // Black ink also once a cell is closed: a right product stays readable on green.
    for (int k = 0; k < cellsInAGo; ++k)
        rows.push_back(textBox("answers").idx(k).at(1800 + 1200 * (k % 5), 1920 + 1200 * (k / 5), 1215, 1215).back(yellow).fore(black)
                           .font("Comic Sans MS", 34.5, bold).centred().hidden().disabled().tab(2 + k));
    const FontStyle buttons = font("Comic Sans MS", 20.25, bold);
    for (ControlDesign row : {
             button("Command1").text("START").at(8880, 1080, 2175, 855).font(buttons).tab(0),
             button("Command13").text("EXIT").at(8880, 2400, 2175, 855).font(buttons).tab(1),
             label("timelabel").text("Time").at(8400, 3960, 1695, 735).back(0x80FF80).font(board).bordered().centred(),
             label("time").at(10080, 3960, 1455, 735).back(0xC0FFC0).font(board).bordered().centred(),
             label("scorelabel").text("Score").at(8400, 5040, 1695, 735).back(0xFF8080).font(board).bordered().centred(),
             label("score").at(10080, 5040, 1455, 735).back(0xFFC0C0).font(board).bordered().centred(),
             label("Label1").text("Level").at(8400, 6120, 1695, 735).back(0x8080FF).font(board).bordered().centred(),
             label("level").at(10080, 6120, 1455, 735).back(0xC0C0FF).font(board).bordered().centred(),
             timer("Timer1").every(1000).disabled(),
         })
        rows.push_back(row);
    return formDesign("Perfection").at(1230, 1125).client(11880, 8490).back(0xFF8080).font(font("Comic Sans MS", 8.25)).with(std::move(rows));
}

void perfection::wire() {
    onClick("Command1", [this] { Command1_Click(); });
    onClick("Command13", [this] { Command13_Click(); });
    onKeyPress("answers", [this](int index, int& key) { answers_KeyPress(index, key); });
    onTimer("Timer1", [this] { Timer1_Timer(); });
}

void perfection::Form_Activate() {
    c("level").setCaption(levelOffer(Module1.levelperfection));
    c("Command1").setEnabled(true);
}

// The first cell is asked untimed, so START sets the time itself after the square is laid out.
void perfection::Command1_Click() {
    c("Command1").setEnabled(false);
    newgrid();
    c("time").setCaption(plaintext(cellTime(level())));
    c("Timer1").setEnabled(true);
}

void perfection::newgrid() { ask(quillory::newgrid(level(), platformDraws())); }

// Every cell is reset to hidden, empty and yellow before the first cell is asked, so nothing from
// the last go remains. The score restarts at 0.
void perfection::ask(const PerfectionGrid& grid) {
    grid_ = grid;
    for (int k = 1; k <= 5; ++k) {
        c("Questions", k).setCaption(plaintext(grid_.rows[k - 1]));
        c("Questions", 10 * k).setCaption(plaintext(grid_.cols[k - 1]));
    }
    for (int k = 0; k < cellsInAGo; ++k) {
        Control& cell = c("answers", k);
        cell.setText(QString());
        cell.setVisible(false);
        cell.setBackColour(yellow);
    }
    askpos = 0;
    askcell(false);
    c("score").setCaption(QStringLiteral("0"));
}

// Uses the current currow and curcol, so a cell's heads must be put back to red before askcell
// moves them to the next cell.
void perfection::headsColour(Colour colour) {
    c("Questions", currow).setBackColour(colour);
    c("Questions", curcol).setBackColour(colour);
}

void perfection::askcell(bool timed) {
    // grid_.order gives the shuffled cell at each position, and cellcoords gives that cell's row
    // and column head indexes.
    curcell = grid_.order[askpos];
    const CellHeads heads = cellcoords(curcell);
    currow = heads.currow;
    curcol = heads.curcol;
    headsColour(yellow);
    Control& cell = c("answers", curcell);
    cell.setVisible(true);
    cell.setEnabled(true);
    cell.setFocus();
    if (!timed) return;
    c("time").setCaption(plaintext(cellTime(level())));
    c("Timer1").setEnabled(true);
}

// Every tick lowers the time by 1; nextcell acts only once the time has reached 0.
void perfection::Timer1_Timer() {
    c("time").setCaption(plaintext(numval(c("time").caption()) - 1));
    nextcell();
}

void perfection::nextcell() {
    if (numval(c("time").caption()) != 0) return;
    c("Timer1").setEnabled(false);
    headsColour(red);
    Control& cell = c("answers", curcell);
    cell.setText(QString());
    cell.setEnabled(false);
    cell.setBackColour(black);
    // After the 25th cell the round ends; otherwise the next cell gets its own time and the clock
    // restarts.
    if (++askpos == cellsInAGo) endround();
    else askcell(true);
}

void perfection::answers_KeyPress(int index, int& key) {
    Control& box = c("answers", index);
    if (!plainEntry(box.text(), SignsTested::AboveZeroOnly)) {
        box.setText(QString());
        return;
    }
    if (key == 13) checkanswer();
}

void perfection::checkanswer() {
    const double R = numval(c("Questions", currow).caption());
    const double C = numval(c("Questions", curcol).caption());
    Control& cell = c("answers", curcell);
    // A wrong or empty answer sets the time to 0 and goes through nextcell, so it is treated just
    // like running out of time: the cell is cleared and blacked out.
    if (C * R != numval(cell.text()) || cell.text().isEmpty()) {
        cell.setText(QString());
        c("time").setCaption(QStringLiteral("0"));
        nextcell();
        return;
    }
    // The clock stops before the score is raised; askcell(true) starts it again for the next cell.
    c("Timer1").setEnabled(false);
    Beep();
    headsColour(red);
    c("score").setCaption(plaintext(numval(c("score").caption()) + 1));
    cell.setEnabled(false);
    cell.setBackColour(green);
    if (++askpos == cellsInAGo) endround();
    else askcell(true);
}

void perfection::endround() {
    const int pct = percentOf(numval(c("score").caption()));
    const bool passed = passes(pct);
    // Only a pass is written to Module1.levelperfection, as the level just played.
    if (passed) Module1.levelperfection = CellValue::number(level());
    const QString question = QStringLiteral("You scored ") + numtext(pct) + QStringLiteral("% on level ") + c("level").caption() +
                             (passed ? QStringLiteral(". Do you want to try the next level?") : QStringLiteral(". Do you want to try again?"));
    if (MsgBox(question, Buttons::YesNo) != vbYes) {
        Command13_Click();
        return;
    }
    // The level goes up before newgrid, so the new square is drawn for the new level.
    if (passed) c("level").setCaption(plaintext(level() + 1));
    newgrid();
    // The first cell of a go begun here gets 10 - level seconds, not its cell time.
    c("time").setCaption(plaintext(10 - level()));
    c("Timer1").setEnabled(true);
}

// Every cell is reset before mulmenu is shown. This also runs when the pupil declines to go on and
// when a close is requested.
void perfection::Command13_Click() {
    for (int k = 0; k < cellsInAGo; ++k) {
        Control& cell = c("answers", k);
        cell.setText(QString());
        cell.setVisible(false);
        cell.setEnabled(false);
        cell.setBackColour(yellow);
    }
    switchTo(QStringLiteral("mulmenu"), *this);
}

}  // namespace quillory
