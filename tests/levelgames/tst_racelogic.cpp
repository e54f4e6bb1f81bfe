// Factor racing, perfection and the level offer without a screen.

#include "common/leveloffer.h"
#include "drawscript.h"
#include "levelgames/factorrace.h"
#include "levelgames/perfectiongrid.h"
#include "sweep.h"

#include <QTest>
#include <algorithm>

using namespace quillory;
using quillory::test::ScriptedDraws;

// Checks the game rules directly, with ScriptedDraws standing in for random draws and no form
// involved.
class TestRaceLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void factorNumbers();
    void factorCounts_data();
    void factorCounts();
    void marks_data();
    void marks();
    void twelveFilledInAnyOrder();
    void carsReachTheFinish();
    void intervals_data();
    void intervals();
    void heads_data();
    void heads();
    void shuffles();
    void askOrderStaysAPermutation();
    void cellTimes_data();
    void cellTimes();
    void cellPlaces();
    void percentages_data();
    void percentages();
    void offers_data();
    void offers();
};

void TestRaceLogic::factorNumbers() {
    // The factor numbers run from 2 to 31. Draws 0 and 0/30 give 2, while 0.99999 and 29/30 give
    // 31.
    ScriptedDraws draws(QStringLiteral("0 0.99999 0/30 29/30"));
    QCOMPARE(drawFactorNumber(draws), 2);
    QCOMPARE(drawFactorNumber(draws), 31);
    QCOMPARE(drawFactorNumber(draws), 2);
    QCOMPARE(drawFactorNumber(draws), 31);
    // Each draw is logged as F, four in all.
    QCOMPARE(draws.log, QStringLiteral("FFFF"));
}

void TestRaceLogic::factorCounts_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("boxes");
    QTest::newRow("prime 2") << 2 << 2;
    QTest::newRow("prime 31") << 31 << 2;
    QTest::newRow("12") << 12 << 6;
    QTest::newRow("16") << 16 << 5;
    // A count includes 1 and the number itself. For example, 24 has 1, 2, 3, 4, 6, 8, 12 and 24,
    // which is eight.
    QTest::newRow("24 all eight") << 24 << 8;
    QTest::newRow("30 all eight") << 30 << 8;
}

void TestRaceLogic::factorCounts() {
    QFETCH(int, n);
    QFETCH(int, boxes);
    QCOMPARE(factorCount(n), boxes);
    int most = 0;
    // Eight is the largest count from 2 to 31, so eight boxes hold the factors of any number
    // dealt.
    for (int k = 2; k <= 31; ++k) most = std::max(most, factorCount(k));
    QCOMPARE(most, 8);
}

