/*
 * Tests the question generators without forms, by feeding each one a ScriptedDraws source built
 * from a draw script and checking the numbers it returns. sums, pairs, missingFactors and
 * makeQuestions each check one question per row. They also require the source's log of draw kinds
 * to equal drawKinds of the script, so a generator that draws in another order or count fails even
 * when its numbers agree. sums and makeQuestions also require overrun to stay unset.
 * rangesOverManyDraws instead runs the generators 4000 times on one Sweep source and checks the
 * bounds each level keeps.
 */
#include "drawscript.h"
#include "sweep.h"
#include "drills/factquestions.h"
#include "drills/makequestions.h"
#include "drills/sumquestions.h"

#include <QTest>
#include <cmath>
#include <functional>

using namespace quillory;
using quillory::test::ScriptedDraws;
using quillory::test::drawKinds;
using quillory::test::Sweep;

namespace {

// True when v is a whole number of tenths. A value such as 4.3 times 10 may miss 43 by a rounding
// error, which the 1e-9 slack absorbs; 0.05 is off by 0.5 and fails.
bool inTenths(double v) { return std::fabs(v * 10 - std::round(v * 10)) < 1e-9; }

}  // namespace

class TestDrillQuestions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sums_data();
    void sums();
    void pairs_data();
    void pairs();
    void missingFactors_data();
    void missingFactors();
    void makeQuestions_data();
    void makeQuestions();
    void rangesOverManyDraws();

private:
    // Shared columns for sums_data. In sums(), op picks additionQuestion or subtractionQuestion.
    static void sumColumns() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("negatives");
        QTest::addColumn<bool>("decimals");
        QTest::addColumn<QString>("draws");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
    }
};

