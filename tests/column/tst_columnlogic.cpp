/*
 * Tests the column-arithmetic machines without any screen. The draw functions are checked at their
 * smallest and largest draws, over a seeded stream, and on a scripted redraw. ColumnAddition,
 * ColumnSubtraction and PartialMethod are then walked move by move with test::walkMachine, fed
 * with move strings from data rows. Moves the walker does not know go to an own callback, which
 * handles exchange clicks, marks, reset and the active column. Further tests pin the order of the
 * partial-method boxes and show that a copied machine runs on its own.
 */
#include "column/columnaddition.h"
#include "column/columnsubtraction.h"
#include "column/partialmethod.h"
#include "column/questions.h"

#include "drawscript.h"
#include "machinewalk.h"

#include <QTest>
#include <functional>
#include <random>

using namespace quillory;

// Registering the vector lets QTest data columns and QFETCH carry a whole box list.
Q_DECLARE_METATYPE(std::vector<quillory::PartialBox>)

namespace {

using test::ScriptedDraws;

// Uniform fractions from a seeded generator, as fresh draws.
class SeededDraws final : public DrawSource {
public:
    // fresh and next draw from one generator, so every run of the test gets the same sequence. The
    // distribution gives values in [0, 1), never 1.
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
    // For example, a box in the answers row with index 1 that expects 3 is spelled "a1=3". A box
    // in any other row gets t.
    QStringList out;
    for (const PartialBox& b : boxes)
        out << QStringLiteral("%1%2=%3").arg(QChar(b.row == PartialBox::Row::answers ? u'a' : u't')).arg(b.index).arg(b.expected);
    return out;
}

// The column forms' boxes: Text11 is a name of its own, answers5 a member of an array.
const test::MachineWalk columns = {.arrays = {"answers", "answerbox"}};

// Copies the shared walk settings so each call can set its own callback without touching the
// constant. With no callback given, only the walker's built-in moves apply.
template <class Machine>
void work(Machine& m, const QStringList& moves, const std::function<bool(const QString&)>& own = {}) {
    test::MachineWalk w = columns;
    w.own = own;
    test::walkMachine(m, w, moves);
}

}  // namespace

class TestColumnLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawsReachEveryDigitAndNoFurther();
    void randomDrawsKeepTheirInvariants();
    void partialDifferenceRedrawsEqualDigitsUntilTheyDiffer();
    void additionWalk_data();
    void additionWalk();
    void subtractionWalk_data();
    void subtractionWalk();
    void partialBoxOrder_data();
    void partialBoxOrder();
    void partialWalk_data();
    void partialWalk();
    void aCopiedMachineGoesOnByItself();
};

// top is the largest double below 1. Nine draws of 0 give 100 + 100 + 100 = 300, and nine draws of
// top give 999 x 3 = 2997.
void TestColumnLogic::drawsReachEveryDigitAndNoFurther() {
    const double top = 1 - 0x1.0p-53;  // the largest fraction a draw can give
    ScriptedDraws low(QList<double>(9, 0.0));
    ThreeNumbers smallest = drawThreeNumbers(low);
    QCOMPARE(smallest.total(), 300);
    ScriptedDraws high(QList<double>(9, top));
    ThreeNumbers largest = drawThreeNumbers(high);
    QCOMPARE(largest.total(), 2997);

    // Six draws per subtraction. All zeros give 100 - 0, and all top give 999 - 899.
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

// Over 5000 seeded rounds, every drawn question must stay inside its ranges. The partial
// difference can never end in 0 because its units digits always differ.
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
        // The upper bound 899 is 999 - 100, the widest gap between these ranges.
        QVERIFY(p.difference() >= 1 && p.difference() <= 899 && p.difference() % 10 != 0);
    }
}

