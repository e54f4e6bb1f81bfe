/*
 * Plays the four-in-a-row game against the computer, opened from the addition menu, through the
 * form's real controls. Each test starts a game through the fixture and then drives it: the pupil
 * picks a left and a right number, clicks the cell showing their sum, and the computer answers
 * after ticks of Timer1 while Timer2 counts down the pupil's turn. Scripted answers to the fixed
 * message texts below steer wins, losses, draws and time-outs, and scriptUsed confirms each
 * scripted box appeared. Cells are numbered 100 x row + column, with rows and columns 4 to 9, as
 * in fourplay.h.
 */
#include "app/addmenu.h"
#include "boardgames/fourinarow.h"
#include "fourplay.h"

using namespace quillory;
using namespace quillory::ui;
using namespace quillory::test;
using namespace quillory::fourcolour;

namespace {

// These texts must match the form's message boxes exactly, since a scripted answer is matched by
// its text.
const QString wrong = QStringLiteral("That is not correct! Your turn is passed to the computer.");
const QString outOfTime = QStringLiteral("You ran out of time. Your turn passes to the computer.");
const QString pupilWon = QStringLiteral("Well done, you have won! Do you want to try the next level?");
const QString computerWon = QStringLiteral("The computer has won. Do you want another go?");
const QString drawn = QStringLiteral("The game is drawn. Do you want another go?");
const QString choose = QStringLiteral("Choose a number from the left, followed by a number from the right.");

// The pupil's moves of two games against the computer's own replies: a win
// by a row of four at 908, and a game that fills the board without four.
const int winning[] = {906, 404, 905, 907, 908};
// Each cell must still be free when it is claimed, so the game only works while the computer makes
// these same replies; the test checks this on every move.
const int drawing[] = {505, 809, 804, 509, 806, 704, 707, 606, 706, 406, 504, 708, 807, 905, 405, 409, 909, 609};
// A game whose last free cell, 906, completes the computer's row 9.
const int lastCellToTheComputer[] = {706, 808, 804, 705, 608, 404, 604, 708, 507,
                                     408, 704, 406, 806, 807, 905, 409, 509, 609};

}  // namespace

// The fixture gives each test its own platform(), whose scripted answers and list of shown boxes
// are used below.
class TestFourInARow : public ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void openedFromTheAdditionMenu();
    void rightSumEarnsTheCellThenTheComputerMoves();
    void wrongSumLosesTheMove();
    void takenCellIsIgnored();
    void turnClockRunsOutInStepTwo();
    void passStopsTheClockAndTheComputerMovesOnce();
    void pupilWinsAndGoesUpALevel();
    void pupilWinsAndLeaves();
    void computerWinsYesAndNo();
    void drawnGame();
    void computersWinningLastCellIsNoDraw();
    void exitWhileThinking_data();
    void exitWhileThinking();
    void sameNumberTwiceEitherCellAccepted();

private:
    // Picking two numbers makes the pass button visible; passing hands the turn over and think
    // lets the computer make its move.
    void passTurn(fourinarow& f) {
        pickNumbers(f, 4, 4);
        click(f.c("pass"));
        think(f);
    }
};

// Before Command1 is clicked no level is shown and no numbers can be picked; starting shows the
// sixty-second box, deals left numbers from 1 to 49 and starts the pupil's clock at 60.
void TestFourInARow::openedFromTheAdditionMenu() {
    addmenu& menu = form<addmenu>();
    menu.Show();
    click(menu.c("fourinrow"));
    fourinarow& f = form<fourinarow>();
    QVERIFY(f.isVisible() && f.active());
    QVERIFY(!menu.loaded());
    QCOMPARE(f.c("level").caption(), QString());
    QVERIFY(allEnabled(f, "xvalue", false) && allEnabled(f, "Label1", false));

    platform().answerOk(sixty);
    click(f.c("Command1"));
    QVERIFY(!f.c("Command1").enabled());
    QCOMPARE(f.c("level").caption(), QStringLiteral("1"));
    for (Control* x : f.array(QStringLiteral("xvalue"))) QVERIFY(numval(x->caption()) >= 1 && numval(x->caption()) <= 49);
    QVERIFY(allEnabled(f, "xvalue", true));
    // Right numbers and cells stay disabled until a left number has been picked.
    QVERIFY(allEnabled(f, "expression", false));
    QVERIFY(allEnabled(f, "Label1", false));
    QCOMPARE(f.c("Text1").text(), choose);
    QVERIFY(showsWhole(f.c("Text1")));
    QCOMPARE(f.c("Label4").backColour(), lamp);
    QCOMPARE(f.c("time").caption(), QStringLiteral("60"));
    QVERIFY(f.c("Timer2").enabled());

    // Exit unloads the game and shows the addition menu again.
    click(f.c("exit"));
    QVERIFY(!f.loaded());
    QVERIFY(form<addmenu>().isVisible());
    QVERIFY(platform().scriptUsed());
}