void TestDrillQuestions::sums_data() {
    sumColumns();
    auto add = [](const char* name, int level, const char* draws, const char* x, const char* y, bool neg = false, bool dec = false) {
        QTest::newRow(name) << "+" << level << neg << dec << draws << x << y;
    };
    auto sub = [](const char* name, int level, const char* draws, const char* x, const char* y, bool neg = false, bool dec = false) {
        QTest::newRow(name) << "-" << level << neg << dec << draws << x << y;
    };
    // Scripts are space-separated draws, one for each random value the generator asks for. The
    // expected x and y are given as plaintext prints them.
    add("add 1 kind 1: 7 + 1", 1, "0/4 6/9", "7", "1");
    add("add 1 kind 2: 4 + 5 stays at most 9", 1, "1/4 3/8 4/5", "4", "5");
    add("add 1 kind 3: 10 + 9", 1, "2/4 8/9", "10", "9");
    add("add 1 kind 4: 11 + 8 stays below 20", 1, "3/4 0/8 7/8", "11", "8");
    add("add 2 kind 1: tens plus units 60 + 4", 2, "0/8 5/9 3/9", "60", "4");
    add("add 2 kind 2: 47 + 10", 2, "1/8 3/8 6/9", "47", "10");
    add("add 2 kind 3: 30 + 60 at most 90", 2, "2/8 2/8 5/6", "30", "60");
    add("add 2 kind 4: 24 + 3 units below ten", 2, "3/8 1/8 3/9 2/5", "24", "3");
    add("add 2 kind 4: 39 + 1 units reach ten", 2, "3/8 2/8 8/9 0.9", "39", "1");
    add("add 2 kind 5: 7 + 5 pass ten", 2, "4/8 6/9 2/6", "7", "5");
    add("add 2 kind 5: 1 + 9 makes ten", 2, "4/8 0/9 0.5", "1", "9");
    add("add 2 kind 6: 15 + 6 a teen plus units", 2, "5/8 4/9 1/4", "15", "6");
    add("add 2 kind 7: 35 + 60 adds tens", 2, "6/8 2/8 4/9 5/6", "35", "60");
    add("add 2 kind 8: 57 + 6 units pass ten", 2, "7/8 4/8 6/9 3/6", "57", "6");
    add("add 3 kind 1: 35 + 64 no carry", 3, "0/3 2/8 4/8 5/6 3/4", "35", "64");
    add("add 3 kind 2: 73 + 80 tens pass 100", 3, "1/3 6/9 2/9 5/6", "73", "80");
    add("add 3 kind 3: 30 + 80", 3, "2/3 2/9 1/2", "30", "80");
    add("add 4: 57 + 91 tens before units", 4, "4/9 6/9 8/9 0/9", "57", "91");
    // plaintext prints a whole value without a decimal point, as with the 5 in the next row.
    add("decimals: 5 and 1 become 4.3 and 1.1", 1, "0/4 4/9 8/9 0/9", "4.3", "1.1", false, true);
    add("decimals: a tenth of 0 shows 5", 1, "0/4 4/9 1/9 1/9", "5", "1", false, true);
    add("negatives: -4 + 1", 1, "0/4 3/9 0/2 1/2", "-4", "1", true);
    add("negatives: 4 + -1", 1, "0/4 3/9 1/2 0/2", "4", "-1", true);
    add("negatives: -4 + -1", 1, "0/4 3/9 0/2 0/2", "-4", "-1", true);
    add("both: tenths first, signs after: -0.3 + 1.1", 1, "0/4 0/9 8/9 0/9 0/2 1/2", "-0.3", "1.1", true, true);

    sub("sub 1 kind 1: 7 - 1", 1, "0/4 6/9", "7", "1");
    sub("sub 1 kind 2: 6 - 6 asks for 0", 1, "1/4 5/9 5/6", "6", "6");
    sub("sub 1 kind 3: 10 - 10", 1, "2/4 9/10", "10", "10");
    sub("sub 1 kind 4: 15 - 3 no exchange", 1, "3/4 4/9 2/5", "15", "3");
    sub("sub 2 kind 1: 70 - 3", 2, "0/7 6/9 2/7", "70", "3");
    sub("sub 2 kind 2: 45 - 10", 2, "1/7 3/9 4/9", "45", "10");
    sub("sub 2 kind 3: 50 - 30 in tens", 2, "2/7 4/9 2/5", "50", "30");
    sub("sub 2 kind 4: 67 - 4 no exchange", 2, "3/7 5/8 6/9 3/7", "67", "4");
    sub("sub 2 kind 5: 13 - 8 a teen with exchange", 2, "4/7 2/8 4/6", "13", "8");
    sub("sub 2 kind 6: 62 - 40", 2, "5/7 5/9 1/9 3/6", "62", "40");
    sub("sub 2 kind 7: 43 - 7 with exchange", 2, "6/7 3/9 2/8 3/6", "43", "7");
    sub("sub 3 kind 1: 85 - 53 no exchange", 3, "0/3 6/8 3/8 4/8 2/5", "85", "53");
    sub("sub 3 kind 2: 147 - 70 lands in 11 to 99", 3, "1/3 4/9 6/9 2/5", "147", "70");
    sub("sub 3 kind 3: 180 - 90", 3, "2/3 8/9 0/1", "180", "90");
    sub("sub 4 kind 1: 70 - 41 ends in 9", 4, "n:0/4 6/19 4/7", "70", "41");
    sub("sub 4 kind 2: 34 - 37 asks for -3", 4, "n:1/4 2/9 3/9 2/3 2/5", "34", "37");
    sub("sub 4 kind 2: units 9 gives 10", 4, "n:1/4 4/9 8/9 1/5 0.3", "59", "30");
    sub("sub 4 kind 3: 15 - -75", 4, "n:2/4 0/19 4/9 0/18 4/5", "15", "-75");
    sub("sub 4 kind 4: 199 - 110 tens and units reach 10", 4, "n:3/4 18/19 8/9 0.6 0.2", "199", "110");
    sub("both: -0.3 - 1.1", 1, "0/4 0/9 8/9 0/9 0/2 1/2", "-0.3", "1.1", true, true);
}

void TestDrillQuestions::sums() {
    QFETCH(QString, op);
    QFETCH(int, level);
    QFETCH(bool, negatives);
    QFETCH(bool, decimals);
    QFETCH(QString, draws);
    QFETCH(QString, x);
    QFETCH(QString, y);
    ScriptedDraws source(draws);
    const Options options{negatives, decimals};
    const SumQuestion q = op == u"+" ? additionQuestion(level, options, source) : subtractionQuestion(level, options, source);
    QCOMPARE(plaintext(q.x), x);
    QCOMPARE(plaintext(q.y), y);
    QVERIFY(!source.overrun);
    QCOMPARE(source.log, drawKinds(draws));
}