// The first fraction picks top hundreds from 3 to 9: (5 - 3 + 0.5) / 7 gives 3 + 2 = 5. The answer
// is 555 - 172 = 383.
void TestColumnLogic::partialDifferenceRedrawsEqualDigitsUntilTheyDiffer() {
    // 555 - 1?? : the bottom tens come out 5, then 5 again, then 7; the units 5, then 2.
    ScriptedDraws s({(5 - 3 + 0.5) / 7, 0.55, 0.55, 0.05, 0.55, 4.5 / 9, 6.5 / 9, 0.55, 1.5 / 9});
    const TwoNumbers q = drawPartialDifference(s);
    QCOMPARE(q.firstnum(), 555);
    QCOMPARE(q.secondnum(), 172);
    // Each draw taken adds one letter to the log. Nine letters with no overrun means the script
    // was used exactly up, with nothing asked beyond it.
    QCOMPARE(s.log, QStringLiteral("FFFFFFFFF"));
    QVERIFY(!s.overrun);
}

// Worked sums for the rows: 145 + 125 + 100 has units 10 (0, carry 1) and tens 7. 155 + 145 + 100
// carries twice to give 400. 500 + 400 + 100 reaches 1000 with a hundreds digit of 0.
void TestColumnLogic::additionWalk_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("third");
    QTest::addColumn<QStringList>("moves");  // the walk of machinewalk.h
    QTest::newRow("100+100+100 no carry, no thousands") << 100 << 100 << 100
        << QStringList{"shows Text11", "prompt Enter the units.", "Text11=0", "shows Text12 Text11",
                       "prompt Enter the tens.", "Text12=0", "shows Text13 Text11 Text12", "prompt Enter the hundreds.",
                       "Text13=3 finished", "shows"};
    QTest::newRow("999+999+999 every step") << 999 << 999 << 999
        << QStringList{"Text11=7", "shows Text15 Text11", "prompt Enter the number to carry.", "Text15=2",
                       "shows Text12 Text11 Text15", "Text12=9", "shows Text16 Text11 Text12 Text15", "Text16=2",
                       "shows Text13 Text11 Text12 Text15 Text16", "Text13=9",
                       "shows Text14 Text11 Text12 Text13 Text15 Text16", "prompt Enter the thousands.",
                       "Text14=2 finished"};
    QTest::newRow("units exactly 10: a carry of 0 is wrong") << 145 << 125 << 100
        << QStringList{"Text11=0", "Text15=0 wrong", "Text15=1", "Text12=7", "shows Text13 Text11 Text12 Text15",
                       "Text13=3 finished"};
    QTest::newRow("carry makes the tens 10") << 155 << 145 << 100
        << QStringList{"Text11=0", "Text15=1", "Text12=0", "Text16=1", "Text13=4 finished"};
    QTest::newRow("total reaches 1000 without carries") << 500 << 400 << 100
        << QStringList{"Text11=0", "Text12=0", "Text13=1 wrong", "Text13=0", "shows Text14 Text11 Text12 Text13",
                       "Text14=1 finished"};
    QTest::newRow("wrong units and carries, none wrapped") << 999 << 999 << 999
        << QStringList{"Text11=17 wrong", "Text11=-3 wrong", "Text11=7", "Text15=0 wrong", "Text15=3 wrong",
                       // In 16-bit arithmetic ten times -32766 wraps round to 20, which would pass for a carry of 2.
                       "Text15=-32766 wrong", "Text15=32767 wrong", "shows Text15 Text11", "Text15=2"};
    // Too large for its 16-bit entry: it can never be right, so it is a wrong entry.
    QTest::newRow("40000 and 65538 are wrong entries") << 199 << 199 << 199
        << QStringList{"Text11=40000 wrong", "Text11=7", "Text15=65538 wrong", "Text15=2"};
    // Entries are rounded before judging, halves to the even number. For 202 + 100 units, 2.5
    // rounds to 2 and is right, 2.51 rounds to 3 and is wrong, and 1.5 in the next row rounds to
    // 2.
    QTest::newRow("the key filter: plain numbers only") << 101 << 101 << 100
        << QStringList{"Text11~5x cleared", "Text11=5x cleared", "Text11=00 cleared", "Text11=007 cleared",
                       "Text11= 5 cleared", "Text11=5  cleared", "Text11= cleared", "Text11~5", "Text11~- cleared",
                       "shows Text11", "Text11=2.51 wrong", "Text11=2.5", "shows Text12 Text11"};
    QTest::newRow("halves go to the even number: 1.5 is 2") << 101 << 101 << 100 << QStringList{"Text11=1.5"};
    // The units want 0: an Enter on 0 in the hundreds is no entry of the units.
    QTest::newRow("a key in another box is typed and changes nothing") << 100 << 100 << 100
        << QStringList{"Text13=0 typed", "Text15~5x typed", "Text12=0 typed", "shows Text11", "Text11=0",
                       "shows Text12 Text11", "Text11=0 typed", "Text12=0", "Text13=3 finished"};
    QTest::newRow("a key after the end is typed and changes nothing") << 100 << 100 << 100
        << QStringList{"Text11=0", "Text12=0", "Text13=3 finished", "Text13=3 typed", "Text11~5x typed",
                       "Text14=0 typed", "shows"};
}