void TestFourInARow::rightSumEarnsTheCellThenTheComputerMoves() {
    fourinarow& f = startAgainstComputer(platform());
    click(f.c("xvalue", 5));
    // The chosen left number is marked, and only the right numbers can be picked next.
    QCOMPARE(f.c("xvalue", 5).backColour(), leftPicked);
    QVERIFY(allEnabled(f, "xvalue", false) && allEnabled(f, "expression", true));
    click(f.c("expression", 6));
    QVERIFY(f.c("pass").visible());
    QVERIFY(allEnabled(f, "Label1", true));
    QCOMPARE(f.c("Text1").text(), QStringLiteral("Add your two numbers together."));

    // A correct claim beeps once; the count is taken first so the test checks for exactly one more
    // beep.
    const int beeps = platform().beeps;
    click(f.c("Label1", 605));  // 2 + 30: shown in row 6, column 5
    QCOMPARE(f.c("Label1", 605).backColour(), red);
    QCOMPARE(platform().beeps, beeps + 1);
    QCOMPARE(f.moves(), 1);
    QVERIFY(!f.c("pass").visible());
    QVERIFY(allEnabled(f, "Label1", false));
    QCOMPARE(f.c("xvalue", 5).backColour(), leftRest);
    QCOMPARE(f.c("expression", 6).backColour(), rightRest);
    // The pupil's clock stops and the computer's thinking timer starts.
    QVERIFY(!f.c("Timer2").enabled());
    QVERIFY(f.c("Timer1").enabled());

    // The first tick only lights the thinking lamp and prompt; the green piece appears after the
    // fourth tick.
    f.c("Timer1").fireTimer();
    QCOMPARE(f.c("Label7").backColour(), green);
    QCOMPARE(f.c("Text1").text(), QStringLiteral("Wait a moment, I am thinking!!!"));
    QVERIFY(showsWhole(f.c("Text1")));
    QCOMPARE(cellsOf(f, green), 0);
    for (int tick = 1; tick < 4; ++tick) f.c("Timer1").fireTimer();
    QCOMPARE(cellsOf(f, green), 1);
    QCOMPARE(f.moves(), 2);
    QVERIFY(!f.c("Timer1").enabled());
    // The pupil's next turn.
    QCOMPARE(f.c("time").caption(), QStringLiteral("60"));
    QVERIFY(f.c("Timer2").enabled());
    QCOMPARE(f.c("Label7").backColour(), lamp);
    QCOMPARE(f.c("Text1").text(), choose);
    QVERIFY(allEnabled(f, "xvalue", true) && allEnabled(f, "expression", false));
}

void TestFourInARow::wrongSumLosesTheMove() {
    fourinarow& f = startAgainstComputer(platform());
    // Left 4 shows 1 and right 4 shows 10, so the right cell is 404 with 11; cell 405 shows 12, so
    // this claim is wrong.
    pickNumbers(f, 4, 4);  // 1 + 10
    platform().answerOk(wrong);
    click(f.c("Label1", 405));  // shows 12
    QCOMPARE(f.c("Label1", 405).backColour(), freeCell);
    QCOMPARE(f.moves(), 0);
    // A wrong answer clears and stops the pupil's clock and hands the turn to the computer, as
    // with a pass.
    QCOMPARE(f.c("time").caption(), QString());
    QVERIFY(!f.c("Timer2").enabled());
    QVERIFY(f.c("Timer1").enabled());
    QVERIFY(!f.c("pass").visible());
    QCOMPARE(f.c("xvalue", 4).backColour(), leftRest);
    think(f);
    QCOMPARE(cellsOf(f, green), 1);  // on an empty board, at random
    QCOMPARE(f.lastMove().reason, four::Reason::Random);
    QVERIFY(platform().scriptUsed());
}

void TestFourInARow::takenCellIsIgnored() {
    fourinarow& f = startAgainstComputer(platform());
    claim(f, 404);
    think(f);
    // cellIndex turns the computer's row and column into the same 100 x row + column number used
    // for the cells.
    const int computer = four::cellIndex(f.lastMove().row, f.lastMove().col);
    // The right sum of the computer's cell, clicked there: nothing happens, the turn goes on.
    pickNumbers(f, computer % 100, computer / 100);
    click(f.c("Label1", computer));
    click(f.c("Label1", 404));
    // Neither click counts: the occupied cells stay as they are, the move count stays at 2 and the
    // pupil's turn goes on.
    QCOMPARE(f.moves(), 2);
    QVERIFY(f.c("pass").visible());
    QVERIFY(f.c("Timer2").enabled());
    QVERIFY(!f.c("Timer1").enabled());
}

