// Perfection as the pupil meets it: opened from the multiplication menu,
// products typed into the cell being asked, the cell clock fired by hand.

#include "common/leveloffer.h"
#include "ink.h"
#include "levelplay.h"

#include <QPointer>
#include <QTimer>

using namespace quillory;
using namespace quillory::ui;
using namespace quillory::test;

namespace {

// Colours compared with backColour: red for a head not being asked, yellow for the asked row and
// column heads and the asked cell, green for a cell answered right, black for a lost cell.
constexpr Colour red = 0x0000FF;
constexpr Colour yellow = 0x00FFFF;
constexpr Colour green = 0x00FF00;
constexpr Colour black = 0x000000;

// Draws that leave the heads in order and ask the cells 0 to 24 in turn.
void unshuffled(ScriptedPlatform& p) {
    // Seventy draws of 0.0, one for each draw a go asks for: five row swaps, five column swaps and
    // twenty-five ask-order swaps, at two draws each. With every draw 0, each swap picks place 0
    // twice and changes nothing.
    for (int i = 0; i < 70; ++i) p.draws({0.0});
}

// The draws must be queued before START is clicked, because the click deals the heads and the ask
// order at once and uses them up.
void start(perfection& f, ScriptedPlatform& p) {
    unshuffled(p);
    click(f.c("Command1"));
}

}  // namespace

// Each slot drives the perfection form by clicks, typed products and Timer1 ticks fired by hand.
// It then checks captions, colours, askpos and the level stored in Module1.levelperfection.
class TestPerfection : public ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void opensFromTheMultiplicationMenu();
    void offerThenHeadsOfTheLevel();
    void shuffledHeadsAndAskOrder();
    void cellTimePerLevel();
    void rightProductsStayReadable();
    void levelPassedAndStoredAsADouble();
    void levelFailed();
    void zeroProductsAndRefusedText();
    void wrongProductInTheLastCellEndsTheGo();
    void noLimitFromLevel17();
    void exitDuringAGo_data();
    void exitDuringAGo();
};

void TestPerfection::opensFromTheMultiplicationMenu() {
    perfection& f = openPerfection();
    QVERIFY(f.isVisible() && f.active());
    // With no level stored, opening shows no message box and the level starts at 1.
    QVERIFY(platform().shown.isEmpty());
    QCOMPARE(f.c("level").caption(), QStringLiteral("1"));
    QVERIFY(f.c("Command1").enabled());
    QVERIFY(f.c("time").caption().isEmpty() && f.c("score").caption().isEmpty());
    // Head 0 is the corner sign. Row heads are Questions 1 to 5 and column heads are Questions 10
    // to 50; they stay blank until START.
    QCOMPARE(f.c("Questions", 0).caption(), QStringLiteral("X"));
    QVERIFY(f.c("Questions", 1).caption().isEmpty());
    QCOMPARE(f.c("Questions", 10).backColour(), red);
    QVERIFY(!f.c("answers", 0).visible());
}

void TestPerfection::offerThenHeadsOfTheLevel() {
    // A stored 3 makes opening offer level 4, and the scripted Yes starts the form there.
    Module1.levelperfection = CellValue::number(3);
    platform().answer(vbYes, levelOfferText(4));
    perfection& f = openPerfection();
    QCOMPARE(f.c("level").caption(), QStringLiteral("4"));
    start(f, platform());
    QVERIFY(!f.c("Command1").enabled());
    // Level 4 uses heads 3 to 7. With unshuffled draws, head k reads 2 + k on both rows and
    // columns: 3, 4, 5, 6, 7.
    for (int k = 1; k <= 5; ++k) {
        QCOMPARE(f.c("Questions", k).caption(), QString::number(2 + k));
        QCOMPARE(f.c("Questions", 10 * k).caption(), QString::number(2 + k));
    }
    // The cell time at level 4 is 10 seconds again, as it is at level 1 (see cellTimes in the race
    // logic).
    QCOMPARE(f.c("time").caption(), QStringLiteral("10"));
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
    QVERIFY(f.c("Timer1").enabled());
    // Only the cell being asked is shown, enabled and focused. Cell 0 sits at row 1, column 10, so
    // heads 1 and 10 turn yellow.
    Control& first = f.c("answers", 0);
    QVERIFY(first.visible() && first.enabled() && first.hasFocus());
    QCOMPARE(f.c("Questions", 1).backColour(), yellow);
    QCOMPARE(f.c("Questions", 10).backColour(), yellow);
    QVERIFY(!f.c("answers", 1).visible());
}