// Before ask, the machine is inactive and a key is only typed. ask starts it at step 1.
void TestColumnLogic::additionWalk() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, third);
    QFETCH(QStringList, moves);
    ColumnAddition m;
    QVERIFY(!m.view().active);
    QCOMPARE(m.key("Text11", QStringLiteral("7"), true), KeyResult::Typed);  // no question yet
    m.ask(ThreeNumbers::of(first, second, third));
    QCOMPARE(m.step(), 1);
    work(m, moves);
}

// Worked rows: 582 - 127 exchanges a ten (tens 8 to 7, units 12 - 7 = 5). 502 - 137 must first
// take a hundred into the empty tens (5 to 4, tens 10), then a ten (tens 9, units 12 - 7 = 5). 301
// - 298 leaves hundreds 2 - 2 = 0.
void TestColumnLogic::subtractionWalk_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    // work() above, and: "tens: ten" clicks the top tens digit and names what it
    // did (nothing, ten, ten after hundred), "hundreds: into short tens" the top
    // hundreds digit (nothing, into empty tens, into short tens); "marks ..."
    // names exactly the exchange marks shown, with their captions where given;
    // "reset" puts the machine back as built, as a screen shown again does.
    QTest::addColumn<QStringList>("moves");
    QTest::newRow("587-123 no exchange") << 587 << 123
        << QStringList{"shows Text11", "prompt Enter the units.", "Text11=4", "shows Text12 Text11",
                       "prompt Enter the tens.", "Text12=6", "shows Text13 Text11 Text12", "prompt Enter the hundreds.",
                       "Text13=4 finished", "shows", "marks"};
    QTest::newRow("582-127 exchange a ten") << 582 << 127
        << QStringList{"held Text11", "prompt Enter the units.", "tens: ten", "marks reducedTens=7 unitsOne",
                       "shows Text11", "Text11=4 wrong", "Text11=5", "Text12=5", "Text13=4 finished",
                       "marks reducedTens=7 unitsOne"};
    QTest::newRow("527-183 exchange a hundred") << 527 << 183
        << QStringList{"Text11=4", "held Text12 Text11", "tens: nothing", "hundreds: into short tens",
                       "marks reducedHundreds=4 tensOne=1", "shows Text12 Text11", "Text12=4", "hundreds: nothing",
                       "Text13=3 finished"};
    QTest::newRow("522-189 a ten, then a hundred") << 522 << 189
        << QStringList{"held Text11", "tens: ten", "marks reducedTens=1 unitsOne", "Text11=3", "held Text12 Text11",
                       "hundreds: into short tens", "marks reducedTens=1 unitsOne reducedHundreds=4 reducedTensOne=1",
                       "Text12=3", "Text13=3 finished"};
    QTest::newRow("502-137 hundred first, then ten") << 502 << 137
        << QStringList{"held Text11", "tens: nothing", "marks", "hundreds: into empty tens",
                       "marks reducedHundreds=4 tensOne=1", "held Text11", "tens: ten after hundred",
                       "marks reducedHundreds=4 reducedTens=9 unitsOne", "Text11=5", "shows Text12 Text11", "Text12=6",
                       "Text13=3 finished"};
    QTest::newRow("301-298 the hundreds take 0, never a negative number") << 301 << 298
        << QStringList{"hundreds: into empty tens", "tens: ten after hundred", "Text11=3", "Text12=0",
                       "Text13=-1 wrong", "Text13=32767 wrong", "Text13=0 finished",
                       "marks reducedHundreds=2 reducedTens=9 unitsOne"};
    QTest::newRow("a second click on the tens repeats the exchange") << 582 << 127
        << QStringList{"tens: ten", "tens: ten", "marks reducedTens=7 unitsOne", "Text11=5", "Text12=5",
                       "Text13=4 finished"};
    QTest::newRow("negative and too large entries are wrong") << 587 << 123
        << QStringList{"Text11=40000 wrong", "Text11=4", "Text12=-6 wrong", "Text12=6", "Text13=4 finished"};
    QTest::newRow("clicks with no exchange due do nothing") << 587 << 123
        << QStringList{"tens: nothing", "hundreds: nothing", "Text11=4", "tens: nothing", "hundreds: nothing",
                       "Text12=6", "tens: nothing", "hundreds: nothing", "Text13=4 finished", "tens: nothing",
                       "hundreds: nothing", "marks"};
    QTest::newRow("a machine put back as built takes no click") << 502 << 137
        << QStringList{"reset", "tens: nothing", "hundreds: nothing", "shows", "marks", "Text11=5 typed"};
    // The units want 4: an Enter on 4 in the tens is no entry of the units.
    QTest::newRow("a key in another box is typed and changes nothing") << 587 << 123
        << QStringList{"Text12=4 typed", "Text13~5x typed", "shows Text11", "Text11=4", "Text11=4 typed",
                       "Text12=6", "Text13=4 finished"};
    QTest::newRow("a key after the end is typed and changes nothing") << 587 << 123
        << QStringList{"Text11=4", "Text12=6", "Text13=4 finished", "Text13=4 typed", "Text11~5x typed", "shows",
                       "marks"};
}

