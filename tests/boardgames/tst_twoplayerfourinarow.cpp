/*
 * Drives the two-player four-in-a-row form through its controls: opening it from the pair menu,
 * dealing, entering names, taking turns by picking numbers and clicking a cell, passing, winning,
 * drawing and leaving. c() finds a control by name and index; grid cells are indexed 100 x row +
 * column for rows and columns 4 to 9. platform() holds each message box a test expects, with the
 * answer to give, and scriptUsed confirms it was shown.
 */
#include "app/pairmenu.h"
#include "boardgames/twoplayerfourinarow.h"
#include "fourplay.h"

#include <algorithm>

using namespace quillory;
using namespace quillory::ui;
using namespace quillory::test;
using namespace quillory::fourcolour;

namespace {

const QString tooLong = QStringLiteral("You must use less than 15 letters.");
const QString drawn = QStringLiteral("The game is drawn. Do you want another go?");
const QString ann = QStringLiteral("<b>Ann</b>");  // shown as typed, never as markup
// The spaces stay in the name, so the prompt reads " Bob  choose ...".
const QString bob = QStringLiteral(" Bob ");

// A full board without four in a line: rows alternate RRGGRR and GGRRGG.
QList<int> cellsOf(QChar side) {
    QList<int> cells;
    for (int r = 4; r <= 9; ++r)
        for (int c = 4; c <= 9; ++c) {
            // (c - 4) / 2 groups the columns in pairs: 4-5 and 8-9 give even values, 6-7 an odd
            // one.
            const bool redColumn = ((c - 4) / 2) % 2 == 0;
            // A cell is red when its column pair's parity matches its row's, so even rows read
            // RRGGRR and odd rows GGRRGG.
            if ((redColumn == ((r - 4) % 2 == 0)) == (side == u'R')) cells << 100 * r + c;
        }
    return cells;
}

}  // namespace

class TestTwoPlayerFourInARow : public ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void eachMenuButtonPlaysItsKind_data();
    void eachMenuButtonPlaysItsKind();
    void names();
    void namesReadClearlyOnTheirLamps();
    void turnsWithRightWrongAndPass();
    void winYesThenNo();
    void drawnGameYes();
    void exitAndReopenStartsAfresh_data();
    void exitAndReopenStartsAfresh();

private:
    // Gives a form with both names already entered, Ann and Bob unless others are passed.
    twoplayerfourinarow& named(const QString& one = ann, const QString& two = bob) { return namedPairGame(one, two); }
};

void TestTwoPlayerFourInARow::eachMenuButtonPlaysItsKind_data() {
    QTest::addColumn<int>("level");   // the LEVEL option clicked first, -1 for none
    QTest::addColumn<int>("button");  // "+", "-", "x"
    QTest::addColumn<int>("leftLow");
    QTest::addColumn<int>("leftHigh");
    QTest::newRow("+ with no level clicked plays level 0") << -1 << 0 << 1 << 99;
    QTest::newRow("- at LEVEL 1") << 0 << 1 << 50 << 98;
    // The option at index i, shown as LEVEL i + 1, plays level i. Clicking no option plays level
    // 0, so x at LEVEL 2 gives left numbers 10 to 18.
    QTest::newRow("x at LEVEL 2") << 1 << 2 << 10 << 18;
    QTest::newRow("+ at LEVEL 3") << 2 << 0 << 201 << 299;
    QTest::newRow("- at LEVEL 3") << 2 << 1 << 250 << 298;
}

void TestTwoPlayerFourInARow::eachMenuButtonPlaysItsKind() {
    QFETCH(int, level);
    QFETCH(int, button);
    QFETCH(int, leftLow);
    QFETCH(int, leftHigh);
    pairmenu& menu = form<pairmenu>();
    menu.Show();
    if (level >= 0) click(menu.c("fourlev", level));
    click(menu.c("fourinrow", button));
    twoplayerfourinarow& f = form<twoplayerfourinarow>();
    QVERIFY(f.isVisible() && f.active());
    // Opening the game unloads the menu. fourrowkind keeps the button index, which the pairings
    // below cast to four::Kind.
    QVERIFY(!menu.loaded());
    QCOMPARE(Module1.fourrowkind.num(), double(button));
    // Command1 deals the numbers once and is then disabled.
    click(f.c("Command1"));
    QVERIFY(!f.c("Command1").enabled());

    QList<int> left, right, cells, pairings;
    for (int i = 4; i <= 9; ++i) {
        left << int(numval(f.c("xvalue", i).caption()));
        right << int(numval(f.c("expression", i).caption()));
    }
    for (int r = 4; r <= 9; ++r)
        for (int c = 4; c <= 9; ++c) cells << int(numval(f.c("Label1", 100 * r + c).caption()));
    for (int x : left)
        for (int e : right) pairings << four::combine(four::Kind(button), x, e);
    std::sort(cells.begin(), cells.end());
    std::sort(pairings.begin(), pairings.end());
    // The 36 grid captions must be exactly each left number combined with each right number.
    QCOMPARE(cells, pairings);
    for (int x : left) QVERIFY2(x >= leftLow && x <= leftHigh, qPrintable(QString::number(x)));
    // Until the names are in, the grid and the left numbers stay disabled.
    QVERIFY(allEnabled(f, "Label1", false) && allEnabled(f, "xvalue", false));
}

