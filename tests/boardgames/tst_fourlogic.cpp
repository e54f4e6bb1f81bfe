/*
 * Checks the four-in-a-row rules on a 6x6 grid whose rows and columns run from 4 to 9, a cell's
 * index being 100 times its row plus its column. boardOf turns six strings of '.', 'R' and 'G'
 * (the first string is row 4) into a Board. evaluate then rates every cell for each side,
 * statusesOf writes those ratings back as six digit strings, and best gives a side's highest
 * rating. Other slots call room and openLines directly, let chooseMove pick the green computer's
 * cell from scripted draws, and check that start resets the board.
 */
#include "boardgames/fourmove.h"
#include "boardtext.h"
#include "drawscript.h"

#include <QTest>

using namespace quillory;
using namespace quillory::four;
using quillory::test::boardOf;
using quillory::test::ScriptedDraws;
using quillory::test::statusesOf;

// Lets Reason be used as a column type in the QTest data table below.
Q_DECLARE_METATYPE(quillory::four::Reason)

namespace {
const QStringList empty{"......", "......", "......", "......", "......", "......"};
}

class TestFourLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void evaluation_data();
    void evaluation();
    void countersKeepTheirStatus();
    void roomAndRunAtTheEdges();
    void computerChoice_data();
    void computerChoice();
    void startClearsTheBoard();
};

// These rows walk through how evaluate rates cells. A side's own counter reads 4 and the other
// side's counter reads 5. A free cell reads one less than the longest line of its own side it
// would join, counting only lines with room for four, and never more than 3.
void TestFourLogic::evaluation_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QStringList>("red");
    QTest::addColumn<QStringList>("green");
    QTest::addColumn<int>("playerbest");
    QTest::addColumn<int>("compbest");

    // '.' becomes '0' across the joined rows, giving six rows of "000000", the rating of every
    // cell on an empty board.
    const QStringList zeros = empty.join(u'|').replace(u'.', u'0').split(u'|');
    QTest::newRow("empty board all 0") << empty << zeros << zeros << 0 << 0;
    // 405, 504 and 505 would each join 404 to make two, so they read 1. best looks at free cells
    // only, so it is 1 even though 404 reads 4.
    QTest::newRow("red on 404 rates 405 504 505")
        << QStringList{"R.....", "......", "......", "......", "......", "......"}
        << QStringList{"410000", "110000", "000000", "000000", "000000", "000000"}
        << QStringList{"500000", "000000", "000000", "000000", "000000", "000000"} << 1 << 0;
    // 406 has 2 red room to its left and none to its right: its row is closed.
    QTest::newRow("room stops at green 407")
        << QStringList{"RR.G..", "......", "......", "......", "......", "......"}
        << QStringList{"440500", "111000", "000000", "000000", "000000", "000000"}
        << QStringList{"551410", "001100", "000000", "000000", "000000", "000000"} << 1 << 1;
    QTest::newRow("1 and 2 cells of room open the row of 405")
        << QStringList{"R...G.", "......", "......", "......", "......", "......"}
        << QStringList{"410050", "110000", "000000", "000000", "000000", "000000"}
        << QStringList{"500141", "000110", "000000", "000000", "000000", "000000"} << 1 << 1;
    // With green on 407, cell 405 has one free cell on each side, a span of three, so its row adds
    // nothing and it reads 0. 504 and 505 still read 1 through their column and diagonal.
    QTest::newRow("1 and 1 cells of room keep the row of 405 closed")
        << QStringList{"R..G..", "......", "......", "......", "......", "......"}
        << QStringList{"400500", "110000", "000000", "000000", "000000", "000000"}
        << QStringList{"501410", "001100", "000000", "000000", "000000", "000000"} << 1 << 1;
    QTest::newRow("gap 404 405 _ 407 makes 406 a 3")
        << QStringList{"RR.R..", "......", "......", "......", "......", "......"}
        << QStringList{"443410", "111100", "000000", "000000", "000000", "000000"}
        << QStringList{"550500", "000000", "000000", "000000", "000000", "000000"} << 3 << 0;
    // Filling the gap joins five: still a 3, never the 4 of a counter.
    QTest::newRow("gap making five is capped at 3")
        << QStringList{"RR.RR.", "......", "......", "......", "......", "......"}
        << QStringList{"443442", "111110", "000000", "000000", "000000", "000000"}
        << QStringList{"550550", "000000", "000000", "000000", "000000", "000000"} << 3 << 0;
    // Green's column 506 to 706 makes 406 and 806 read 3. Red's 906 and 807 share a diagonal that
    // 708 would stretch to three, so 708 reads 2, which is red's best.
    QTest::newRow("green column, red diagonal")
        << QStringList{"......", "..G...", "..G...", "..G..R", "...R..", "..R..."}
        << QStringList{"000000", "005000", "005011", "005124", "001411", "014100"}
        << QStringList{"013100", "014100", "014100", "014105", "013500", "005000"} << 2 << 3;
}