// Before ask, a hundreds click does nothing.
void TestColumnLogic::subtractionWalk() {
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(QStringList, moves);
    ColumnSubtraction m;
    QCOMPARE(m.clickHundreds(), HundredsClick::Nothing);  // no question yet
    m.ask(TwoNumbers::of(top, bottom));
    // Handles the moves the walker does not know. section(' ', 1) keeps everything after the first
    // space, so "tens: ten after hundred" is compared as "ten after hundred". The result of each
    // comparison is returned. Any move that is not a click, reset or marks returns false.
    const auto own = [&m](const QString& move) {
        const QString what = move.section(u' ', 1);
        if (move.startsWith(QStringLiteral("tens: "))) {
            const TensClick click = m.clickTens();
            const char* did = click == TensClick::ExchangeTen ? "ten"
                              : click == TensClick::ExchangeTenAfterHundred ? "ten after hundred" : "nothing";
            return QTest::qCompare(QString::fromUtf8(did), what, "click", "wanted", __FILE__, __LINE__);
        }
        if (move.startsWith(QStringLiteral("hundreds: "))) {
            const HundredsClick click = m.clickHundreds();
            const char* did = click == HundredsClick::IntoEmptyTens ? "into empty tens"
                              : click == HundredsClick::IntoShortTens ? "into short tens" : "nothing";
            return QTest::qCompare(QString::fromUtf8(did), what, "click", "wanted", __FILE__, __LINE__);
        }
        if (move == u"reset") {
            // Assigning a new machine puts it back as built, clearing the question and any
            // exchange.
            m = ColumnSubtraction();  // as a screen puts it back at every load
            return true;
        }
        // Shown marks are spelled name=caption. A wanted name given without a value stands for
        // caption 1. Both lists are sorted so the row may name the marks in any order, and a bare
        // "marks" means no mark is shown.
        if (move.section(u' ', 0, 0) != u"marks") return false;
        const SubtractionView v = m.view();
        const std::pair<const char*, ExchangeMark> marks[] = {
            {"reducedHundreds", v.reducedHundreds}, {"reducedTens", v.reducedTens}, {"tensOne", v.tensOne},
            {"reducedTensOne", v.reducedTensOne}, {"unitsOne", v.unitsOne}};
        QStringList shown;
        for (const auto& [name, mark] : marks)
            if (mark.shown) shown << QStringLiteral("%1=%2").arg(QLatin1String(name), mark.caption);
        QStringList wanted = move.split(u' ', Qt::SkipEmptyParts).mid(1);
        // "unitsOne" alone: a "1"
        for (QString& w : wanted)
            if (!w.contains(u'=')) w += QStringLiteral("=1");
        shown.sort();
        wanted.sort();
        return QTest::qCompare(shown, wanted, "marks", "wanted", __FILE__, __LINE__);
    };
    work(m, moves, own);
}