void TestTwoPlayerFourInARow::names() {
    twoplayerfourinarow& f = openPairGame();
    QCOMPARE(f.c("Text1").text(), QStringLiteral("Player 1, please enter your name."));
    QVERIFY(f.c("player1").hasFocus());
    QVERIFY(!f.c("player2").enabled());

    // A name made only of spaces is refused without a message; the box keeps its text and its
    // focus.
    typeInto(f.c("player1"), QStringLiteral("   "));
    pressEnter(f.c("player1"));
    QVERIFY(f.c("player1").enabled() && f.c("player1").hasFocus());
    QCOMPARE(f.c("player1").text(), QStringLiteral("   "));

    f.c("player1").setText(QString());
    // Sixteen characters bring the too-long message, answered with OK, and empty the box. Fifteen
    // characters are accepted below.
    typeInto(f.c("player1"), QStringLiteral("Sixteen letters!"));
    platform().answerOk(tooLong);
    pressEnter(f.c("player1"));
    QCOMPARE(f.c("player1").text(), QString());
    QVERIFY(f.c("player1").enabled());

    typeInto(f.c("player1"), QStringLiteral("Fifteen letters"));
    pressEnter(f.c("player1"));
    QVERIFY(!f.c("player1").enabled());
    QVERIFY(f.c("player2").enabled() && f.c("player2").hasFocus());
    QCOMPARE(f.c("Text1").text(), QStringLiteral("Player 2, please enter your name."));

    typeInto(f.c("player2"), bob);
    pressEnter(f.c("player2"));
    QVERIFY(!f.c("player2").enabled());
    QCOMPARE(f.c("p1").caption(), QStringLiteral("0"));
    QCOMPARE(f.c("p2").caption(), QStringLiteral("0"));
    // With both names in, both scores read 0 and player 1 is lit and prompted by name.
    QCOMPARE(f.c("Text1").text(), QStringLiteral("Fifteen letters choose your two numbers."));
    QVERIFY(showsWhole(f.c("Text1")));
    QCOMPARE(f.c("player1").backColour(), lamp);
    QCOMPARE(f.c("Label4").backColour(), lamp);
    QCOMPARE(f.c("Label7").backColour(), frameRest);
    QVERIFY(allEnabled(f, "xvalue", true));
    QVERIFY(platform().scriptUsed());
}

void TestTwoPlayerFourInARow::namesReadClearlyOnTheirLamps() {
    // The lit name box is how the players see whose turn it is: once the
    // names are in, the boxes are disabled, yet each name must stay legible
    // on yellow, red and green alike.
    twoplayerfourinarow& f = named(QStringLiteral("WWWW"), QStringLiteral("MMMM"));
    QVERIFY(!f.c("player1").enabled() && !f.c("player2").enabled());
    QCOMPARE(f.c("player1").backColour(), lamp);
    QVERIFY2(textContrast(f.c("player1")) >= 4.5, "player 1's name on the yellow lamp");
    QVERIFY2(textContrast(f.c("player2")) >= 4.5, "player 2's name on green");
    // Passing hands the turn to player 2: player 1's box turns red and player 2's takes the lamp.
    pickNumbers(f, 4, 4);
    click(f.c("pass"));
    QCOMPARE(f.c("player1").backColour(), red);
    QCOMPARE(f.c("player2").backColour(), lamp);
    QVERIFY2(textContrast(f.c("player1")) >= 4.5, "player 1's name on red");
    QVERIFY2(textContrast(f.c("player2")) >= 4.5, "player 2's name on the yellow lamp");
}

void TestTwoPlayerFourInARow::turnsWithRightWrongAndPass() {
    twoplayerfourinarow& f = named();
    // Player 1's correct claim colours 404 red and moves the lamp and the prompt to player 2.
    claim(f, 404);
    QCOMPARE(f.c("Label1", 404).backColour(), red);
    QCOMPARE(f.whoseturn, 2);
    QCOMPARE(f.c("player2").backColour(), lamp);
    QCOMPARE(f.c("player1").backColour(), red);
    QCOMPARE(f.c("Text1").text(), bob + QStringLiteral(" choose your two numbers."));
    QCOMPARE(f.c("Label7").backColour(), lamp);

    // Player 2 picks 1 + 10 and clicks 12: the turn passes to player 1, named as typed.
    pickNumbers(f, 4, 4);
    platform().answerOk(QStringLiteral("That is not correct! Your turn is passed to <b>Ann</b>."));
    click(f.c("Label1", 405));
    // A wrong answer leaves the cell free and passes the turn without placing a counter.
    QCOMPARE(f.c("Label1", 405).backColour(), freeCell);
    QCOMPARE(f.whoseturn, 1);
    QVERIFY(!f.c("pass").visible());
    QCOMPARE(f.c("Text1").text(), ann + QStringLiteral(" choose your two numbers."));

    pickNumbers(f, 5, 5);
    // The pass button shows only once both numbers are picked. Passing keeps moves at 1 and
    // disables the grid.
    QVERIFY(f.c("pass").visible());
    click(f.c("pass"));
    QCOMPARE(f.whoseturn, 2);
    QCOMPARE(f.moves(), 1);
    QCOMPARE(f.c("xvalue", 5).backColour(), leftRest);
    QVERIFY(allEnabled(f, "Label1", false));

    claim(f, 505);
    QCOMPARE(f.c("Label1", 505).backColour(), green);
    // The board behind the form records Bob's 505 as green's own counter.
    QCOMPARE(f.board().status(four::Side::Green, 5, 5), four::ownCounter);
    QCOMPARE(f.whoseturn, 1);
    QVERIFY(platform().scriptUsed());
}