void TestFourLogic::evaluation() {
    QFETCH(QStringList, board);
    Board b = boardOf(board);
    b.evaluate();
    QFETCH(QStringList, red);
    QFETCH(QStringList, green);
    QFETCH(int, playerbest);
    QFETCH(int, compbest);
    QCOMPARE(statusesOf(b, Side::Red), red);
    QCOMPARE(statusesOf(b, Side::Green), green);
    QCOMPARE(b.best(Side::Red), playerbest);
    QCOMPARE(b.best(Side::Green), compbest);
}

// Counters keep their status through repeated evaluations. 407 and 507 complete four for red and
// green, and moves counts the six counters on the board.
void TestFourLogic::countersKeepTheirStatus() {
    Board b = boardOf({"RRR...", "GGG...", "......", "......", "......", "......"});
    for (int i = 0; i < 3; ++i) b.evaluate();
    QCOMPARE(b.status(Side::Red, 4, 5), ownCounter);
    QCOMPARE(b.status(Side::Green, 4, 5), otherCounter);
    QCOMPARE(b.status(Side::Green, 5, 6), ownCounter);
    QCOMPARE(b.status(Side::Red, 4, 7), winning);
    QCOMPARE(b.status(Side::Green, 5, 7), winning);
    QCOMPARE(b.moves(), 6);
}

void TestFourLogic::roomAndRunAtTheEdges() {
    // room counts the cells past the start, stepping by the given row and column, that are free or
    // hold the side's counter. From 409 going left, 408 to 404 give 5; from 404 going down the
    // diagonal, 505 to 808 give 4.
    Board b = boardOf({"R.....", "......", "......", "......", "......", ".....G"});
    QCOMPARE(b.room(Side::Red, 6, 4, 0, -1), 0);   // column 4: nothing to the left
    QCOMPARE(b.room(Side::Red, 9, 6, 1, 0), 0);    // row 9: nothing below
    QCOMPARE(b.room(Side::Red, 4, 9, 0, -1), 5);   // own counter and free cells count
    QCOMPARE(b.room(Side::Red, 4, 4, 1, 1), 4);    // stops before green 909
    QCOMPARE(b.room(Side::Green, 5, 5, -1, -1), 0);
    QCOMPARE(b.run(Side::Red, 5, 5, 1, 1), 1);
    QCOMPARE(b.openLines(Side::Green, 4, 5), 3);   // row, column, falling diagonal; the rising one is too short
}