// 999 x 3 splits into 2700, 270 and 27, total 2997. 100 x 3 drops the leading boxes a0, a4, a7 and
// t0. 523 - 278 gives 300 - 50 - 5 = 245. 300 - 299 gives 100 - 90 - 9 = 1, so only t2 is asked.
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

void TestColumnLogic::partialWalk_data() {
    QTest::addColumn<QList<int>>("numbers");  // three to add, or two to take one from the other
    QTest::addColumn<QStringList>("moves");   // the walk of machinewalk.h, and "column 1": the tens are worked
    QTest::newRow("999+999+999 every box") << QList<int>{999, 999, 999}
        << QStringList{"column 0", "prompt Add the hundreds.", "shows answers0", "answers0=2", "answers1=7",
                       "answers2=0", "answers3=0", "column 1", "prompt Add the tens.", "answers4=2", "answers5=7",
                       "answers6=0", "column 2", "prompt Add the units.", "answers7=2", "answers8=7", "column -1",
                       "prompt Calculate the answer to the question.", "answerbox0=2", "answerbox1=9", "answerbox2=9",
                       "answerbox3=7 finished", "shows", "column -1"};
    QTest::newRow("100+100+100 no leading boxes") << QList<int>{100, 100, 100}
        << QStringList{"answers1=3", "answers2=0", "answers3=0", "answers5=0", "answers6=0", "answers8=0",
                       "answerbox1=3", "answerbox2=0", "answerbox3=0 finished"};
    // 17 must go into two boxes, so typing all of it into answers0 is wrong.
    QTest::newRow("400+700+600 hundreds 17, wrong 17 in one box") << QList<int>{400, 700, 600}
        << QStringList{"answers0=17 wrong", "answers0=1", "answers1=7", "answers2=0", "answers3=0", "answers5=0",
                       "answers6=0", "answers8=0", "answerbox0=1", "answerbox1=7", "answerbox2=0",
                       "answerbox3=0 finished"};
    QTest::newRow("523-278 negative partial differences") << QList<int>{523, 278}
        << QStringList{"prompt Subtract the hundreds.", "answers1=3", "answers2=0", "answers3=0",
                       "prompt Subtract the tens.", "answers5=5 wrong", "answers5=-5", "answers6=0",
                       "prompt Subtract the units.", "answers8=-05", "answerbox0=2", "answerbox1=4",
                       "answerbox2=5 finished"};
    QTest::newRow("300-299 only the units of the answer") << QList<int>{300, 299}
        << QStringList{"answers1=1", "answers2=0", "answers3=0", "answers5=-9", "answers6=0", "answers8=-9",
                       "answerbox2=1 finished"};
    QTest::newRow("512-487 answer from the tens") << QList<int>{512, 487}
        << QStringList{"answers1=1", "answers2=0", "answers3=0", "answers5=-7", "answers6=0", "answers8=-5",
                       "answerbox1=2", "answerbox2=5 finished"};
    // 823 - 178: answers1 expects 7.
    QTest::newRow("only Enter is judged, the value itself compared") << QList<int>{823, 178}
        << QStringList{"answers1~07", "answers1~7", "answers1=07 cleared", "answers1=+7 cleared",
                       "answers1=7.0 cleared", "answers1=7  cleared", "answers1=7a cleared", "answers1=00 cleared",
                       "answers1=-0 cleared", "answers1= cleared", "answers1=7.5 wrong", "answers1=-7 wrong",
                       "answers1=99999999 wrong", "answerbox2=5 typed", "shows answers1", "answers1=7"};
    QTest::newRow("a key in another box is typed and changes nothing") << QList<int>{100, 100, 100}
        << QStringList{"answers5=0 typed", "answers2~5x typed", "answers2=00 typed", "shows answers1", "answers1=3",
                       "answers1=3 typed", "answers2=0"};
    QTest::newRow("a key after the end is typed and changes nothing") << QList<int>{300, 299}
        << QStringList{"answers1=1", "answers2=0", "answers3=0", "answers5=-9", "answers6=0", "answers8=-9",
                       "answerbox2=1 finished", "answerbox2=1 typed", "answers1=00 typed", "shows", "column -1"};
}