void TestFourInARow::turnClockRunsOutInStepTwo() {
    fourinarow& f = startAgainstComputer(platform());
    click(f.c("xvalue", 4));
    // Each Timer2 tick takes a second off the 60, so 59 ticks leave 1.
    for (int tick = 0; tick < 59; ++tick) f.c("Timer2").fireTimer();
    QCOMPARE(f.c("time").caption(), QStringLiteral("1"));
    platform().answerOk(outOfTime);
    // The last tick shows 0 and the out-of-time box, then hands the turn to the computer.
    f.c("Timer2").fireTimer();
    QCOMPARE(f.c("time").caption(), QStringLiteral("0"));
    QVERIFY(!f.c("Timer2").enabled());
    QVERIFY(f.c("Timer1").enabled());
    // Neither column can be picked while the computer thinks.
    QVERIFY(allEnabled(f, "xvalue", false) && allEnabled(f, "expression", false));
    QCOMPARE(f.c("xvalue", 4).backColour(), leftRest);
    think(f);
    QCOMPARE(cellsOf(f, green), 1);
    QVERIFY(allEnabled(f, "xvalue", true) && allEnabled(f, "expression", false));
    QVERIFY(platform().scriptUsed());
}

void TestFourInARow::passStopsTheClockAndTheComputerMovesOnce() {
    fourinarow& f = startAgainstComputer(platform());
    for (int tick = 0; tick < 59; ++tick) f.c("Timer2").fireTimer();
    pickNumbers(f, 4, 4);
    click(f.c("pass"));
    QVERIFY(!f.c("pass").visible());
    QVERIFY(!f.c("Timer2").enabled());
    // The last second cannot run out after the pass: no time-out box, no second hand-over.
    f.c("Timer2").fireTimer();
    think(f);
    // Extra thinking ticks must not make the computer move a second time.
    for (int tick = 0; tick < 8; ++tick) f.c("Timer1").fireTimer();
    QCOMPARE(cellsOf(f, green), 1);
    QCOMPARE(f.moves(), 1);
    // The one box shown is the sixty-second box from starting the game.
    QVERIFY(platform().shown.size() == 1);  // only the 60-second message
}

void TestFourInARow::pupilWinsAndGoesUpALevel() {
    // A level loaded from a pupil file is neither offered nor changed.
    Module1.levelfourinarow = CellValue::int16(3);
    fourinarow& f = startAgainstComputer(platform());
    QCOMPARE(f.c("level").caption(), QStringLiteral("1"));
    platform().answer(vbYes, pupilWon);
    platform().answerOk(sixty);
    for (int cell : winning) {
        claim(f, cell);
        // No thinking after 908: that claim completes the row and ends the game with the win box.
        if (cell != 908) think(f);
    }
    // The Yes answer is stored in Module1.answer.
    QCOMPARE(Module1.answer.num(), double(vbYes));
    QCOMPARE(f.c("level").caption(), QStringLiteral("2"));
    QCOMPARE(f.moves(), 0);
    QCOMPARE(cellsOf(f, red) + cellsOf(f, green), 0);
    // Level 2 deals left numbers from 51 to 99 on an empty board.
    for (Control* x : f.array(QStringLiteral("xvalue"))) QVERIFY(numval(x->caption()) >= 51 && numval(x->caption()) <= 99);
    QCOMPARE(f.c("Label7").backColour(), frameRest);
    QVERIFY(f.c("Timer2").enabled());
    QVERIFY(allEnabled(f, "xvalue", true));
    QVERIFY(platform().scriptUsed());
    QCOMPARE(Module1.levelfourinarow, CellValue::int16(3));
}

void TestFourInARow::pupilWinsAndLeaves() {
    fourinarow& f = startAgainstComputer(platform());
    platform().answer(vbNo, pupilWon);
    for (int cell : winning) {
        claim(f, cell);
        // Answering No unloads the form on the winning claim, so think is only called while it is
        // loaded.
        if (f.loaded() && cell != 908) think(f);
    }
    QVERIFY(!f.loaded());
    QVERIFY(form<addmenu>().isVisible());
    QCOMPARE(Module1.answer.num(), double(vbNo));
    // A new visit starts again at level 1.
    click(form<addmenu>().c("fourinrow"));
    QCOMPARE(form<fourinarow>().c("level").caption(), QString());
    QVERIFY(Module1.levelfourinarow.isEmpty());
}