void TestTwoPlayerFourInARow::winYesThenNo() {
    twoplayerfourinarow& f = named();
    // Ann claims 404 to 407 while Bob passes between her claims, and the expected win box is
    // answered Yes.
    platform().answer(vbYes, ann + QStringLiteral(" has won! Do you want another game?"));
    for (int cell : {404, 405, 406, 407}) {
        claim(f, cell);
        if (cell != 407) {
            pickNumbers(f, 4, 9);
            click(f.c("pass"));
        }
    }
    QCOMPARE(f.c("p1").caption(), QStringLiteral("1"));
    QCOMPARE(f.c("p2").caption(), QStringLiteral("0"));
    // Answering Yes scores the win for Ann and starts an empty board.
    QCOMPARE(f.moves(), 0);
    // The loser moves first; no names are asked again.
    QCOMPARE(f.whoseturn, 2);
    QCOMPARE(f.c("player2").backColour(), lamp);
    QCOMPARE(f.c("player1").backColour(), red);
    QCOMPARE(f.c("Text1").text(), bob + QStringLiteral(" choose your two numbers."));
    QCOMPARE(f.c("Label7").backColour(), frameRest);
    QVERIFY(!f.c("player1").enabled() && !f.c("player2").enabled());

    f.deal(knownNumbers());
    platform().answer(vbNo, bob + QStringLiteral(" has won! Do you want another game?"));
    // Bob now claims the diagonal from 904 to 607. The loaded check stops the passing once the No
    // answer has closed the form.
    for (int cell : {904, 805, 706, 607}) {
        claim(f, cell);
        if (f.loaded() && cell != 607) {
            pickNumbers(f, 9, 9);
            click(f.c("pass"));
        }
    }
    QVERIFY(!f.loaded());
    QVERIFY(form<pairmenu>().isVisible());
    // The No answer is kept in Module1.answer.
    QCOMPARE(Module1.answer.num(), double(vbNo));
    QVERIFY(platform().scriptUsed());
}

void TestTwoPlayerFourInARow::drawnGameYes() {
    twoplayerfourinarow& f = named();
    const QList<int> redCells = cellsOf(u'R'), greenCells = cellsOf(u'G');
    QCOMPARE(redCells.size(), 18);
    platform().answer(vbYes, drawn);
    // Claiming the 18 red and 18 green cells in turn fills the board without four in a line, which
    // brings up the drawn message.
    for (int i = 0; i < 18; ++i) {
        claim(f, redCells[i]);
        claim(f, greenCells[i]);
    }
    QVERIFY(platform().scriptUsed());
    QCOMPARE(f.moves(), 0);
    // A draw scores for no one, and either player may start the next game.
    QCOMPARE(f.c("p1").caption(), QStringLiteral("0"));
    QVERIFY(f.whoseturn == 1 || f.whoseturn == 2);
    QCOMPARE(f.c(f.whoseturn == 1 ? "player1" : "player2").backColour(), lamp);
    QVERIFY(allEnabled(f, "xvalue", true));
    QVERIFY(!f.c("Text1").text().isEmpty());
}

void TestTwoPlayerFourInARow::exitAndReopenStartsAfresh_data() {
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("Exit") << false;
    QTest::newRow("window closed") << true;
}

void TestTwoPlayerFourInARow::exitAndReopenStartsAfresh() {
    QFETCH(bool, closeButton);
    twoplayerfourinarow& f = named();
    claim(f, 404);
    // Closing the window must act like the Exit button.
    if (closeButton) f.window()->close();
    else click(f.c("exit"));
    QVERIFY(!f.loaded());
    QVERIFY(form<pairmenu>().isVisible());
    click(form<pairmenu>().c("fourinrow", 2));
    // Reopening with the x button shows a fresh form: dealing is enabled and the names and scores
    // are blank.
    QVERIFY(f.c("Command1").enabled());
    QCOMPARE(f.c("player1").text(), QString());
    QCOMPARE(f.c("p1").caption(), QString());
    click(f.c("Command1"));
    QCOMPARE(f.c("Text1").text(), QStringLiteral("Player 1, please enter your name."));
}

QTEST_MAIN(TestTwoPlayerFourInARow)
#include "tst_twoplayerfourinarow.moc"