// drawPair takes a count and a starting value for each number, and in these rows a draw k/n gives
// the start plus k. For times tables, 9/10 from 1 gives 10 and 0/10 from 1 gives 1. With
// negatives, two 1/2 draws follow and a 0/2 negates its number, so 0/2 1/2 makes the first number
// -7.
void TestDrillQuestions::pairs_data() {
    QTest::addColumn<int>("firstCount");
    QTest::addColumn<int>("firstFrom");
    QTest::addColumn<int>("secondFrom");
    QTest::addColumn<bool>("negatives");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("times tables 10 x 1") << 10 << 1 << 1 << false << "9/10 0/10" << 10 << 1;
    QTest::newRow("mental times 59 x 10") << 50 << 10 << 1 << false << "49/50 9/10" << 59 << 10;
    QTest::newRow("mental times 10 x 1") << 50 << 10 << 1 << false << "0/50 0/10" << 10 << 1;
    QTest::newRow("division 1 divisor 7 quotient 0") << 10 << 1 << 0 << false << "6/10 0/10" << 7 << 0;
    QTest::newRow("division 2 divisor 19 quotient 9") << 10 << 10 << 0 << false << "9/10 9/10" << 19 << 9;
    QTest::newRow("negatives: first negative") << 10 << 1 << 0 << true << "6/10 8/10 0/2 1/2" << -7 << 8;
    QTest::newRow("negatives: second negative") << 10 << 1 << 0 << true << "6/10 8/10 1/2 0/2" << 7 << -8;
    QTest::newRow("negatives: both negative") << 10 << 1 << 0 << true << "6/10 8/10 0/2 0/2" << -7 << -8;
}

void TestDrillQuestions::pairs() {
    QFETCH(int, firstCount);
    QFETCH(int, firstFrom);
    QFETCH(int, secondFrom);
    QFETCH(bool, negatives);
    QFETCH(QString, draws);
    QFETCH(int, first);
    QFETCH(int, second);
    ScriptedDraws source(draws);
    // The second number always has a count of 10 here; only its start varies, 1 for products and 0
    // for quotients.
    const Pair p = drawPair({firstCount, firstFrom}, {10, secondFrom}, negatives, source);
    QCOMPARE(p.first, first);
    QCOMPARE(p.second, second);
    QCOMPARE(source.log, drawKinds(draws));
}

// In the times rows the first draw is the known factor and the second the missing one, with the
// result their product: 2/10 and 3/10 give 3 x ? = 12. In the division rows the same draws give
// the missing divisor 3 and the quotient 4, and the known dividend is their product. So negating
// both, as in 12 ÷ ? = -4, leaves 12.
void TestDrillQuestions::missingFactors_data() {
    QTest::addColumn<bool>("divides");
    QTest::addColumn<bool>("negatives");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<int>("known");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("missing");
    QTest::newRow("1 x ? = 7 asks for 7") << false << false << "0/10 6/10" << 1 << 7 << 7;
    QTest::newRow("-1 x ? = 7 asks for -7") << false << true << "0/10 6/10 0/2 0/2" << -1 << 7 << -7;
    QTest::newRow("-3 x ? = -12 asks for 4") << false << true << "2/10 3/10 0/2 1/2" << -3 << -12 << 4;
    QTest::newRow("3 x ? = -12 asks for -4") << false << true << "2/10 3/10 1/2 0/2" << 3 << -12 << -4;
    QTest::newRow("-12 ÷ ? = 4 asks for -3") << true << true << "2/10 3/10 0/2 1/2" << -12 << 4 << -3;
    QTest::newRow("12 ÷ ? = -4 asks for -3") << true << true << "2/10 3/10 0/2 0/2" << 12 << -4 << -3;
    QTest::newRow("100 ÷ ? = 10 at the largest") << true << false << "9/10 9/10" << 100 << 10 << 10;
}

void TestDrillQuestions::missingFactors() {
    QFETCH(bool, divides);
    QFETCH(bool, negatives);
    QFETCH(QString, draws);
    QFETCH(int, known);
    QFETCH(int, result);
    QFETCH(int, missing);
    ScriptedDraws source(draws);
    const FactQuestion q = divides ? divisionFact(negatives, source) : timesFact(negatives, source);
    QCOMPARE(q.known, known);
    QCOMPARE(q.result, result);
    QCOMPARE(q.missing, missing);
    QCOMPARE(source.log, drawKinds(draws));
}

