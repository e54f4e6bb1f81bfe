/*
 * Checks the grid and lattice logic with no screen. It covers the draws that make a question, each
 * walk of sumwalks.h worked on a GridSum or LatticeSum, the box indexes each table yields, a full
 * search of every lattice question, and the lines painted for the background and the triangles.
 * Walks go through walk(), which first checks that Enter marks nothing before ask() and then hands
 * the moves to walkMachine, with a prompt check before each key. The search test needs no written
 * moves: it keys 0 to 99 into each open box and keeps the first value not marked wrong.
 */
#include "grid/gridsum.h"
#include "grid/latticepaint.h"
#include "grid/latticesum.h"
#include "grid/sumtables.h"

#include "drawscript.h"
#include "machinewalk.h"
#include "sumwalks.h"

#include <QTest>
#include <array>
#include <cstring>
#include <set>

using namespace quillory;

namespace {

// at() throws std::out_of_range for any name outside these eight, so a misspelt form in a data row
// cannot quietly pick a table.
const SumTable* table(const QString& form) {
    static const std::map<QString, const SumTable*> forms = {
        {QStringLiteral("grid21"), &tables::grid21},         {QStringLiteral("grid31"), &tables::grid31},
        {QStringLiteral("grid22"), &tables::grid22},         {QStringLiteral("grid32"), &tables::grid32},
        {QStringLiteral("italian21"), &tables::italian21},   {QStringLiteral("italian31"), &tables::italian31},
        {QStringLiteral("italian22"), &tables::italian22},   {QStringLiteral("italian32"), &tables::italian32},
    };
    return forms.at(form);
}

// Worked examples: 347 and 26 give 3, 4, 7, 2, 6, while 34 and 7 give 0, 3, 4, 0, 7.
Operands operands(int first, int second) {
    return {first / 100, first / 10 % 10, first % 10, second / 10, second % 10};
}

QString promptFor(BoxId box) {
    // The array is matched by its characters with strcmp, so a BoxId name only needs the same text
    // as the sumarrays constant. Any other array, the answer included, falls through to the answer
    // prompt.
    const auto in = [box](const char* array) { return std::strcmp(box.name, array) == 0; };
    if (in(sumarrays::heads)) return QStringLiteral("Set out the question.");
    if (in(sumarrays::cells)) return QStringLiteral("Work out the answers in the grid.");
    return QStringLiteral("Work out the answer to the question.");
}

// The number typed into the box to fill, with Enter.
template <class Machine>
KeyResult enterNumber(Machine& m, int value) {
    // Keys into whichever box the view reports active. The caller therefore follows the machine's
    // own order without naming boxes, as latticeBoxesFollowTheTable does to move from half to
    // half.
    return m.key(m.view().active, QString::number(value), true);
}

// Walks a question (machinewalk.h), each box to fill with its phase's prompt.
// Before the question is asked no box is to fill and Enter marks nothing; the
// walk ends with the question finished.
template <class Machine>
void walk(Machine& m, const Operands& q, const QStringList& moves) {
    // Before ask() no box is open, and a key with Enter into the first box comes back only as
    // typed.
    QVERIFY(!m.view().active);
    QCOMPARE(m.key(m.boxes().front(), QStringLiteral("1"), true), KeyResult::Typed);
    m.ask(q);
    const auto prompted = [&m] {
        const auto v = m.view();
        if (v.active) QCOMPARE(v.prompt, promptFor(v.active));
    };
    // The three arrays tell walkMachine which names a move may use. prompted runs before each key,
    // so each box to fill is checked for the prompt of its phase.
    test::walkMachine(m, {.arrays = {sumarrays::heads, sumarrays::cells, sumarrays::answer}, .beforeKey = prompted},
                      moves);
    // A walk whose moves all matched but stop short of the last entry still fails here.
    QVERIFY(m.finished());
}

}  // namespace

// QtTest runs each private slot as a test, and each _data slot supplies the rows of the slot with
// the same name.
class TestGridLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawsInTheirOrderAndRanges_data();
    void drawsInTheirOrderAndRanges();
    void walks_data();
    void walks();
    void latticeBoxesFollowTheTable();
    void everyLatticeQuestionEndsAtItsProduct_data();
    void everyLatticeQuestionEndsAtItsProduct();
    void paintingLinesAsDrawn();
    void onePerPixelRowCoversTheSamePixels();
};