// Three numbers pick the sums kind and two the differences kind.
void TestColumnLogic::partialWalk() {
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, moves);
    const bool sums = numbers.size() == 3;
    PartialMethod m(sums ? PartialMethod::Kind::Sums : PartialMethod::Kind::Differences);
    QVERIFY(!m.view().active);
    m.ask(sums ? partialSumBoxes(sum(numbers[0], numbers[1], numbers[2]))
               : partialDifferenceBoxes(subtraction(numbers[0], numbers[1])));
    // Every box the question asks is a box of its screen.
    for (const PartialBox& b : m.order()) {
        const std::vector<BoxId> boxes = m.boxes();
        QVERIFY(std::find(boxes.begin(), boxes.end(), boxOf(b)) != boxes.end());
    }
    // Only Enter is judged.
    test::MachineWalk w = columns;
    w.onlyEnter = true;
    // "column N" compares the view's active column with N. For example, "column -1" is checked
    // once the units are done and again after the end.
    w.own = [&m](const QString& move) {
        if (!move.startsWith(QStringLiteral("column "))) return false;
        return QTest::qCompare(m.view().column, move.mid(7).toInt(), "column", "wanted", __FILE__, __LINE__);
    };
    test::walkMachine(m, w, moves);
}

// A machine is a value: a copy taken mid-question goes on by itself.
void TestColumnLogic::aCopiedMachineGoesOnByItself() {
    ColumnSubtraction m;
    m.ask(subtraction(582, 127));
    ColumnSubtraction exchanged = m;
    QCOMPARE(exchanged.clickTens(), TensClick::ExchangeTen);
    QVERIFY(m.view().hold);
    QVERIFY(!exchanged.view().hold);
    QCOMPARE(m.key("Text11", QStringLiteral("5"), true), KeyResult::Typed);  // still held: no box to fill
    QCOMPARE(exchanged.key("Text11", QStringLiteral("5"), true), KeyResult::Right);
    QCOMPARE(m.step(), 1);
    QCOMPARE(exchanged.step(), 2);
}

// No widgets are built, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestColumnLogic)
#include "tst_columnlogic.moc"