void TestPerfection::shuffledHeadsAndAskOrder() {
    perfection& f = openPerfection();
    // Rows 1 and 2 swap, columns 10 and 50 swap, the ask order's places 0 and 13 swap.
    platform().draws({0.1, 0.3});
    for (int i = 0; i < 4; ++i) platform().draws({0.0, 0.0});
    platform().draws({0.1, 0.9});
    for (int i = 0; i < 4; ++i) platform().draws({0.0, 0.0});
    // Over 25 places, 0.01 falls on place 0 and 13.5/25 on place 13, so cell 13 is asked first.
    platform().draws({0.01, 13.5 / 25});
    for (int i = 0; i < 24; ++i) platform().draws({0.0, 0.0});
    click(f.c("Command1"));
    // The log holds one F per draw, 70 in all, so the whole script was used.
    QCOMPARE(platform().drawLog, QString(70, u'F'));
    QCOMPARE(f.c("Questions", 1).caption(), QStringLiteral("1"));
    QCOMPARE(f.c("Questions", 2).caption(), QStringLiteral("0"));
    QCOMPARE(f.c("Questions", 10).caption(), QStringLiteral("4"));
    QCOMPARE(f.c("Questions", 50).caption(), QStringLiteral("0"));
    QCOMPARE(f.curcell, 13);  // row 3, column 40
    QCOMPARE(f.currow, 3);
    QCOMPARE(f.curcol, 40);
    QVERIFY(f.c("answers", 13).visible());
    QCOMPARE(f.c("Questions", 3).backColour(), yellow);
    QCOMPARE(f.c("Questions", 40).backColour(), yellow);
    // After the swapped first place, the order goes on with place 1, which still holds cell 1.
    answerCell(f, true);
    QCOMPARE(f.curcell, 1);
}

void TestPerfection::cellTimePerLevel() {
    perfection& f = openPerfection();
    start(f, platform());
    // Nine ticks take the clock from 10 down to 1, and cell 0 is still being asked.
    for (int i = 0; i < 9; ++i) f.c("Timer1").fireTimer();
    QCOMPARE(f.c("time").caption(), QStringLiteral("1"));
    QCOMPARE(f.askpos, 0);
    f.c("Timer1").fireTimer();  // the tenth tick loses the cell
    Control& lost = f.c("answers", 0);
    // A lost cell stays on screen but is locked, and the ask position moves on to 1.
    QVERIFY(lost.visible() && !lost.enabled());
    QCOMPARE(lost.backColour(), black);
    QCOMPARE(f.c("Questions", 1).backColour(), yellow);  // row 1 again for cell 1
    QCOMPARE(f.c("Questions", 10).backColour(), red);
    QCOMPARE(f.askpos, 1);
    // The clock is reset to the level's cell time for the next cell.
    QCOMPARE(f.c("time").caption(), QStringLiteral("10"));
    // A right answer on the last second keeps the cell.
    for (int i = 0; i < 9; ++i) f.c("Timer1").fireTimer();
    answerCell(f, true);
    QCOMPARE(f.c("answers", 1).backColour(), green);
    QCOMPARE(f.c("score").caption(), QStringLiteral("1"));
    // A right answer beeps once, scores 1 and restarts the clock at 10.
    QCOMPARE(platform().beeps, 1);
    QCOMPARE(f.c("time").caption(), QStringLiteral("10"));
}

// A right product was drawn in pale grey on its green cell once the cell was closed.
void TestPerfection::rightProductsStayReadable() {
    perfection& f = openPerfection();
    start(f, platform());
    while (f.curcell < 19) answerCell(f, true);
    answerCell(f, true);  // 3 x 4
    // A wrong answer to cell 20 closes it black and leaves it empty.
    answerCell(f, false);
    Control& right = f.c("answers", 19);
    QCOMPARE(right.backColour(), green);
    QCOMPARE(right.text(), QStringLiteral("12"));
    QVERIFY(!right.enabled());
    // This passes only if the closed green cell, once rendered, holds more than 50 ink pixels, so
    // its digits can be read.
    QVERIFY2(inkPixels(right) > 50, "the right product is drawn in black");
    QCOMPARE(f.c("answers", 20).backColour(), black);
    QVERIFY(f.c("answers", 20).text().isEmpty());
}

