#include "column/additionsteps.h"
#include "column/partialsteps.h"
#include "column/questions.h"
#include "column/subtractionsteps.h"

#include "drawscript.h"

#include <QTest>
#include <random>

using namespace quillory;

Q_DECLARE_METATYPE(std::vector<quillory::PartialBox>)

namespace {

using test::ScriptedDraws;

// Uniform fractions from a seeded generator, as fresh draws.
class SeededDraws final : public DrawSource {
public:
    double fresh() override { return uniform_(generator_); }
    double next() override { return uniform_(generator_); }

private:
    std::mt19937_64 generator_{20240601};
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

ThreeNumbers sum(int first, int second, int third) { return ThreeNumbers::of(first, second, third); }
TwoNumbers subtraction(int top, int bottom) { return TwoNumbers::of(top, bottom); }

// The boxes as the pupil meets them: "a1=3" is answers 1 expecting 3, "t0=2" answerbox 0.
QStringList spelled(const std::vector<PartialBox>& boxes) {
    QStringList out;
    for (const PartialBox& b : boxes)
        out << QStringLiteral("%1%2=%3").arg(QChar(b.row == PartialBox::Row::answers ? u'a' : u't')).arg(b.index).arg(b.expected);
    return out;
}

}  // namespace

class TestColumnLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawsReachEveryDigitAndNoFurther();
    void randomDrawsKeepTheirInvariants();
    void partialDifferenceRedrawsEqualDigitsUntilTheyDiffer();
    void additionStepsRightAnswers_data();
    void additionStepsRightAnswers();
    void additionWrongEntries_data();
    void additionWrongEntries();
    void subtractionNegativeEntriesAreWrong();
    void partialBoxOrder_data();
    void partialBoxOrder();
};

void TestColumnLogic::drawsReachEveryDigitAndNoFurther() {
    const double top = 1 - 0x1.0p-53;  // the largest fraction a draw can give
    ScriptedDraws low(QList<double>(9, 0.0));
    ThreeNumbers smallest = drawThreeNumbers(low);
    QCOMPARE(smallest.total(), 300);
    ScriptedDraws high(QList<double>(9, top));
    ThreeNumbers largest = drawThreeNumbers(high);
    QCOMPARE(largest.total(), 2997);

    ScriptedDraws sLow(QList<double>(6, 0.0));
    const TwoNumbers s0 = drawColumnSubtraction(sLow);
    QCOMPARE(s0.firstnum(), 100);
    QCOMPARE(s0.secondnum(), 0);
    ScriptedDraws sHigh(QList<double>(6, top));
    const TwoNumbers s9 = drawColumnSubtraction(sHigh);
    QCOMPARE(s9.firstnum(), 999);
    QCOMPARE(s9.secondnum(), 899);

    // Partial differences: 3 to 9 on top, 1 to one below it underneath.
    ScriptedDraws pLow({0.0, 0.0, 0.0, 0.0, 0.0, 0.5, 0.0, 0.5});
    const TwoNumbers p0 = drawPartialDifference(pLow);
    QCOMPARE(p0.hundreds1, 3);
    QCOMPARE(p0.hundreds2, 1);
    ScriptedDraws pHigh({top, top, top, top, top, 0.0, top, 0.0});
    const TwoNumbers p9 = drawPartialDifference(pHigh);
    QCOMPARE(p9.hundreds1, 9);
    QCOMPARE(p9.hundreds2, 8);  // 8 x r + 1 would round up to 9 at this fraction
    QCOMPARE(p9.tens2, 1);  // 9 drawn again as a 9 is redrawn from 1 to 9
}

void TestColumnLogic::randomDrawsKeepTheirInvariants() {
    SeededDraws draw;
    for (int i = 0; i < 5000; ++i) {
        const ThreeNumbers a = drawThreeNumbers(draw);
        QVERIFY(a.total() >= 300 && a.total() <= 2997);
        for (int h : {a.hundreds1, a.hundreds2, a.hundreds3}) QVERIFY(h >= 1 && h <= 9);

        const TwoNumbers s = drawColumnSubtraction(draw);
        QVERIFY(s.firstnum() >= 100 && s.firstnum() <= 999);
        QVERIFY(s.difference() >= 1);

        const TwoNumbers p = drawPartialDifference(draw);
        QVERIFY(p.hundreds1 >= 3 && p.hundreds1 <= 9);
        QVERIFY(p.hundreds2 >= 1 && p.hundreds2 < p.hundreds1);
        QVERIFY(p.tens2 != p.tens1 && p.units2 != p.units1);
        QVERIFY(p.difference() >= 1 && p.difference() <= 899 && p.difference() % 10 != 0);
    }
}

void TestColumnLogic::partialDifferenceRedrawsEqualDigitsUntilTheyDiffer() {
    // 555 - 1?? : the bottom tens come out 5, then 5 again, then 7; the units 5, then 2.
    ScriptedDraws s({(5 - 3 + 0.5) / 7, 0.55, 0.55, 0.05, 0.55, 4.5 / 9, 6.5 / 9, 0.55, 1.5 / 9});
    const TwoNumbers q = drawPartialDifference(s);
    QCOMPARE(q.firstnum(), 555);
    QCOMPARE(q.secondnum(), 172);
    QCOMPARE(s.log, QStringLiteral("FFFFFFFFF"));
    QVERIFY(!s.overrun);
}

