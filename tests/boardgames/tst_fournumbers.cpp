/*
 * Checks how the four-in-a-row number games fill their 6x6 grid. computerGame and pairGame draw
 * six left and six right numbers from a draw source, store each combination of a left and a right
 * number in the cells, and let shuffleCells swap the cells about. Scripted draws pin down exact
 * numbers and draw counts. A Sweep runs 300 games per case to check the ranges and that the cells
 * stay a permutation of all 36 combinations.
 */
#include "boardgames/fournumbers.h"
#include "drawscript.h"
#include "sweep.h"

#include <QTest>
#include <algorithm>
#include <vector>

using namespace quillory;
using namespace quillory::four;
using quillory::test::ScriptedDraws;
using quillory::test::Sweep;

Q_DECLARE_METATYPE(quillory::four::Kind)

namespace {

// Flattens and sorts the grid so that its contents can be compared wherever the shuffle put them.
std::vector<int> sortedCells(const Numbers& n) {
    std::vector<int> all;
    for (const auto& row : n.cell) all.insert(all.end(), row.begin(), row.end());
    std::sort(all.begin(), all.end());
    return all;
}

// The 36 cells before the shuffle: cell(r, c) = row number combined with column number.
std::vector<int> allPairings(const std::array<int, 6>& rows, const std::array<int, 6>& cols, Kind kind) {
    std::vector<int> all;
    for (int r : rows)
        for (int c : cols) all.push_back(combine(kind, r, c));
    std::sort(all.begin(), all.end());
    return all;
}

}  // namespace

class TestFourNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void computerGameDraws();
    void computerGameRanges_data();
    void computerGameRanges();
    void pairGameDraws();
    void pairGameRanges_data();
    void pairGameRanges();
    void shuffleSwapsOnlyCells();
};

// At level 1 a draw k/49 gives k + 1, with left and right numbers drawn in turn.
void TestFourNumbers::computerGameDraws() {
    // Level 1: x4 = 10, e4 = 5; x5 = 10 again, drawn anew as 20; e5 = 5 may repeat.
    // No draws are left for the shuffle, whose swaps then change nothing.
    ScriptedDraws draws(QStringLiteral("9/49 4/49 9/49 19/49 4/49 0/49 1/49 2/49 3/49 3/49 5/49 6/49 7/49"));
    const Numbers n = computerGame(1, draws);
    QCOMPARE(n.left, (std::array<int, 6>{10, 20, 1, 3, 4, 7}));
    QCOMPARE(n.right, (std::array<int, 6>{5, 5, 2, 4, 6, 8}));
    QCOMPARE(draws.log.left(13), QStringLiteral("FFFFFFFFFFFFF"));
    // The log holds the 13 number draws, then 240 more asked for by the shuffle once the script is
    // spent.
    QCOMPARE(draws.log.size(), 13 + 240);
    // In computerGame, left numbers label the columns and right numbers the rows.
    for (int r = 4; r <= 9; ++r)
        for (int c = 4; c <= 9; ++c) QCOMPARE(n.at(r, c), n.leftAt(c) + n.rightAt(r));

    // From level 10 on the right numbers are drawn again while equal as well.
    ScriptedDraws ten(QStringLiteral("0/49 0/49 0/49 1/49 0/49 2/49 3/49 4/49 5/49 6/49 7/49 8/49 9/49 10/49"));
    // From 450 the left draws 0, 0, 1 give 450, a repeat, then 451. The right draws 0, 0, 2 give
    // 450, a repeat, then 452.
    const Numbers t = computerGame(10, ten);
    QCOMPARE(t.left, (std::array<int, 6>{450, 451, 453, 455, 457, 459}));
    QCOMPARE(t.right, (std::array<int, 6>{450, 452, 454, 456, 458, 460}));
    QCOMPARE(ten.log.size(), 14 + 240);
}

void TestFourNumbers::computerGameRanges_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    // Below level 10 the range is 50 x (level - 1) plus 1 to 49, so level 2 gives 51 to 99. From
    // level 10 on it stays at 450 to 498.
    QTest::newRow("level 1: 1 to 49") << 1 << 1 << 49;
    QTest::newRow("level 2: 51 to 99") << 2 << 51 << 99;
    QTest::newRow("level 9: 401 to 449") << 9 << 401 << 449;
    QTest::newRow("level 10: 450 to 498") << 10 << 450 << 498;
    QTest::newRow("level 23: 450 to 498") << 23 << 450 << 498;
}

void TestFourNumbers::computerGameRanges() {
    QFETCH(int, level);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    Sweep sweep(level);
    for (int game = 0; game < 300; ++game) {
        const Numbers n = computerGame(level, sweep);
        for (int i = 0; i < 6; ++i) {
            QVERIFY(n.left[i] >= lowest && n.left[i] <= highest);
            QVERIFY(n.right[i] >= lowest && n.right[i] <= highest);
        }
        QCOMPARE(sortedCells(n), allPairings(n.right, n.left, Kind::Add));
    }
}

