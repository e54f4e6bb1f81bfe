/*
 * Runs one game of four in a row against the computer on top of FourScreen, using two timers:
 * Timer2 counts down the pupil's 60 seconds and Timer1 counts the computer's thinking ticks. A
 * pupil's turn that neither wins nor fills the board ends in handover, whether the cell was right,
 * the sum wrong, PASS pressed or time run out. Handover starts Timer1, and its fourth tick calls
 * computermove, which places green and then either ends the game or returns the turn through
 * playerturn. Every ending goes through endquestion.
 */
#include "boardgames/fourinarow.h"

#include "frames/platformdraws.h"
#include "common/numbers.h"
#include "record/module1.h"

namespace quillory {

using namespace ui;
using namespace fourcolour;

namespace {
const QString choose = QStringLiteral("Choose a number from the left, followed by a number from the right.");
}

FormDesign fourinarow::design() const {
    const FontStyle big = font("Comic Sans MS", 24);
    return formDesign("Four in a row").at(0, 735).client(11880, 8595).back(0xFFC0C0)
        .with({
            button("Command1").text("Start").at(120, 120, 1695, 975).font("Comic Sans MS", 18, bold),
            button("exit").text("Exit").at(120, 1320, 1695, 975).font("Comic Sans MS", 18, bold),
            label("levellabel").text("Level").at(2040, 240, 1455, 735).back(0x8080FF).font(big).bordered().centred(),
            label("level").at(3480, 240, 1335, 735).back(0xC0C0FF).font(big).bordered().centred(),
            label("timelabel").text("Time").at(2040, 1320, 1455, 735).back(0xFFFF00).font(big).bordered().centred(),
            label("time").at(3480, 1320, 1335, 735).back(0xFFFFC0).font(big).bordered().centred(),
            timer("Timer1").every(1000).disabled(),
            timer("Timer2").every(1000).disabled(),
        })
        .with(boardRows(2520));
}

void fourinarow::wire() {
    FourScreen::wire();
    onClick("Command1", [this] { Command1_Click(); });
    onClick("exit", [this] { exit_Click(); });
    onTimer("Timer1", [this] { Timer1_Timer(); });
    onTimer("Timer2", [this] { Timer2_Timer(); });
}

// The level lives only in this label's caption; Start sets an empty caption to 1 before reading
// it.
int fourinarow::level() { return static_cast<int>(numval(c("level").caption())); }

void fourinarow::Command1_Click() {
    c("Command1").setEnabled(false);
    if (c("level").caption().isEmpty()) c("level").setCaption(QStringLiteral("1"));
    MsgBox(QStringLiteral("You are allowed 60 seconds for each turn."));
    // Clearing owners and statuses before dealing means a game restarted from endquestion begins
    // with 0 moves.
    board_.start();
    deal(four::computerGame(level(), platformDraws()));
    c("Text1").setText(choose);
    c("Label4").setBackColour(lamp);
    enableNumbers("xvalue", true);
    c("time").setCaption(QStringLiteral("60"));
    c("Timer2").setEnabled(true);
}

void fourinarow::Label1_Click(int index) {
    // The index encodes a cell as 100 x row + column, so 507 is row 5, column 7; clicking a taken
    // cell does nothing, and the picks and clock keep running.
    if (!board_.isFree(index / 100, index % 100)) return;
    if (!rightcell(index, four::Kind::Add)) {
        c("time").setCaption(QString());
        c("Timer2").setEnabled(false);
        MsgBox(QStringLiteral("That is not correct! Your turn is passed to the computer."));
        handover();
        return;
    }
    // The status is the one the turn began with: 3 there completes four.
    const bool won = board_.status(four::Side::Red, index / 100, index % 100) == four::winning;
    // claim makes this cell's status 4, so the win must be read before it.
    claim(four::Side::Red, index);
    c("Label6").setBackColour(freeCell);
    c("pass").setVisible(false);
    c("time").setCaption(QString());
    c("Timer2").setEnabled(false);
    if (won) {
        endquestion(QStringLiteral("Well done, you have won! Do you want to try the next level?"), true);
        return;
    }
    // With no win, the 36th counter fills the board and the game is a draw.
    if (board_.moves() == four::cellsOnBoard) {
        gamedrawn();
        return;
    }
    handover();
}

void fourinarow::pass_Click() {
    // The clock stops here, so it cannot run out and hand the turn over a second time.
    c("time").setCaption(QString());
    c("Timer2").setEnabled(false);
    handover();
}

void fourinarow::handover() {
    endpicks();
    // Neither column may be picked while the computer thinks, also after a time-out in step 1 or 2.
    enableNumbers("xvalue", false);
    enableNumbers("expression", false);
    c("Timer1").setEnabled(true);
}

void fourinarow::Timer2_Timer() {
    // The clock is kept in the caption: "60" becomes 59 on the first tick, so the 60th tick
    // reaches 0.
    const int left = static_cast<int>(numval(c("time").caption())) - 1;
    c("time").setCaption(QString::number(left));
    if (left != 0) return;
    c("Timer2").setEnabled(false);
    MsgBox(QStringLiteral("You ran out of time. Your turn passes to the computer."));
    handover();
}

void fourinarow::Timer1_Timer() {
    c("Label7").setBackColour(green);
    c("Text1").setText(QStringLiteral("Wait a moment, I am thinking!!!"));
    c("time").setCaption(QString());
    c("Timer2").setEnabled(false);
    // Ticks 1 to 3 only return, so the computer moves on the fourth, about four seconds after
    // handover at the 1000 ms interval; each tick also keeps the pupil's clock stopped.
    if (++thinkticks < 4) return;
    c("Timer1").setEnabled(false);
    thinkticks = 0;
    computermove();
}

void fourinarow::computermove() {
    c("Timer2").setEnabled(false);
    c("time").setCaption(QString());
    // chooseMove evaluates the board itself, so the choice sees the pupil's latest counter.
    lastMove_ = four::chooseMove(board_, platformDraws());
    claim(four::Side::Green, four::cellIndex(lastMove_.row, lastMove_.col));
    // claim has already placed the counter; only a Win reason ends the game as the computer's win.
    if (lastMove_.reason == four::Reason::Win) computerwon();
    else if (board_.moves() == four::cellsOnBoard) gamedrawn();
    else playerturn();
}

void fourinarow::playerturn() {
    // Re-evaluating after the computer's counter gives Label1_Click the statuses it checks for a
    // winning cell.
    board_.evaluate();
    c("Text1").setText(choose);
    c("Label4").setBackColour(lamp);
    c("Label7").setBackColour(lamp);
    enableNumbers("xvalue", true);
    c("time").setCaption(QStringLiteral("60"));
    c("Timer2").setEnabled(true);
}

void fourinarow::endquestion(const QString& question, bool nextLevel) {
    const int reply = MsgBox(question, Buttons::YesNo);
    Module1.answer = CellValue::int32(reply);
    if (reply != vbYes) {
        exit_Click();
        return;
    }
    // Yes clears the screen and raises the level only after the pupil's win (3 becomes 4).
    // Form_Load disables the columns, and Command1_Click starts the next game, keeping the level
    // because its caption is no longer empty.
    resetboard();
    if (nextLevel) c("level").setCaption(QString::number(level() + 1));
    Form_Load();
    Command1_Click();
}

void fourinarow::computerwon() { endquestion(QStringLiteral("The computer has won. Do you want another go?"), false); }

void fourinarow::gamedrawn() { endquestion(QStringLiteral("The game is drawn. Do you want another go?"), false); }

void fourinarow::exit_Click() { switchTo(QStringLiteral("addmenu"), *this); }

}  // namespace quillory