void TestColumnLogic::additionStepsRightAnswers_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("third");
    QTest::addColumn<QList<int>>("entries");  // the right entry of each step asked, in turn
    QTest::addColumn<QList<int>>("steps");
    QTest::newRow("100+100+100 no carry") << 100 << 100 << 100 << QList<int>{0, 0, 3} << QList<int>{1, 3, 5};
    QTest::newRow("999+999+999 every step") << 999 << 999 << 999 << QList<int>{7, 2, 9, 2, 9, 2}
                                           << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("units exactly 10") << 145 << 125 << 100 << QList<int>{0, 1, 7, 3} << QList<int>{1, 2, 3, 5};
    QTest::newRow("carry makes the tens 10") << 155 << 145 << 100 << QList<int>{0, 1, 0, 1, 4}
                                            << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("total reaches 1000 without carries") << 500 << 400 << 100 << QList<int>{0, 0, 0, 1}
                                                       << QList<int>{1, 3, 5, 6};
}

void TestColumnLogic::additionStepsRightAnswers() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, third);
    QFETCH(QList<int>, entries);
    QFETCH(QList<int>, steps);
    const ThreeNumbers q = sum(first, second, third);
    AdditionEntries e;
    std::int16_t* box[] = {nullptr, &e.typedunits, &e.carry1, &e.typedtens, &e.carry2, &e.typedhundreds, &e.typedthousands};
    int step = 1;
    QList<int> asked;
    for (int i = 0; i < entries.size(); ++i) {
        asked << step;
        *box[step] = static_cast<std::int16_t>(entries[i]);
        const StepMark mark = markAdditionStep(q, e, step);
        QVERIFY2(mark.right(), qPrintable(QStringLiteral("step %1").arg(step)));
        if (i + 1 == entries.size()) QCOMPARE(mark, StepMark::finished());
        else step = mark.next;
    }
    QCOMPARE(asked, steps);
}

void TestColumnLogic::additionWrongEntries_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("carry");
    // 999+999+999: units 7, then the carry 2.
    QTest::newRow("carry 0 where 2 is due") << 2 << 7 << 0;
    QTest::newRow("carry 3") << 2 << 7 << 3;
    // In 16-bit arithmetic ten times -32766 wraps round to 20, which would pass for a carry of 2.
    QTest::newRow("carry -32766 is not wrapped to 2") << 2 << 7 << -32766;
    QTest::newRow("carry 32767") << 2 << 7 << 32767;
    QTest::newRow("units 17") << 1 << 17 << 0;
    QTest::newRow("units -3") << 1 << -3 << 0;
}

void TestColumnLogic::additionWrongEntries() {
    QFETCH(int, step);
    QFETCH(int, units);
    QFETCH(int, carry);
    AdditionEntries e;
    e.typedunits = static_cast<std::int16_t>(units);
    e.carry1 = static_cast<std::int16_t>(carry);
    QCOMPARE(markAdditionStep(sum(999, 999, 999), e, step), StepMark::wrong());
}

void TestColumnLogic::subtractionNegativeEntriesAreWrong() {
    // 301 - 298 = 3 with both exchanges made: the hundreds take 0, never a negative number.
    const TwoNumbers q = subtraction(301, 298);
    const Exchanges x{1, 1};
    SubtractionEntries e{3, 0, -1};
    QCOMPARE(markSubtractionStep(q, x, e, 3), StepMark::wrong());
    e.typedhundreds = 0;
    QCOMPARE(markSubtractionStep(q, x, e, 3), StepMark::finished());
    // A hundreds digit far beyond 16 bits when multiplied by 100 is simply wrong.
    e.typedhundreds = 32767;
    QCOMPARE(markSubtractionStep(q, x, e, 3), StepMark::wrong());
}

void TestColumnLogic::partialBoxOrder_data() {
    QTest::addColumn<std::vector<PartialBox>>("boxes");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("999+999+999 every box") << partialSumBoxes(sum(999, 999, 999))
        << QStringList{"a0=2", "a1=7", "a2=0", "a3=0", "a4=2", "a5=7", "a6=0", "a7=2", "a8=7", "t0=2", "t1=9", "t2=9", "t3=7"};
    QTest::newRow("100+100+100 no leading boxes") << partialSumBoxes(sum(100, 100, 100))
        << QStringList{"a1=3", "a2=0", "a3=0", "a5=0", "a6=0", "a8=0", "t1=3", "t2=0", "t3=0"};
    QTest::newRow("400+700+600 hundreds 17") << partialSumBoxes(sum(400, 700, 600))
        << QStringList{"a0=1", "a1=7", "a2=0", "a3=0", "a5=0", "a6=0", "a8=0", "t0=1", "t1=7", "t2=0", "t3=0"};
    QTest::newRow("523-278 from the hundreds") << partialDifferenceBoxes(subtraction(523, 278))
        << QStringList{"a1=3", "a2=0", "a3=0", "a5=-5", "a6=0", "a8=-5", "t0=2", "t1=4", "t2=5"};
    QTest::newRow("300-299 only the units") << partialDifferenceBoxes(subtraction(300, 299))
        << QStringList{"a1=1", "a2=0", "a3=0", "a5=-9", "a6=0", "a8=-9", "t2=1"};
    QTest::newRow("512-487 from the tens") << partialDifferenceBoxes(subtraction(512, 487))
        << QStringList{"a1=1", "a2=0", "a3=0", "a5=-7", "a6=0", "a8=-5", "t1=2", "t2=5"};
}

void TestColumnLogic::partialBoxOrder() {
    QFETCH(std::vector<PartialBox>, boxes);
    QFETCH(QStringList, order);
    QCOMPARE(spelled(boxes), order);
}

QTEST_GUILESS_MAIN(TestColumnLogic)
#include "tst_columnlogic.moc"