// The rows rank the computer's reasons: its own four, blocking red's four, extending its own two,
// blocking a two, then random draws, and last the first free cell. An empty draws string means the
// move must use no draw at all.
void TestFourLogic::computerChoice_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<int>("cell");
    QTest::addColumn<Reason>("reason");

    QTest::newRow("empty board: first draw is free") << empty << "2/6 3/6" << 607 << Reason::Random;
    QTest::newRow("own four before blocking the pupil's")
        << QStringList{"RRR...", "......", "......", "GGG...", "......", "......"} << "" << 707 << Reason::Win;
    QTest::newRow("two winning cells: lower index")
        << QStringList{"......", "GGG...", "......", "......", "GGG...", "RR.R.R"} << "" << 507 << Reason::Win;
    QTest::newRow("takes the gap that makes five")
        << QStringList{"R.....", "R.....", "R.....", "GG.GG.", "......", "......"} << "" << 706 << Reason::Win;
    QTest::newRow("blocks the pupil's four")
        << QStringList{"RRR...", "......", "......", "......", "......", "G.G..."} << "" << 407 << Reason::BlockWin;
    QTest::newRow("blocks the gap 404 405 _ 407")
        << QStringList{"RR.R..", "......", "......", "......", "......", "G....."} << "" << 406 << Reason::BlockWin;
    QTest::newRow("blocks the gap that makes five")
        << QStringList{"RR.RR.", "......", "......", "......", "G.....", "G....."} << "" << 406 << Reason::BlockWin;
    QTest::newRow("double threat, equal open lines: lower index")
        << QStringList{".RRR..", "......", "......", "......", "......", "GG...."} << "" << 404 << Reason::BlockWin;
    // Red on 707 shuts the computer's diagonal through 404, so 408 keeps more lines.
    QTest::newRow("double threat: the cell keeping more lines")
        << QStringList{".RRR..", "......", "......", "...R..", "......", "GG...."} << "" << 408 << Reason::BlockWin;
    QTest::newRow("blocks a three before extending a two")
        << QStringList{"RRR...", "......", "......", "GG....", "......", "......"} << "" << 407 << Reason::BlockWin;
    QTest::newRow("extends a two before blocking a two")
        << QStringList{"RR....", "......", "......", "GG....", "......", "......"} << "" << 706 << Reason::Extend2;
    QTest::newRow("blocks a two") << QStringList{"RR....", "......", "......", "......", "......", ".....G"} << ""
                                  << 406 << Reason::Block2;
    // Only 809 is free. The pair 0/6 0/6 aims at 404 and 1/6 5/6 at 509, both taken, before 4/6
    // 5/6 lands on 809.
    QTest::newRow("full columns: taken draws, then the free cell")
        << QStringList{"GRGRRG", "RGGGRR", "RGRRGG", "RGGRRR", "GRRGG.", "GGRRRG"} << "0/6 0/6 1/6 5/6 4/6 5/6"
        << 809 << Reason::Random;
    // All 36 pairs of 0/6 aim at 404, which green holds. Once they are spent, the lowest free
    // index, 406, is taken.
    QTest::newRow("36 missed draws: the first free cell")
        << QStringList{"GR.GRG", "RRRGGG", "RGGR.G", "GRGRGR", ".G.RRG", ".GRGR."}
        << QString(QStringLiteral("0/6 ").repeated(72)) << 406 << Reason::FirstFree;
}

// The chosen cell must be free, and the move must use exactly the scripted draws. Asking for one
// more sets overrun, and the log must match the script's draw kinds.
void TestFourLogic::computerChoice() {
    QFETCH(QStringList, board);
    QFETCH(QString, draws);
    Board b = boardOf(board);
    ScriptedDraws script(draws);
    const Move move = chooseMove(b, script);
    QFETCH(int, cell);
    QFETCH(Reason, reason);
    QCOMPARE(cellIndex(move.row, move.col), cell);
    QCOMPARE(move.reason, reason);
    QVERIFY(b.isFree(move.row, move.col));
    QVERIFY2(!script.overrun, qPrintable(script.log));
    QCOMPARE(script.log, test::drawKinds(draws));
}

// Calling start after evaluate must bring moves, the cells, red's ratings and red's best back to
// those of a new Board.
void TestFourLogic::startClearsTheBoard() {
    Board b = boardOf({"RRR...", "GGG...", "......", "......", "......", "......"});
    b.evaluate();
    b.start();
    QCOMPARE(b.moves(), 0);
    QVERIFY(b.isFree(4, 4));
    QCOMPARE(statusesOf(b, Side::Red), statusesOf(Board{}, Side::Red));
    QCOMPARE(b.best(Side::Red), 0);
}

QTEST_APPLESS_MAIN(TestFourLogic)
#include "tst_fourlogic.moc"