void TestFourInARow::computerWinsYesAndNo() {
    fourinarow& f = startAgainstComputer(platform());
    platform().answer(vbYes, computerWon);
    platform().answerOk(sixty);
    // Passing every turn lets the computer build a row of four. The loop stops once three boxes
    // have been shown: the start's sixty-second box, the computer-won box and the new game's
    // sixty-second box; at most 10 turns guard against a game that never ends.
    for (int turn = 0; turn < 10 && platform().shown.size() < 3; ++turn) passTurn(f);
    QCOMPARE(platform().shown.size(), 3);
    QCOMPARE(f.moves(), 0);
    QCOMPARE(f.c("level").caption(), QStringLiteral("1"));
    QVERIFY(f.c("Timer2").enabled());

    // The new game deals its own numbers, so the known numbers are put back before playing on.
    f.deal(knownNumbers());
    platform().answer(vbNo, computerWon);
    // This time No is answered, so the loop ends when the form unloads.
    for (int turn = 0; turn < 10 && f.loaded(); ++turn) passTurn(f);
    QVERIFY(!f.loaded());
    QVERIFY(form<addmenu>().isVisible());
    QVERIFY(platform().scriptUsed());
}

void TestFourInARow::drawnGame() {
    fourinarow& f = startAgainstComputer(platform());
    platform().answer(vbYes, drawn);
    platform().answerOk(sixty);
    for (int cell : drawing) {
        // The cell is checked free before each claim, so a different computer reply fails here
        // with the cell number.
        QVERIFY2(f.board().isFree(cell / 100, cell % 100), qPrintable(QString::number(cell)));
        claim(f, cell);
        think(f);
    }
    QVERIFY(platform().scriptUsed());
    // Answering Yes to the drawn box starts a new game, with no moves made.
    QCOMPARE(f.moves(), 0);  // the new game
    QVERIFY(f.c("Timer2").enabled());
}

void TestFourInARow::computersWinningLastCellIsNoDraw() {
    fourinarow& f = startAgainstComputer(platform());
    // Only the computer-won box is scripted, so a draw box before or after it would fail the test.
    platform().answer(vbNo, computerWon);  // and no draw question before or after it
    for (int cell : lastCellToTheComputer) {
        QVERIFY2(f.loaded() && f.board().isFree(cell / 100, cell % 100), qPrintable(QString::number(cell)));
        claim(f, cell);
        think(f);
    }
    QVERIFY(platform().scriptUsed());
    QVERIFY(!f.loaded());
    QCOMPARE(f.lastMove().reason, four::Reason::Win);
    QCOMPARE(four::cellIndex(f.lastMove().row, f.lastMove().col), 906);
    // The pupil's 18 cells and the computer's 18 replies fill the board, and the win is reported
    // instead of a draw.
    QCOMPARE(f.moves(), four::cellsOnBoard);
}

void TestFourInARow::exitWhileThinking_data() {
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("Exit") << false;
    QTest::newRow("window closed") << true;
}

void TestFourInARow::exitWhileThinking() {
    QFETCH(bool, closeButton);
    fourinarow& f = startAgainstComputer(platform());
    claim(f, 404);
    // One thinking tick is counted before the form is left, either by Exit or by closing its
    // window.
    f.c("Timer1").fireTimer();
    if (closeButton) f.window()->close();
    else click(f.c("exit"));
    QVERIFY(!f.loaded());
    QVERIFY(form<addmenu>().isVisible());

    // The tick already counted stays: the next visit's first thinking takes three.
    fourinarow& again = startAgainstComputer(platform());
    // The new visit starts with an empty board.
    QCOMPARE(again.moves(), 0);
    claim(again, 505);
    for (int tick = 0; tick < 3; ++tick) again.c("Timer1").fireTimer();
    QCOMPARE(cellsOf(again, green), 1);
    QVERIFY(!again.c("Timer1").enabled());
}

void TestFourInARow::sameNumberTwiceEitherCellAccepted() {
    fourinarow& f = startAgainstComputer(platform());
    four::Numbers twice = knownNumbers();
    // Right index 1 now shows 10 like index 0, and its row is given the same sums, so cells 404
    // and 504 both show 11.
    twice.right[1] = 10;  // rows 4 and 5 show the same numbers
    for (int c = 0; c < 6; ++c) twice.cell[1][c] = twice.cell[0][c];
    f.deal(twice);
    // Picking left 4 and right 4 gives 1 + 10 = 11; clicking 504 instead of 404 must still be
    // accepted.
    pickNumbers(f, 4, 4);  // 1 + 10, shown on 404 and on 504
    click(f.c("Label1", 504));
    QCOMPARE(f.c("Label1", 504).backColour(), red);
    QCOMPARE(f.moves(), 1);
}

// As in the other tests, the moc file for the Q_OBJECT class in this file is included at its end.
QTEST_MAIN(TestFourInARow)
#include "tst_fourinarow.moc"