void TestPerfection::levelPassedAndStoredAsADouble() {
    // An int16 0, as a new record holds, offers nothing. Passing the level then overwrites it with
    // the double 1.
    Module1.levelperfection = CellValue::int16(0);
    perfection& f = openPerfection();
    start(f, platform());
    // Cells 0 to 3 are lost and 4 to 23 answered right, which leaves a score of 20 with cell 24
    // still to come.
    for (int k = 0; k < 24; ++k) answerCell(f, k >= 4);  // four lost, twenty right
    QCOMPARE(f.c("score").caption(), QStringLiteral("20"));
    // Runs while the pass message is up: by then the clock has stopped and level 1 is already
    // stored.
    platform().whileShown = [&f](const ScriptedPlatform::Box&) {
        QVERIFY(!f.c("Timer1").enabled());
        QCOMPARE(Module1.levelperfection, CellValue::number(1));
    };
    // A right cell 24 makes 21 of 25, which is 84% and passes.
    platform().answer(vbYes, QStringLiteral("You scored  84% on level 1. Do you want to try the next level?"));
    // The next go's draws must be queued first, because Yes deals the new go inside the last
    // answer.
    unshuffled(platform());
    answerCell(f, true);
    platform().whileShown = nullptr;
    QVERIFY(platform().scriptUsed());
    QCOMPARE(Module1.levelperfection, CellValue::number(1));
    QCOMPARE(f.c("level").caption(), QStringLiteral("2"));
    QCOMPARE(f.c("time").caption(), QStringLiteral("8"));  // 10 - 2 for the first cell of this go
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
    QVERIFY(!f.c("answers", 5).visible());
    QCOMPARE(f.c("answers", 0).backColour(), yellow);
    answerCell(f, true);
    QCOMPARE(f.c("time").caption(), QStringLiteral("9"));  // every later cell: the cell time of level 2
}

void TestPerfection::levelFailed() {
    perfection& f = openPerfection();
    start(f, platform());
    // Five cells lost and nineteen right, plus a right cell 24, make 20 of 25. That is 80%, which
    // fails.
    for (int k = 0; k < 24; ++k) answerCell(f, k >= 5);
    platform().answer(vbYes, QStringLiteral("You scored  80% on level 1. Do you want to try again?"));
    unshuffled(platform());
    answerCell(f, true);
    QVERIFY(platform().scriptUsed());
    // A failed level stores nothing.
    QVERIFY(Module1.levelperfection.isEmpty());
    QCOMPARE(f.c("level").caption(), QStringLiteral("1"));
    // As after the passed level, the first cell of the new go shows one second under the level's
    // cell time: 9 against 10.
    QCOMPARE(f.c("time").caption(), QStringLiteral("9"));

    for (int k = 0; k < 24; ++k) {
        // The first cell starts at 9, so nine ticks lose it; each later cell needs ten. This loses
        // cells 0 to 23 of the new go.
        for (int t = 0; t < (k == 0 ? 9 : 10); ++t) f.c("Timer1").fireTimer();
    }
    platform().answer(vbNo, QStringLiteral("You scored  0% on level 1. Do you want to try again?"));
    // The tenth tick loses cell 24, which ends the go at 0%. Answering No closes the form and
    // shows the multiplication menu again.
    for (int t = 0; t < 10; ++t) f.c("Timer1").fireTimer();
    QVERIFY(platform().scriptUsed());
    QVERIFY(!f.loaded());
    QVERIFY(FormRuntime::get().form(QStringLiteral("mulmenu"))->isVisible());
}