void TestRaceLogic::marks_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("earlier");
    QTest::addColumn<int>("mark");
    const int nothing = int(FactorMark::Nothing), right = int(FactorMark::Right), wrong = int(FactorMark::Wrong);
    QTest::newRow("empty box: nothing") << 12 << "" << QStringList{} << nothing;
    QTest::newRow("6 of 12") << 12 << "6" << QStringList{} << right;
    QTest::newRow("1 is a factor") << 12 << "1" << QStringList{} << right;
    QTest::newRow("the number itself") << 12 << "12" << QStringList{} << right;
    QTest::newRow("5 of 12 wrong") << 12 << "5" << QStringList{} << wrong;
    QTest::newRow("larger than the number") << 12 << "24" << QStringList{} << wrong;
    // A repeat is judged by the text typed earlier. "6" after "6" is wrong, but "-3" after "3" and
    // "2" after "2.5" are not treated as repeats.
    QTest::newRow("6 again is a repeat") << 12 << "6" << QStringList{"6", "2"} << wrong;
    QTest::newRow("-3 counts as a factor") << 12 << "-3" << QStringList{"3"} << right;
    // 0 and -0 mark nothing. Yet 0.4 and -0.5 both round to 0 and are marked wrong.
    QTest::newRow("0: nothing") << 12 << "0" << QStringList{} << nothing;
    QTest::newRow("-0: nothing") << 12 << "-0" << QStringList{} << nothing;
    QTest::newRow("no leading number: nothing") << 12 << "x4" << QStringList{} << nothing;
    QTest::newRow("0.4 is wrong, never a division by zero") << 12 << "0.4" << QStringList{} << wrong;
    QTest::newRow("-0.5 rounds to 0: wrong") << 12 << "-0.5" << QStringList{} << wrong;
    // Decimals round half to even: 2.5 gives 2, 3.5 gives 4 and 4.5 gives 4.
    QTest::newRow("2.5 on 22 rounds down to even 2") << 22 << "2.5" << QStringList{} << right;
    QTest::newRow("4.5 on 8 rounds down to even 4") << 8 << "4.5" << QStringList{} << right;
    QTest::newRow("3.5 on 22 rounds up to even 4") << 22 << "3.5" << QStringList{} << wrong;
    QTest::newRow("2.6 on 21 rounds to 3") << 21 << "2.6" << QStringList{} << right;
    QTest::newRow("3.0001 on 12 rounds to 3") << 12 << "3.0001" << QStringList{} << right;
    QTest::newRow("2 after 2.5 is no repeat") << 22 << "2" << QStringList{"2.5"} << right;
    // Values past the 32-bit range are marked wrong. The two 32-bit limits fit but are not factors
    // of 2 or 31.
    QTest::newRow("beyond 32 bits") << 12 << "4294967296" << QStringList{} << wrong;
    QTest::newRow("a hundred digits") << 12 << QString(100, u'9') << QStringList{} << wrong;
    QTest::newRow("2147483647.5 rounds beyond 32 bits") << 2 << "2147483647.5" << QStringList{} << wrong;
    QTest::newRow("-2147483648 fits and is wrong") << 2 << "-2147483648" << QStringList{} << wrong;
    QTest::newRow("2147483647 fits and is wrong") << 31 << "2147483647" << QStringList{} << wrong;
}

void TestRaceLogic::marks() {
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QStringList, earlier);
    QFETCH(int, mark);
    QCOMPARE(int(markFactor(number, typed, earlier)), mark);
}

// The six factors of 12 are each marked Right in any order, checked against those typed before.
// Six entries then fill every box for 12.
void TestRaceLogic::twelveFilledInAnyOrder() {
    QStringList done;
    for (const char* f : {"6", "1", "12", "2", "4", "3"}) {
        QCOMPARE(markFactor(12, QString::fromUtf8(f), done), FactorMark::Right);
        done << QString::fromUtf8(f);
    }
    QCOMPARE(done.size(), factorCount(12));
}

void TestRaceLogic::carsReachTheFinish() {
    Car you = youStart;
    int s = 1;
    for (;; ++s) {
        const CarStep step = youStep(you, s);
        // The step that reports the finish is not applied, so the loop stops at s = 17 after 16
        // moves.
        if (step.finish) break;
        you = step.to;
    }
    QCOMPARE(s, 17);
    // The 16 moves add 30 × 136 = 4080 to a start of 945, and 136 is 1 + 2 + ... + 16.
    QCOMPARE(you.top, 945.0 + 30 * 136);

    Car comp = compStart;
    s = 1;
    for (;; ++s) {
        const CarStep step = compStep(comp, s);
        if (step.finish) break;
        // On tick s the computer's car moves s to the left, so its 54 moves cover 1 + ... + 54 =
        // 1485.
        QCOMPARE(step.to.left, comp.left - s);
        comp = step.to;
    }
    QCOMPARE(s, 55);
    // One move a tick: the 55th tick at level 1 comes after 82.5 seconds.
    QCOMPARE(s * compInterval(1) / 1000.0, 82.5);
}