void TestFourNumbers::pairGameDraws() {
    // Multiplication at level 1: a = 2 and b = 0, drawn without reseeding.
    ScriptedDraws times(QStringLiteral("n:2/4 n:0/4"));
    // Multiplication uses two runs of six consecutive numbers, each starting at 10 x level plus a
    // draw below 4. So 10 + 2 gives 12 to 17, and 10 + 0 gives 10 to 15.
    const Numbers m = pairGame(Kind::Multiply, 1, times);
    QCOMPARE(m.left, (std::array<int, 6>{12, 13, 14, 15, 16, 17}));
    QCOMPARE(m.right, (std::array<int, 6>{10, 11, 12, 13, 14, 15}));
    QCOMPARE(times.log.left(2), QStringLiteral("NN"));
    QCOMPARE(m.at(5, 9), 13 * 15);  // row = left number, column = right number before the shuffle

    // Subtraction at level 0: left 50 + n, right 1 + n; both made different.
    ScriptedDraws minus(QStringLiteral("0/49 0/49 0/49 1/49 0/49 2/49 2/49 1/49 3/49 3/49 4/49 4/49 5/49 5/49"));
    // The left draws 0, 0, 1 give 50, a repeat, then 51. The right draws 0, 0, 2 give 1, a repeat,
    // then 3.
    const Numbers s = pairGame(Kind::Subtract, 0, minus);
    QCOMPARE(s.left, (std::array<int, 6>{50, 51, 52, 53, 54, 55}));
    QCOMPARE(s.right, (std::array<int, 6>{1, 3, 2, 4, 5, 6}));  // 1 again, drawn anew as 3
    // In pairGame the rows carry the left numbers, so row 4 holds 50 and column 9 holds 6.
    QCOMPARE(s.at(4, 9), 50 - 6);
}

void TestFourNumbers::pairGameRanges_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("leftLow");
    QTest::addColumn<int>("leftHigh");
    QTest::addColumn<int>("rightLow");
    QTest::addColumn<int>("rightHigh");
    // Addition spans 100 x level plus 1 to 99. Subtraction puts left at 100 x level plus 50 to 98
    // and right at 100 x level plus 1 to 49, so every difference is at least 1.
    QTest::newRow("+ level 0") << Kind::Add << 0 << 1 << 99 << 1 << 99;
    QTest::newRow("+ level 2") << Kind::Add << 2 << 201 << 299 << 201 << 299;
    QTest::newRow("- level 0: every cell at least 1") << Kind::Subtract << 0 << 50 << 98 << 1 << 49;
    QTest::newRow("- level 2") << Kind::Subtract << 2 << 250 << 298 << 101 << 149;
    QTest::newRow("x level 0 may hold 0") << Kind::Multiply << 0 << 0 << 8 << 0 << 8;
    QTest::newRow("x level 2") << Kind::Multiply << 2 << 20 << 28 << 20 << 28;
}

void TestFourNumbers::pairGameRanges() {
    QFETCH(Kind, kind);
    QFETCH(int, level);
    QFETCH(int, leftLow);
    QFETCH(int, leftHigh);
    QFETCH(int, rightLow);
    QFETCH(int, rightHigh);
    Sweep sweep(17 + level);
    for (int game = 0; game < 300; ++game) {
        const Numbers n = pairGame(kind, level, sweep);
        for (int i = 0; i < 6; ++i) {
            QVERIFY(n.left[i] >= leftLow && n.left[i] <= leftHigh);
            QVERIFY(n.right[i] >= rightLow && n.right[i] <= rightHigh);
            if (kind == Kind::Multiply && i > 0) {
                QCOMPARE(n.left[i], n.left[i - 1] + 1);
                QCOMPARE(n.right[i], n.right[i - 1] + 1);
            }
        }
        if (kind == Kind::Subtract)
            for (int v : sortedCells(n)) QVERIFY(v >= 1);
        // Left is passed first so that subtraction is left minus right.
        QCOMPARE(sortedCells(n), allPairings(n.left, n.right, kind));
    }
}

void TestFourNumbers::shuffleSwapsOnlyCells() {
    // Each cell starts as 10 x row offset + column offset, so its value shows where it came from.
    Numbers n;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) n.cell[r][c] = 10 * r + c;
    // Swap (4,5) with (9,9), then (6,6) with itself.
    ScriptedDraws draws(QStringLiteral("0/6 1/6 5/6 5/6 2/6 2/6 2/6 2/6"));
    // After the swap, (4,5) holds 55 from (9,9) and (9,9) holds 1.
    shuffleCells(n, draws);
    QCOMPARE(n.at(4, 5), 55);
    QCOMPARE(n.at(9, 9), 1);
    QCOMPARE(n.at(6, 6), 22);
    Sweep sweep(5);
    const auto before = sortedCells(n);
    // A random shuffle must keep the same multiset of values.
    shuffleCells(n, sweep);
    QCOMPARE(sortedCells(n), before);
}

QTEST_APPLESS_MAIN(TestFourNumbers)
#include "tst_fournumbers.moc"