void TestPerfection::zeroProductsAndRefusedText() {
    perfection& f = openPerfection();
    start(f, platform());
    Control& cell = f.c("answers", 0);  // 0 x 0
    // Typing "00" is refused: the cell clears, stays open, and the ask position stays at 0.
    typeInto(cell, QStringLiteral("00"));
    pressEnter(cell);
    QVERIFY(cell.text().isEmpty());
    QVERIFY(cell.enabled());
    QCOMPARE(f.askpos, 0);
    // A letter is refused in the same way.
    typeInto(cell, QStringLiteral("a"));
    pressEnter(cell);
    QVERIFY(cell.text().isEmpty());
    QCOMPARE(f.askpos, 0);
    // 0 x 0 takes the single digit 0 as the right product.
    typeInto(cell, QStringLiteral("0"));
    pressEnter(cell);
    QCOMPARE(cell.backColour(), green);
    QCOMPARE(cell.text(), QStringLiteral("0"));
    Control& next = f.c("answers", 1);  // 0 x 1
    typeInto(next, QStringLiteral("05"));
    pressEnter(next);
    QVERIFY(next.text().isEmpty());  // a leading zero goes at the next key, without costing the cell
    QCOMPARE(f.askpos, 1);
    QVERIFY(next.enabled());
}

void TestPerfection::wrongProductInTheLastCellEndsTheGo() {
    perfection& f = openPerfection();
    start(f, platform());
    // Twenty-four right answers come before the last cell.
    for (int k = 0; k < 24; ++k) answerCell(f, true);
    // A wrong last cell still leaves 24 of 25, which is 96% and passes. The level is stored before
    // No closes the form.
    platform().answer(vbNo, QStringLiteral("You scored  96% on level 1. Do you want to try the next level?"));
    answerCell(f, false);
    QVERIFY(platform().scriptUsed());
    QCOMPARE(Module1.levelperfection, CellValue::number(1));
    QVERIFY(!f.loaded());
}

void TestPerfection::noLimitFromLevel17() {
    // A stored 16 offers level 17, and Yes plays it.
    Module1.levelperfection = CellValue::number(16);
    platform().answer(vbYes, levelOfferText(17));
    perfection& f = openPerfection();
    start(f, platform());
    // At level 17 the cell time is 0, which means no limit. The ticks count the display below zero
    // while the same cell stays asked.
    QCOMPARE(f.c("time").caption(), QStringLiteral("0"));
    f.c("Timer1").fireTimer();
    f.c("Timer1").fireTimer();
    QCOMPARE(f.c("time").caption(), QStringLiteral("-2"));
    QCOMPARE(f.askpos, 0);
    // Level 17 uses heads 5 to 9.
    for (int k = 0; k < 5; ++k) QCOMPARE(f.c("Questions", k + 1).caption(), QString::number(5 + k));
}

void TestPerfection::exitDuringAGo_data() {
    // Runs once for leaving with EXIT (Command13) and once for the window's close button.
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("EXIT") << false;
    QTest::newRow("the window's close button") << true;
}

void TestPerfection::exitDuringAGo() {
    QFETCH(bool, closeButton);
    // Level 2 is stored, and No to the offer of level 3 plays level 1.
    Module1.levelperfection = CellValue::number(2);
    platform().answer(vbNo, levelOfferText(3));
    perfection& f = openPerfection();
    start(f, platform());
    answerCell(f, true);
    // The QPointer reads null once the timer is deleted, so the check below never touches a freed
    // timer.
    QPointer<QTimer> clock = f.c("Timer1").qtimer();
    if (closeButton) f.window()->close();
    else click(f.c("Command13"));
    QVERIFY(!f.loaded());
    QVERIFY(!clock || !clock->isActive());
    QVERIFY(FormRuntime::get().form(QStringLiteral("mulmenu"))->active());
    // Leaving in the middle of a go keeps the stored level as it was.
    QCOMPARE(Module1.levelperfection, CellValue::number(2));
    // Opening the form again from the menu asks the offer again. The form comes up fresh, with
    // START enabled and no cell shown.
    platform().answer(vbNo, levelOfferText(3));
    click(FormRuntime::get().form(QStringLiteral("mulmenu"))->c("Command9"));
    QVERIFY(f.c("Command1").enabled());
    QVERIFY(!f.c("answers", 0).visible());
}

QTEST_MAIN(TestPerfection)
#include "tst_perfection.moc"