void TestGridLogic::drawsInTheirOrderAndRanges_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<QString>("question");
    // Draws name the whole number R(n) turns them into; the first of each form gives the units of the first number.
    QTest::newRow("grid21 units1 units2 tens1, 33 to 99 by 1 to 9") << "grid21" << "1/7 6/9 0/7" << "34x7";
    // Read from these rows: in grid21 a k/7 draw gives digit k+3 and a k/9 draw gives k+1. So 1/7
    // 6/9 0/7 reads units 4, multiplier 7, tens 3, which is 34x7, and the lowest and highest rows
    // pin 33x1 and 99x9.
    QTest::newRow("grid21 lowest") << "grid21" << "0/7 0/9 0/7" << "33x1";
    QTest::newRow("grid21 highest") << "grid21" << "6/7 8/9 6/7" << "99x9";
    // Here the draws come as units, multiplier, tens, hundreds. 6/9 gives 7, 3/7 gives 6 (k+3),
    // 3/9 gives 4, and 2/5 gives 3, which makes 347x6.
    QTest::newRow("grid31 multiplier never below 3, hundreds never above 5") << "grid31" << "6/9 3/7 3/9 2/5" << "347x6";
    QTest::newRow("grid31 lowest") << "grid31" << "0/9 0/7 0/9 0/5" << "111x3";
    QTest::newRow("grid31 highest") << "grid31" << "8/9 6/7 8/9 4/5" << "599x9";
    QTest::newRow("grid22 units1 units2 tens1 tens2") << "grid22" << "3/9 6/9 1/8 1/5" << "34x27";
    // In grid22 the first tens is drawn k/8 from 2 and the second k/5 from 1, so the lowest row is
    // 21x11 and the highest 99x59.
    QTest::newRow("grid22 lowest") << "grid22" << "0/9 0/9 0/8 0/5" << "21x11";
    QTest::newRow("grid22 highest") << "grid22" << "8/9 8/9 7/8 4/5" << "99x59";
    QTest::newRow("grid32 ... tens2 hundreds1") << "grid32" << "6/9 5/9 3/9 1/5 2/5" << "347x26";
    QTest::newRow("grid32 highest") << "grid32" << "8/9 8/9 8/9 4/5 4/5" << "599x59";
    QTest::newRow("italian21 units1 units2 tens1") << "italian21" << "6/9 3/7 1/7" << "47x6";
    QTest::newRow("italian21 lowest") << "italian21" << "0/9 0/7 0/7" << "31x3";
    QTest::newRow("italian31 units1 units2 tens1 hundreds1") << "italian31" << "6/9 5/9 3/9 2/9" << "347x6";
    QTest::newRow("italian31 highest") << "italian31" << "8/9 8/9 8/9 8/9" << "999x9";
    QTest::newRow("italian22 units1 units2 tens1 tens2") << "italian22" << "6/9 2/9 3/9 7/9" << "47x83";
    // Every lattice digit is k/9 from 1, so the lowest is 11x11 and no drawn digit is 0.
    QTest::newRow("italian22 lowest") << "italian22" << "0/9 0/9 0/9 0/9" << "11x11";
    QTest::newRow("italian32 units1 units2 tens1 tens2 hundreds1") << "italian32" << "6/9 7/9 3/9 4/9 2/9" << "347x58";
    QTest::newRow("italian32 highest") << "italian32" << "8/9 8/9 8/9 8/9 8/9" << "999x99";
}

void TestGridLogic::drawsInTheirOrderAndRanges() {
    QFETCH(QString, form);
    QFETCH(QString, draws);
    QFETCH(QString, question);
    test::ScriptedDraws script(draws);
    const Operands q = drawOperands(*table(form), script);
    QCOMPARE(questionText(q), question);
    QCOMPARE(script.log, test::drawKinds(draws));  // every digit from a fresh draw, none more
    QVERIFY(!script.overrun);
}