void TestRaceLogic::intervals_data() {
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("ms");
    // The interval is 1500 ms less 60 per level above 1, down to a floor of 60. It reaches the
    // floor at level 25, since 1500 − 24 × 60 = 60.
    QTest::newRow("level 1") << 1.0 << 1500;
    QTest::newRow("level 2") << 2.0 << 1440;
    QTest::newRow("level 10") << 10.0 << 960;
    QTest::newRow("level 25") << 25.0 << 60;
    QTest::newRow("level 26 stays at 60") << 26.0 << 60;
    QTest::newRow("level 40 stays at 60") << 40.0 << 60;
    QTest::newRow("a huge level stays at 60") << 1e300 << 60;
}

void TestRaceLogic::intervals() {
    QFETCH(double, level);
    QFETCH(int, ms);
    QCOMPARE(compInterval(level), ms);
}

void TestRaceLogic::heads_data() {
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("base");
    // The head base is 0 for levels 1 to 3, 3 for levels 4 to 6, and 5 from level 7 up.
    QTest::newRow("level 1 uses 0-4") << 1.0 << 0;
    QTest::newRow("level 3 uses 0-4") << 3.0 << 0;
    QTest::newRow("level 4 uses 3-7") << 4.0 << 3;
    QTest::newRow("level 6 uses 3-7") << 6.0 << 3;
    QTest::newRow("level 7 uses 5-9") << 7.0 << 5;
    QTest::newRow("level 20 uses 5-9") << 20.0 << 5;
}

void TestRaceLogic::heads() {
    QFETCH(double, level);
    QFETCH(int, base);
    QCOMPARE(headBase(level), base);
}

void TestRaceLogic::shuffles() {
    // Row swaps 1<->2, then four no-ops; column swaps 5<->1 and no-ops; the
    // ask order swaps 0<->24 and no-ops.
    QString script = QStringLiteral("0/5 1/5");
    for (int i = 0; i < 4; ++i) script += QStringLiteral(" 2/5 2/5");
    script += QStringLiteral(" 4/5 0/5");
    for (int i = 0; i < 4; ++i) script += QStringLiteral(" 3/5 3/5");
    script += QStringLiteral(" 0/25 24/25");
    for (int i = 0; i < 24; ++i) script += QStringLiteral(" 7/25 7/25");
    ScriptedDraws draws(script);
    // Level 4 heads run from 3 to 7. Swapping row places 0 and 1 gives 4, 3, 5, 6, 7, and swapping
    // column places 4 and 0 gives 7, 4, 5, 6, 3.
    const PerfectionGrid g = newgrid(4, draws);
    QCOMPARE(draws.log, QString(70, u'F'));
    // overrun stays false because the grid asked for no more draws than the script holds.
    QVERIFY(!draws.overrun);
    QCOMPARE(g.rows, (std::array<int, 5>{4, 3, 5, 6, 7}));
    QCOMPARE(g.cols, (std::array<int, 5>{7, 4, 5, 6, 3}));
    QCOMPARE(g.order[0], 24);
    QCOMPARE(g.order[24], 0);
    QCOMPARE(g.order[7], 7);
}

void TestRaceLogic::askOrderStaysAPermutation() {
    test::Sweep draws(42);
    for (int go = 0; go < 500; ++go) {
        PerfectionGrid g = newgrid(7, draws);
        // Over 500 goes at level 7, sorting brings the order back to 0 to 24 and the rows back to
        // heads 5 to 9. So the swaps only move places around.
        std::sort(g.order.begin(), g.order.end());
        for (int k = 0; k < 25; ++k) QCOMPARE(g.order[k], k);
        std::sort(g.rows.begin(), g.rows.end());
        QCOMPARE(g.rows, (std::array<int, 5>{5, 6, 7, 8, 9}));
    }
}