// Each row gives the x shown and the target the answer must reach. The answer itself appears only
// in the row names, such as -9.9 for 19.9 + ? = 10.
void TestDrillQuestions::makeQuestions_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("negatives");
    QTest::addColumn<bool>("decimals");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("target");
    auto row = [](const char* name, const char* form, bool neg, bool dec, const char* draws, const char* x, const char* t) {
        QTest::newRow(name) << form << neg << dec << draws << x << t;
    };
    row("make ten: 10 + ? asks for 0", "maketen", false, false, "9/10", "10", "10");
    row("make ten: 1 + ?", "maketen", false, false, "0/10", "1", "10");
    row("make ten negatives: -10 + ? asks for 20", "maketen", true, false, "0/30", "-10", "10");
    row("make ten decimals: 0.1 + ?", "maketen", false, true, "0/100", "0.1", "10");
    row("make ten decimals: 10 + ?", "maketen", false, true, "99/100", "10", "10");
    row("make ten both: 19.9 + ? asks for -9.9", "maketen", true, true, "299/300", "19.9", "10");
    row("make any: 2 + ? = 2", "makeany", false, false, "1/20 n:1/2", "2", "2");
    row("make any: 1 + ? = 20", "makeany", false, false, "19/20 n:0/20", "1", "20");
    row("make any negatives: 19 + ? = 2 asks for -17", "makeany", true, false, "1/20 n:29/30", "19", "2");
    row("make any decimals: 1 + ? = 1 asks for 0", "makeany", false, true, "0/20 n:9/10", "1", "1");
    row("make any decimals: 0.1 + ? = 1", "makeany", false, true, "0/20 n:0/10", "0.1", "1");
    row("make any both: -10 + ? = 20", "makeany", true, true, "19/20 n:0/300", "-10", "20");
    row("make ten sub: 10 - ? asks for 0", "maketensub", false, false, "0/40", "10", "10");
    row("make ten sub: 49 - ?", "maketensub", false, false, "39/40", "49", "10");
    row("make ten sub negatives: 29 - ?", "maketensub", true, false, "39/40", "29", "10");
    row("make ten sub negatives: -10 - ? asks for -20", "maketensub", true, false, "0/40", "-10", "10");
    row("make ten sub decimals: 49.9 - ?", "maketensub", false, true, "399/400", "49.9", "10");
    row("make ten sub both: -10 - ?", "maketensub", true, true, "0/400", "-10", "10");
    row("make any sub: target drawn again, 19 - ? = 9", "makeanysub", false, false, "19/20 9/10 10/11", "19", "9");
    row("make any sub: target 0 asks for x", "makeanysub", false, false, "5/20 0/10 7/20", "7", "0");
    row("make any sub negatives: -10 - ? = 3", "makeanysub", true, false, "3/20 0/30", "-10", "3");
    row("make any sub decimals: T = 19 keeps x at 19.9", "makeanysub", false, true, "19/20 9/10", "19.9", "19");
    row("make any sub decimals: x from T", "makeanysub", false, true, "4/20 0/160", "4", "4");
    row("make any sub both: 19.9 - ? = 4", "makeanysub", true, true, "4/20 299/300", "19.9", "4");
}

void TestDrillQuestions::makeQuestions() {
    QFETCH(QString, form);
    QFETCH(bool, negatives);
    QFETCH(bool, decimals);
    QFETCH(QString, draws);
    QFETCH(QString, x);
    QFETCH(QString, target);
    // Maps a form name to its generator; at() throws std::out_of_range for a name not listed.
    const std::map<QString, MakeQuestion (*)(Options, DrawSource&)> generators = {
        {QStringLiteral("maketen"), makeTenQuestion},
        {QStringLiteral("makeany"), makeAnyQuestion},
        {QStringLiteral("maketensub"), makeTenSubQuestion},
        {QStringLiteral("makeanysub"), makeAnySubQuestion},
    };
    ScriptedDraws source(draws);
    const MakeQuestion q = generators.at(form)({negatives, decimals}, source);
    QCOMPARE(plaintext(q.x), x);
    QCOMPARE(plaintext(q.target), target);
    QVERIFY(!source.overrun);
    QCOMPARE(source.log, drawKinds(draws));
}