void TestGridLogic::walks_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("moves");
    // One row per walk, named by its name field.
    for (const test::SumWalk& w : test::sumWalks())
        QTest::newRow(w.name) << QString::fromUtf8(w.form) << w.first << w.second << w.moves;
}

void TestGridLogic::walks() {
    QFETCH(QString, form);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QStringList, moves);
    // The walk function is a template, so both machine kinds run the same checks on the same
    // moves.
    if (form.startsWith(QLatin1String("grid"))) {
        GridSum sum(*table(form));
        walk(sum, operands(first, second), moves);
    } else {
        LatticeSum sum(*table(form));
        walk(sum, operands(first, second), moves);
    }
}

void TestGridLogic::latticeBoxesFollowTheTable() {
    auto halves = [](const SumTable& t) {
        QList<int> out;
        for (const LatticeHalf& h : LatticeSum::halves(t)) out << h.index;
        return out;
    };
    // italian22 has two halves in each of its cells 2, 3, 5 and 6. The triangles checked below fit
    // half h lying in cell h/2+1, with the even half as the tens half.
    QCOMPARE(halves(tables::italian21), (QList<int>{2, 3, 4, 5}));
    QCOMPARE(halves(tables::italian22), (QList<int>{2, 3, 4, 5, 8, 9, 10, 11}));
    QCOMPARE(halves(tables::italian32).size(), 12);
    auto list = [](const std::vector<int>& v) { return QList<int>(v.begin(), v.end()); };
    QCOMPARE(list(LatticeSum::headIndexes(tables::italian21)), (QList<int>{2, 3, 20}));
    QCOMPARE(list(LatticeSum::headIndexes(tables::italian31)), (QList<int>{1, 2, 3, 20}));
    QCOMPARE(list(LatticeSum::headIndexes(tables::italian22)), (QList<int>{2, 3, 10, 20}));
    QCOMPARE(list(LatticeSum::headIndexes(tables::italian32)), (QList<int>{1, 2, 3, 10, 20}));
    QCOMPARE(list(LatticeSum::cells(tables::italian21)), (QList<int>{2, 3}));
    QCOMPARE(list(LatticeSum::cells(tables::italian31)), (QList<int>{1, 2, 3}));
    QCOMPARE(list(LatticeSum::cells(tables::italian22)), (QList<int>{2, 3, 5, 6}));
    QCOMPARE(list(LatticeSum::cells(tables::italian32)), (QList<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(list(LatticeSum::answerIndexes(tables::italian21)), (QList<int>{0, 2, 3, 4}));
    QCOMPARE(list(LatticeSum::answerIndexes(tables::italian31)), (QList<int>{0, 2, 3, 4, 5, 6}));
    QCOMPARE(list(LatticeSum::answerIndexes(tables::italian22)), (QList<int>{0, 2, 3, 4, 5, 6}));
    QCOMPARE(list(LatticeSum::answerIndexes(tables::italian32)), (QList<int>{0, 2, 3, 4, 5, 6, 7, 8}));
    // Grid cells sit at side-head row times ten plus top-head column. grid32's side heads 10 and
    // 20 against top heads 1 to 3 give 11 to 13 and 21 to 23.
    QCOMPARE(list(GridSum::headIndexes(tables::grid32)), (QList<int>{1, 2, 3, 10, 20}));
    QCOMPARE(list(GridSum::cellIndexes(tables::grid32)), (QList<int>{11, 12, 13, 21, 22, 23}));
    QCOMPARE(list(GridSum::cellIndexes(tables::grid22)), (QList<int>{11, 12, 21, 22}));

    // The triangle to paint is the one holding the half to fill, none outside the lattice.
    LatticeSum sum(tables::italian22);
    // The question is 47x83 with 47 on top. No triangle is lit until the four heads are in.
    sum.ask(operands(47, 83));
    QVERIFY(!sum.view().lit);
    // The heads are keyed as 4, 7, 8, 3, in the order the machine opens question2, question3,
    // question10 and question20.
    for (int head : {4, 7, 8, 3}) enterNumber(sum, head);
    // After the heads, the first half, answers2, lights cell 2's tens triangle. Four halves later
    // answers8 lights cell 5's tens triangle, and three more reach answers11, the units half of
    // cell 6.
    QCOMPARE(*sum.view().lit, (Triangle{2, Half::tens}));
    for (int half : {3, 2, 5, 6}) enterNumber(sum, half);
    QCOMPARE(*sum.view().lit, (Triangle{5, Half::tens}));
    for (int half : {1, 2, 2}) enterNumber(sum, half);
    QCOMPARE(*sum.view().lit, (Triangle{6, Half::units}));
    enterNumber(sum, 1);
    // Once the last half is in, the answer boxes come next and lie outside the lattice, so nothing
    // is lit.
    QVERIFY(!sum.view().lit);
}

void TestGridLogic::everyLatticeQuestionEndsAtItsProduct_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("shortAnswers");  // questions whose answer has a digit fewer than the lattice's diagonals
    // A count of -1 turns off the short-answer count check for the one-row forms.
    QTest::newRow("italian21") << "italian21" << -1;
    QTest::newRow("italian31") << "italian31" << -1;
    // 6561 is 9 to the fourth power, every italian22 question with no zero digit. 1121 of them
    // fall below 1000 and so skip the thousands box.
    QTest::newRow("italian22: 1121 below 1000 of 6561") << "italian22" << 1121;
    QTest::newRow("italian32: 9795 end at the thousands of 59049") << "italian32" << 9795;
}

// Every question the form can draw, worked with the one value each box accepts:
// the digit boxes read the product, and only the short products skip the leading box.
void TestGridLogic::everyLatticeQuestionEndsAtItsProduct() {
    QFETCH(QString, form);
    QFETCH(int, shortAnswers);
    const SumTable& t = *table(form);
    // Box answer 2*leading is the leading diagonal's digit box. tenPower works out to 10^leading,
    // the smallest product that needs that box.
    const int leading = LatticeSum::leadingDiagonal(t);
    int shortOnes = 0;
    // Built once, because each box may be tried with up to 100 texts for each of thousands of
    // questions.
    std::array<QString, 100> texts;
    for (int v = 0; v <= 99; ++v) texts[std::size_t(v)] = QString::number(v);
    int tenPower = 1;
    for (int k = 0; k < leading; ++k) tenPower *= 10;
    for (int first = t.topDigits == 2 ? 11 : 111; first <= (t.topDigits == 2 ? 99 : 999); ++first) {
        for (int second = t.sideDigits == 1 ? 1 : 11; second <= (t.sideDigits == 1 ? 9 : 99); ++second) {
            const Operands q = operands(first, second);
            // Questions with a zero digit are skipped, matching the draws, which start every
            // lattice digit at 1. A three-digit top is at least 111 by its range.
            if (q.tens1 == 0 || q.units1 == 0 || q.units2 == 0 || (t.sideDigits == 2 && q.tens2 == 0)) continue;
            LatticeSum sum(t);
            sum.ask(q);
            int answer = 0;
            bool leadingAsked = false;
            KeyResult mark = KeyResult::Right;
            while (mark != KeyResult::Finished) {
                const BoxId box = sum.view().active;
                if (box == BoxId{sumarrays::answer, 2 * leading}) leadingAsked = true;
                int accepted = -1;
                // Keys 0 to 99 in order and keeps the first value not marked wrong. A wrong key
                // leaves the same box open, and a Finished mark ends the outer loop.
                for (int v = 0; v <= 99 && accepted < 0; ++v) {
                    mark = sum.key(box, texts[std::size_t(v)], true);
                    if (mark != KeyResult::Wrong) accepted = v;
                }
                QVERIFY2(accepted >= 0,
                         qPrintable(QStringLiteral("%1 stuck at %2").arg(questionText(q), test::named(box))));
                // Only even answer boxes hold product digits, box 2k for the 10^k place, so the
                // odd carry boxes are left out. For 39x3, boxes 0, 2 and 4 take 7, 1 and 1, which
                // sum to 117.
                if (std::strcmp(box.name, sumarrays::answer) == 0 && box.index % 2 == 0) {
                    int place = 1;
                    for (int k = 0; k < box.index / 2; ++k) place *= 10;
                    answer += accepted * place;
                }
            }
            if (answer != q.product()) QFAIL(qPrintable(questionText(q)));
            // The leading box must be skipped exactly when the product has fewer digits than the
            // lattice's diagonals.
            QCOMPARE(!leadingAsked, q.product() < tenPower);
            if (!leadingAsked) ++shortOnes;
        }
    }
    if (shortAnswers >= 0) QCOMPARE(shortOnes, shortAnswers);
}

void TestGridLogic::paintingLinesAsDrawn() {
    const std::vector<PaintLine> back = backgroundLines();
    // There is one line per unit of height: y running from 140 to 6000 gives 5861 lines, each
    // spanning 260 to 9240.
    QCOMPARE(back.size(), std::size_t(5861));
    QCOMPARE(back.front(), (PaintLine{260, 140, 9240, 140}));
    QCOMPARE(back.back(), (PaintLine{260, 6000, 9240, 6000}));

    // Cell 2 of a one-row lattice: tens column 4930 to 5990, top 2925.
    const std::vector<PaintLine> tens = triangleLines({2, Half::tens}, 1);
    // The 981 lines run one per unit from 2945 to 3925, starting 20 below the cell's top. The
    // first right end lies 20/1020 of the 1095 slope in from 5990, and the expected value is
    // rounded through float the same way.
    QCOMPARE(tens.size(), std::size_t(981));
    QCOMPARE(tens.front().x1, 4930.0);
    QCOMPARE(tens.front().y1, 2945.0);
    QCOMPARE(tens.front().x2, double(float(5990 - 1095.0 * (20 / 1020.0))));
    QCOMPARE(tens.back().y1, 3925.0);
    // Near the bottom the boundary passes left of the column's edge, and is drawn so.
    QVERIFY(tens.back().x2 < 4930);

    const std::vector<PaintLine> units = triangleLines({6, Half::units}, 2);
    QCOMPARE(units.size(), std::size_t(981));
    // The units triangle also has 981 lines, from 4330 up to 3350.
    QCOMPARE(units.front().y1, 3330.0 + 1000);  // bottom to top
    QCOMPARE(units.front().x1, 7070.0);
    QVERIFY(qAbs(units.front().x2 - (6010 - 13.5)) < 0.1);
    QCOMPARE(units.back().y1, 3350.0);
    // In a two-row lattice, cell 1's tens triangle starts 600 higher than in a one-row lattice.
    QCOMPARE(triangleLines({1, Half::tens}, 2).front().y1, 2345.0);
    QCOMPARE(triangleLines({1, Half::tens}, 1).front().y1, 2945.0);
}

void TestGridLogic::onePerPixelRowCoversTheSamePixels() {
    // A horizontal line's pixels: its row and every column from its left end to its right.
    auto pixels = [](const std::vector<PaintLine>& lines) {
        std::set<std::pair<int, int>> out;
        for (const PaintLine& l : lines) {
            // Coordinates are rounded, then floored after dividing by 15, so each pixel is 15
            // units square.
            const int y = int(std::floor(std::round(l.y1) / 15));
            const int a = int(std::floor(std::round(std::min(l.x1, l.x2)) / 15));
            const int b = int(std::floor(std::round(std::max(l.x1, l.x2)) / 15));
            for (int x = a; x <= b; ++x) out.insert({x, y});
        }
        return out;
    };
    for (const Triangle& t : {Triangle{1, Half::tens}, Triangle{1, Half::units}, Triangle{5, Half::tens},
                              Triangle{6, Half::units}}) {
        const std::vector<PaintLine> all = triangleLines(t, 2);
        const std::vector<PaintLine> fewer = onePerPixelRow(all, 15);
        // A 981-unit-high triangle spans about 66 pixel rows, so keeping about one line per row
        // leaves fewer than 70 lines.
        QVERIFY(fewer.size() < 70);
        QCOMPARE(pixels(fewer), pixels(all));
    }
    // The 5861 background lines, thinned the same way, must still cover the same pixels.
    QCOMPARE(pixels(onePerPixelRow(backgroundLines(), 15)), pixels(backgroundLines()));
}

// No QApplication object is made, since these tests call only the logic and painting functions.
QTEST_APPLESS_MAIN(TestGridLogic)
#include "tst_gridlogic.moc"