void TestRaceLogic::cellTimes_data() {
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("seconds");
    // For levels 1 to 9 the cell time goes 10, 9, 8 in each block of three. From level 10 it falls
    // by one a level: 17 − level gives 7 at level 10 and −3 at level 20.
    const double expected[] = {10, 9, 8, 10, 9, 8, 10, 9, 8};
    for (int l = 1; l <= 9; ++l) QTest::addRow("level %d", l) << double(l) << expected[l - 1];
    QTest::newRow("level 10: 7") << 10.0 << 7.0;
    QTest::newRow("level 16: 1") << 16.0 << 1.0;
    QTest::newRow("level 17: 0, no limit") << 17.0 << 0.0;
    QTest::newRow("level 20: -3") << 20.0 << -3.0;
}

void TestRaceLogic::cellTimes() {
    QFETCH(double, level);
    QFETCH(double, seconds);
    QCOMPARE(cellTime(level), seconds);
}

void TestRaceLogic::cellPlaces() {
    // A cell's row is cell / 5 + 1 and its column is 10 × (cell mod 5 + 1). For example, 13 gives
    // row 3 and column 40.
    QCOMPARE(cellcoords(0).currow, 1);
    QCOMPARE(cellcoords(0).curcol, 10);
    QCOMPARE(cellcoords(4).curcol, 50);
    QCOMPARE(cellcoords(5).currow, 2);
    QCOMPARE(cellcoords(13).currow, 3);
    QCOMPARE(cellcoords(13).curcol, 40);
    QCOMPARE(cellcoords(24).currow, 5);
    QCOMPARE(cellcoords(24).curcol, 50);
}

void TestRaceLogic::percentages_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("pct");
    QTest::addColumn<bool>("passed");
    // Each right cell is worth 4%, out of 25 cells. Passing needs more than 80, so 84 passes and
    // 80 fails.
    QTest::newRow("21 right: 84 passes") << 21 << 84 << true;
    QTest::newRow("20 right: 80 fails") << 20 << 80 << false;
    QTest::newRow("none right") << 0 << 0 << false;
    QTest::newRow("all 25") << 25 << 100 << true;
}

void TestRaceLogic::percentages() {
    QFETCH(int, score);
    QFETCH(int, pct);
    QFETCH(bool, passed);
    QCOMPARE(percentOf(score), pct);
    QCOMPARE(passes(pct), passed);
}

void TestRaceLogic::offers_data() {
    QTest::addColumn<CellValue>("stored");
    QTest::addColumn<double>("offered");  // 0: nothing offered
    // Only a whole positive stored level n offers n + 1, whether stored as text or as a double.
    // Empty, 0, fractions, negatives and words offer nothing.
    QTest::newRow("empty") << CellValue() << 0.0;
    QTest::newRow("integer 0 of a new record") << CellValue::int16(0) << 0.0;
    QTest::newRow("text 3 offers 4") << CellValue::text(QStringLiteral("3")) << 4.0;
    QTest::newRow("double 3 offers 4") << CellValue::number(3) << 4.0;
    QTest::newRow("15 offers 16") << CellValue::text(QStringLiteral("15")) << 16.0;
    QTest::newRow("2.5 from a foreign file offers nothing") << CellValue::number(2.5) << 0.0;
    QTest::newRow("-3 offers nothing") << CellValue::text(QStringLiteral("-3")) << 0.0;
    QTest::newRow("a word offers nothing") << CellValue::text(QStringLiteral("high")) << 0.0;
    QTest::newRow("0.5 offers nothing") << CellValue::text(QStringLiteral("0.5")) << 0.0;
}

void TestRaceLogic::offers() {
    QFETCH(CellValue, stored);
    QFETCH(double, offered);
    const std::optional<double> level = levelToOffer(stored);
    QCOMPARE(level.has_value(), offered != 0);
    if (level) {
        QCOMPARE(*level, offered);
        // The offer text is checked word for word with the level offered in it.
        QCOMPARE(levelOfferText(*level), QStringLiteral("You have reached level  %1 before, would you like to go straight to this level now?").arg(offered));
    }
}

QTEST_APPLESS_MAIN(TestRaceLogic)
#include "tst_racelogic.moc"