// What each level promises of its numbers, over many draws.
void TestDrillQuestions::rangesOverManyDraws() {
    // All the generators in the loop draw from this one Sweep source in turn.
    Sweep d(20240611);
    const Options none;
    for (int i = 0; i < 4000; ++i) {
        const SumQuestion a1 = additionQuestion(1, none, d);
        QVERIFY2(a1.x + a1.y >= 2 && a1.x + a1.y <= 19, "addition 1 stays within 2 to 19");
        const SumQuestion a2 = additionQuestion(2, none, d);
        QVERIFY2(a2.x + a2.y >= 10 && a2.x + a2.y <= 99, "addition 2 stays within 10 to 99");
        const SumQuestion a3 = additionQuestion(3, none, d);
        QVERIFY2(a3.x + a3.y >= 22 && a3.x + a3.y <= 179, "addition 3 stays within 22 to 179");
        const SumQuestion a4 = additionQuestion(4, none, d);
        // Level 4 numbers have two digits and no zero digit. A multiple of ten fails the fmod
        // test, and the range 11 to 99 rules out a zero tens digit.
        for (double v : {a4.x, a4.y})
            QVERIFY2(v >= 11 && v <= 99 && std::fmod(v, 10) != 0, "addition 4 has no zero digit");
        for (int level = 1; level <= 3; ++level) {
            const SumQuestion s = subtractionQuestion(level, none, d);
            // Levels 1 to 3 must not give a negative answer. Level 3 also keeps the answer between
            // 10 and 99 when x is 100 or more, as in 147 - 70.
            QVERIFY2(s.x - s.y >= 0, "subtraction 1 to 3 never asks for a negative answer");
            if (level == 3 && s.x >= 100) QVERIFY2(s.x - s.y >= 10 && s.x - s.y <= 99, "subtraction 3 over a hundred gives 10 to 99");
        }
        const SumQuestion s4 = subtractionQuestion(4, none, d);
        QVERIFY2(s4.x - s4.y >= -88 && s4.x - s4.y <= 189, "subtraction 4 stays within -88 to 189");
        // With negatives on as well, the decimals must still be whole tenths; this is checked on
        // level 2 addition.
        const SumQuestion dec = additionQuestion(2, {true, true}, d);
        QVERIFY2(inTenths(dec.x) && inTenths(dec.y), "decimals are tenths");

        const Pair one = drawPair({10, 1}, {10, 0}, false, d);
        // These pairs use the division settings: a divisor of 1 to 10 with a dividend up to 90,
        // which is 10 x 9, or a divisor of 10 to 19 with a dividend up to 171, which is 19 x 9.
        QVERIFY2(one.first >= 1 && one.first <= 10 && one.first * one.second <= 90, "division 1: divisor 1 to 10, dividend at most 90");
        const Pair two = drawPair({10, 10}, {10, 0}, false, d);
        QVERIFY2(two.first >= 10 && two.first <= 19 && two.first * two.second <= 171, "division 2: divisor 10 to 19, dividend at most 171");
        const FactQuestion f = divisionFact(true, d);
        // The bound of 100 matches the largest row above, 100 ÷ ? = 10.
        QVERIFY2(f.missing != 0 && f.result != 0 && std::abs(f.known) <= 100, "missing divisor never 0, dividend within 100");

        const MakeQuestion any = makeAnyQuestion({false, true}, d);
        QVERIFY2(any.x >= 0.1 && any.x <= any.target && inTenths(any.x), "make any decimals: x from 0.1 to T");
        const MakeQuestion sub = makeAnySubQuestion(none, d);
        // make any sub keeps x minus the target at zero or more, so x lies between the target and
        // 19 and the answer is never negative.
        QVERIFY2(sub.target <= 9 && sub.x - sub.target >= 0 && sub.x <= 19, "make any sub: target at most 9, answer not negative");
        const MakeQuestion subDec = makeAnySubQuestion({false, true}, d);
        QVERIFY2(subDec.x >= subDec.target && subDec.x < 20 && inTenths(subDec.x), "make any sub decimals: x from T to 19.9");
    }
}

QTEST_GUILESS_MAIN(TestDrillQuestions)
#include "tst_drillquestions.moc"
