#include "common/carrysteps.h"
#include "multiply/longview.h"
#include "multiply/questions.h"
#include "multiply/shortsteps.h"

#include "drawscript.h"

#include <QTest>
#include <functional>
#include <map>

using namespace quillory;

namespace {

// One of the four forms as its logic sees it: the question, the entries, the
// step marking and the step display, with the entries reached by box name.
template <class Entries>
struct Method {
    std::function<StepMark(const MulQuestion&, Entries&, int)> mark;
    std::function<const char*(const MulQuestion&, const Entries&, int)> activeBox;
    std::map<QString, std::function<void(Entries&, qint64)>> boxes;
};

template <class E, class T>
std::function<void(E&, qint64)> into(T E::*member) {
    return [member](E& e, qint64 v) { e.*member = static_cast<T>(v); };
}

// The short forms keep their carry flags in the form; the walk sets them as showstep does.
struct ShortWalk {
    ShortEntries e;
    bool carryasked1 = false, carryasked2 = false;
};

Method<ShortWalk> shortMethod(bool threeDigits) {
    Method<ShortWalk> m;
    m.mark = [threeDigits](const MulQuestion& q, ShortWalk& w, int step) {
        return threeDigits ? markTimesStep(q, w.e, step) : markTimes2Step(q, w.e, step);
    };
    m.activeBox = [](const MulQuestion&, const ShortWalk& w, int step) {
        return carryStepView(step, w.carryasked1, w.carryasked2).active;
    };
    m.boxes = {{"Text11", [](ShortWalk& w, qint64 v) { w.e.typedunits = qint16(v); }},
               {"Text15", [](ShortWalk& w, qint64 v) { w.e.carry1 = qint16(v); w.carryasked1 = true; }},
               {"Text12", [](ShortWalk& w, qint64 v) { w.e.typedtens = qint16(v); }},
               {"Text16", [](ShortWalk& w, qint64 v) { w.e.carry2 = qint16(v); w.carryasked2 = true; }},
               {"Text13", [](ShortWalk& w, qint64 v) { w.e.typedhundreds = qint16(v); }},
               {"Text14", [](ShortWalk& w, qint64 v) { w.e.typedthousands = qint16(v); }}};
    return m;
}

Method<T22Entries> t22Method() {
    using E = T22Entries;
    return {markT22Step,
            [](const MulQuestion& q, const E& e, int step) { return t22StepView(q, e, step).active; },
            {{"Text11", into(&E::Text11)}, {"Text15", into(&E::Text15)}, {"Text12", into(&E::Text12)},
             {"Text13", into(&E::Text13)}, {"text10", into(&E::text10)}, {"text4", into(&E::text4)},
             {"Text16", into(&E::Text16)}, {"text1", into(&E::text1)}, {"Text14", into(&E::Text14)},
             {"text20", into(&E::text20)}, {"text19", into(&E::text19)}, {"Text24", into(&E::Text24)},
             {"text18", into(&E::text18)}, {"Text25", into(&E::Text25)}, {"Text21", into(&E::Text21)}}};
}

Method<T32Entries> t32Method() {
    using E = T32Entries;
    return {markT32Step,
            [](const MulQuestion& q, const E& e, int step) { return t32StepView(q, e, step).active; },
            {{"Text11", into(&E::Text11)}, {"Text15", into(&E::Text15)}, {"Text12", into(&E::Text12)},
             {"Text30", into(&E::Text30)}, {"Text13", into(&E::Text13)}, {"Text28", into(&E::Text28)},
             {"text10", into(&E::text10)}, {"text4", into(&E::text4)}, {"Text16", into(&E::Text16)},
             {"text1", into(&E::text1)}, {"Text31", into(&E::Text31)}, {"Text14", into(&E::Text14)},
             {"Text29", into(&E::Text29)}, {"text20", into(&E::text20)}, {"text19", into(&E::text19)},
             {"Text24", into(&E::Text24)}, {"text18", into(&E::text18)}, {"Text25", into(&E::Text25)},
             {"Text21", into(&E::Text21)}, {"Text23", into(&E::Text23)}, {"Text22", into(&E::Text22)}}};
}

MulQuestion question(int multiplicand, int multiplier) { return MulQuestion::of(multiplicand, multiplier); }

// Walks one question: each move names the box that must be asked, the entry,
// and " wrong" when that entry must be marked wrong. The last right entry
// must finish the question and no earlier one.
template <class Entries>
void walk(const Method<Entries>& m, const MulQuestion& q, const QStringList& moves, int firstStep) {
    Entries e{};
    int step = firstStep;
    for (qsizetype i = 0; i < moves.size(); ++i) {
        const QString& move = moves[i];
        const QString box = move.section(u'=', 0, 0);
        const qint64 typed = move.section(u'=', 1).section(u' ', 0, 0).toLongLong();
        const bool wrong = move.endsWith(QStringLiteral(" wrong"));
        const char* asked = m.activeBox(q, e, step);
        QVERIFY2(asked && box == QLatin1String(asked), qPrintable(move + QStringLiteral(" asked ") + (asked ? asked : "nothing")));
        m.boxes.at(box)(e, typed);
        const StepMark mark = m.mark(q, e, step);
        if (wrong) {
            QVERIFY2(!mark.right(), qPrintable(move));
            continue;
        }
        QVERIFY2(mark.right(), qPrintable(move));
        const bool last = i == moves.size() - 1;
        QCOMPARE(mark.kind == StepMark::Kind::Finished, last);
        step = mark.next;
    }
}

// A draw script for the given digits, each out of R(n) plus `offset`.
QString drawsFor(std::initializer_list<std::pair<int, int>> digitsAndRanges) {
    QStringList out;
    for (auto [digit, range] : digitsAndRanges) out << QStringLiteral("%1/%2").arg(digit).arg(range);
    return out.join(u' ');
}

}  // namespace

class TestMultiplyLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawsReachTheirEnds_data();
    void drawsReachTheirEnds();
    void timesSteps_data();
    void timesSteps();
    void times2Steps_data();
    void times2Steps();
    void t22Steps_data();
    void t22Steps();
    void t32Steps_data();
    void t32Steps();
    void shortDisplayKeepsOnlyCarriesAsked();
    void t22DisplayAtEachPhase();
    void t32DisplayShowsExactlyTheStepsAsked();
    void t32HalfStepsCompareExactly();
};

void TestMultiplyLogic::drawsReachTheirEnds_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::newRow("times smallest 100 x 1") << "times" << drawsFor({{0, 9}, {0, 10}, {0, 10}, {0, 9}}) << 100 << 1;
    QTest::newRow("times largest 999 x 9") << "times" << drawsFor({{8, 9}, {9, 10}, {9, 10}, {8, 9}}) << 999 << 9;
    QTest::newRow("times2 smallest 20 x 4") << "times2" << drawsFor({{0, 8}, {0, 10}, {0, 6}}) << 20 << 4;
    QTest::newRow("times2 largest 99 x 9") << "times2" << drawsFor({{7, 8}, {9, 10}, {5, 6}}) << 99 << 9;
    QTest::newRow("t22 smallest 41 x 31") << "t22" << drawsFor({{0, 5}, {0, 9}, {0, 6}, {0, 9}}) << 41 << 31;
    QTest::newRow("t22 largest 89 x 89") << "t22" << drawsFor({{4, 5}, {8, 9}, {5, 6}, {8, 9}}) << 89 << 89;
    QTest::newRow("t32 smallest 111 x 11") << "t32" << drawsFor({{0, 9}, {0, 9}, {0, 9}, {0, 9}, {0, 9}}) << 111 << 11;
    QTest::newRow("t32 largest 999 x 99") << "t32" << drawsFor({{8, 9}, {8, 9}, {8, 9}, {8, 9}, {8, 9}}) << 999 << 99;
}

void TestMultiplyLogic::drawsReachTheirEnds() {
    QFETCH(QString, form);
    QFETCH(QString, draws);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    test::ScriptedDraws script(draws);
    const MulQuestion q = form == u"times"    ? drawTimes(script)
                          : form == u"times2" ? drawTimes2(script)
                          : form == u"t22"    ? drawT22(script)
                                              : drawT32(script);
    QCOMPARE(q.multiplicand(), multiplicand);
    QCOMPARE(q.multiplier(), multiplier);
    QCOMPARE(script.log, QString(test::drawKinds(draws)));  // every digit from a fresh draw
    QVERIFY(!script.overrun);
}

void TestMultiplyLogic::timesSteps_data() {
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QStringList>("moves");
    QTest::newRow("123 x 1 no carry, three digits") << 123 << 1 << QStringList{"Text11=3", "Text12=2", "Text13=1"};
    QTest::newRow("999 x 9 every step") << 999 << 9
        << QStringList{"Text11=1", "Text15=8", "Text12=9", "Text16=8", "Text13=9", "Text14=8"};
    QTest::newRow("105 x 2 units carry only") << 105 << 2 << QStringList{"Text11=0", "Text15=1", "Text12=1", "Text13=2"};
    QTest::newRow("a carry of 0 where one is asked is wrong") << 105 << 2
        << QStringList{"Text11=0", "Text15=0 wrong", "Text15=1", "Text12=1", "Text13=2"};
    QTest::newRow("150 x 7 tens carry only, thousands") << 150 << 7
        << QStringList{"Text11=0", "Text12=5", "Text16=3", "Text13=0", "Text14=1"};
    QTest::newRow("wrong digits and carries at the 16-bit ends") << 999 << 9
        << QStringList{"Text11=9 wrong", "Text11=1", "Text15=32767 wrong", "Text15=-32768 wrong", "Text15=8",
                       "Text12=-9 wrong", "Text12=9", "Text16=3276 wrong", "Text16=8", "Text13=9",
                       "Text14=-3277 wrong", "Text14=8"};
    // Each wrong entry below differs from the right one by a multiple of 2^16 once multiplied by ten,
    // so a check worked in 16 bits would take it as right.
    QTest::newRow("999 x 9 carries and thousands equal to the right ones only in 16 bits") << 999 << 9
        << QStringList{"Text11=1", "Text15=-32760 wrong", "Text15=8", "Text12=9", "Text16=-32760 wrong", "Text16=8",
                       "Text13=9", "Text14=-32760 wrong", "Text14=8"};
}

void TestMultiplyLogic::timesSteps() {
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(QStringList, moves);
    walk(shortMethod(true), question(multiplicand, multiplier), moves, 1);
}

void TestMultiplyLogic::times2Steps_data() {
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QStringList>("moves");
    QTest::newRow("20 x 4 two-digit product ends at the tens") << 20 << 4 << QStringList{"Text11=0", "Text12=8"};
    QTest::newRow("24 x 4 units carry, two digits") << 24 << 4 << QStringList{"Text11=6", "Text15=1", "Text12=9"};
    QTest::newRow("99 x 9 the hundreds take the tens' carry") << 99 << 9
        << QStringList{"Text11=1", "Text15=8", "Text12=9", "Text13=8"};
    QTest::newRow("30 x 5 no units carry, hundreds") << 30 << 5 << QStringList{"Text11=0", "Text12=5", "Text13=1"};
    QTest::newRow("wrong hundreds, carry too large") << 99 << 9
        << QStringList{"Text11=1", "Text15=32767 wrong", "Text15=8", "Text12=9", "Text13=9 wrong", "Text13=32767 wrong",
                       "Text13=8"};
    // A hundred times 16392, or ten times -32760, is the right product again once wrapped to 16 bits.
    QTest::newRow("99 x 9 carry and hundreds equal to the right ones only in 16 bits") << 99 << 9
        << QStringList{"Text11=1", "Text15=-32760 wrong", "Text15=8", "Text12=9", "Text13=16392 wrong", "Text13=8"};
}

void TestMultiplyLogic::times2Steps() {
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(QStringList, moves);
    walk(shortMethod(false), question(multiplicand, multiplier), moves, 1);
}

void TestMultiplyLogic::t22Steps_data() {
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QStringList>("moves");
    QTest::newRow("41 x 31 smallest, no carry, two-digit first row") << 41 << 31
        << QStringList{"Text11=1", "Text12=4", "text10=0", "text4=3", "text1=2", "Text14=1", "text20=1", "text19=7",
                       "text18=2", "Text21=1"};
    QTest::newRow("89 x 89 largest, no carry in the sum") << 89 << 89
        << QStringList{"Text11=1", "Text15=8", "Text12=0", "Text13=8", "text10=0", "text4=2", "Text16=7", "text1=1",
                       "Text14=7", "text20=1", "text19=2", "text18=9", "Text21=7"};
    QTest::newRow("42 x 77 every step") << 42 << 77
        << QStringList{"Text11=4", "Text15=1", "Text12=9", "Text13=2", "text10=0", "text4=4", "Text16=1", "text1=9",
                       "Text14=2", "text20=4", "text19=3", "Text24=1", "text18=2", "Text25=1", "Text21=3"};
    QTest::newRow("only 0 in text10, only Text11's digit in text20") << 41 << 31
        << QStringList{"Text11=1", "Text12=4", "text10=1 wrong", "text10=0", "text4=3", "text1=2", "Text14=1",
                       "text20=7 wrong", "text20=1", "text19=7", "text18=2", "Text21=1"};
    QTest::newRow("wrong carries, one too large to multiply by ten in 16 bits") << 42 << 77
        << QStringList{"Text11=4", "Text15=2 wrong", "Text15=3277 wrong", "Text15=1", "Text12=9", "Text13=2", "text10=0",
                       "text4=4", "Text16=0 wrong", "Text16=1", "text1=9", "Text14=32767 wrong", "Text14=2", "text20=4",
                       "text19=3", "Text24=-1 wrong", "Text24=1", "text18=2", "Text25=1", "Text21=3"};
    // Ten times -32767, a hundred times 16386 and a thousand times 8194 wrap in 16 bits to ten, a hundred
    // and a thousand times the right entry.
    QTest::newRow("42 x 77 entries equal to the right ones only in 16 bits") << 42 << 77
        << QStringList{"Text11=4", "Text15=-32767 wrong", "Text15=1", "Text12=9", "Text13=16386 wrong", "Text13=2",
                       "text10=0", "text4=4", "Text16=-32767 wrong", "Text16=1", "text1=9", "Text14=8194 wrong",
                       "Text14=2", "text20=4", "text19=3", "Text24=-32767 wrong", "Text24=1", "text18=2",
                       "Text25=-32767 wrong", "Text25=1", "Text21=3"};
}

void TestMultiplyLogic::t22Steps() {
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(QStringList, moves);
    walk(t22Method(), question(multiplicand, multiplier), moves, 1);
}

void TestMultiplyLogic::t32Steps_data() {
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QStringList>("moves");
    QTest::newRow("111 x 11 shortest: no carry, four-digit product") << 111 << 11
        << QStringList{"Text11=1", "Text12=1", "Text13=1", "text10=0", "text4=1", "text1=1", "Text14=1", "text20=1",
                       "text19=2", "text18=2", "Text21=1"};
    QTest::newRow("121 x 91 five-digit second row, thousands not carrying") << 121 << 91
        << QStringList{"Text11=1", "Text12=2", "Text13=1", "text10=0", "text4=9", "text1=8", "Text31=1",
                       "Text14=0", "Text29=1", "text20=1", "text19=1", "Text24=1", "text18=0", "Text25=1", "Text21=1",
                       "Text22=1"};
    QTest::newRow("999 x 11 thousands carry with a four-digit second row") << 999 << 11
        << QStringList{"Text11=9", "Text12=9", "Text13=9", "text10=0", "text4=9", "text1=9", "Text14=9", "text20=9",
                       "text19=8", "Text24=1", "text18=9", "Text25=1", "Text21=0", "Text22=1"};
    QTest::newRow("999 x 99 all 21 steps") << 999 << 99
        << QStringList{"Text11=1", "Text15=8", "Text12=9", "Text30=8", "Text13=9", "Text28=8", "text10=0", "text4=1",
                       "Text16=8", "text1=9", "Text31=8", "Text14=9", "Text29=8", "text20=1", "text19=0", "Text24=1",
                       "text18=9", "Text25=1", "Text21=8", "Text23=1", "Text22=9"};
    QTest::newRow("347 x 68 sum reaching the ten thousands without a carry box") << 347 << 68
        << QStringList{"Text11=6", "Text15=5", "Text12=7", "Text30=3", "Text13=7", "Text28=2", "text10=0", "text4=2",
                       "Text16=4", "text1=8", "Text31=2", "Text14=0", "Text29=2", "text20=6", "text19=9",
                       "text18=5", "Text25=1", "Text21=3", "Text22=2"};
    QTest::newRow("wrong entries, the sum row's far beyond 16 bits") << 999 << 99
        << QStringList{"Text11=1", "Text15=8", "Text12=9", "Text30=8", "Text13=9", "Text28=32767 wrong", "Text28=8",
                       "text10=0", "text4=1", "Text16=8", "text1=9", "Text31=8", "Text14=9", "Text29=-3277 wrong",
                       "Text29=8", "text20=1", "text19=0", "Text24=2147483647 wrong", "Text24=1", "text18=9",
                       "Text25=-2147483648 wrong", "Text25=1", "Text21=8", "Text23=214748365 wrong", "Text23=1",
                       "Text22=214749 wrong", "Text22=-2147483648 wrong", "Text22=9"};
    // The partial products' carries and top digits equal to the right ones once ten times them is
    // wrapped to 16 bits, the sum row's once ten (or ten thousand) times them is wrapped to 32 bits.
    QTest::newRow("999 x 99 entries equal to the right ones only in 16 or 32 bits") << 999 << 99
        << QStringList{"Text11=1", "Text15=-32760 wrong", "Text15=8", "Text12=9", "Text30=-32760 wrong", "Text30=8",
                       "Text13=9", "Text28=-32760 wrong", "Text28=8", "text10=0", "text4=1", "Text16=-32760 wrong",
                       "Text16=8", "text1=9", "Text31=-32760 wrong", "Text31=8", "Text14=9", "Text29=-32760 wrong",
                       "Text29=8", "text20=1", "text19=0", "Text24=-2147483647 wrong", "Text24=1", "text18=9",
                       "Text25=-2147483647 wrong", "Text25=1", "Text21=8", "Text23=-2147483647 wrong", "Text23=1",
                       "Text22=268435465 wrong", "Text22=9"};
}

void TestMultiplyLogic::t32Steps() {
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(QStringList, moves);
    walk(t32Method(), question(multiplicand, multiplier), moves, t32step::of(1));
}

void TestMultiplyLogic::shortDisplayKeepsOnlyCarriesAsked() {
    using V = std::vector<const char*>;
    auto names = [](const V& v) {
        QStringList out;
        for (const char* n : v) out << QLatin1String(n);
        return out;
    };
    QCOMPARE(names(carryStepView(5, true, false).shown), (QStringList{"Text11", "Text12", "Text15"}));
    QCOMPARE(names(carryStepView(6, false, true).shown), (QStringList{"Text11", "Text12", "Text13", "Text16"}));
    QCOMPARE(carryStepView(4, true, false).prompt, "Enter the number to carry.");
    QCOMPARE(carryStepView(7, true, true).active, nullptr);
}

void TestMultiplyLogic::t22DisplayAtEachPhase() {
    const MulQuestion q = question(42, 77);
    T22Entries e{};
    e.Text15 = 1;
    e.Text16 = 1;
    e.Text24 = 1;
    const LongStepView at14 = t22StepView(q, e, 14);
    QStringList shown;
    for (const char* n : at14.shown) shown << QLatin1String(n);
    QCOMPARE(shown, (QStringList{"Text11", "Text15", "Text12", "Text13", "text10", "text4", "Text16", "text1", "Text14",
                                 "text20", "text19", "Text24"}));
    QCOMPARE(at14.active, "text18");
    QCOMPARE(at14.prompt, "Enter the hundreds.");
    QCOMPARE(t22StepView(q, e, 4).phase, Phase::First);
    QCOMPARE(t22StepView(q, e, 5).phase, Phase::Second);
    QCOMPARE(t22StepView(q, e, 9).phase, Phase::Second);
    QCOMPARE(t22StepView(q, e, 10).phase, Phase::Sum);
    QCOMPARE(t22StepView(q, e, 11).active, nullptr);
    // A two-digit first partial product: Text13 is never shown once passed.
    QVERIFY(!t22StepView(question(41, 31), T22Entries{}, 5).shown.empty());
    for (const char* n : t22StepView(question(41, 31), T22Entries{}, 16).shown) QVERIFY(QLatin1String(n) != u"Text13");
}

void TestMultiplyLogic::t32DisplayShowsExactlyTheStepsAsked() {
    // 347 x 68 at step 16: partial products 2776 and 20820, sum 23596.
    T32Entries e{};
    e.Text15 = 5;
    e.Text30 = 3;
    e.Text16 = 4;
    e.Text31 = 2;
    e.Text25 = 1;
    const LongStepView v = t32StepView(question(347, 68), e, t32step::of(16));
    QStringList shown;
    for (const char* n : v.shown) shown << QLatin1String(n);
    QCOMPARE(shown, (QStringList{"Text11", "Text15", "Text12", "Text30", "Text13", "Text28", "text10", "text4", "Text16",
                                 "text1", "Text31", "Text14", "Text29", "text20", "text19", "text18", "Text25"}));
    QCOMPARE(v.active, "Text21");
    QCOMPARE(v.phase, Phase::Sum);
    // The top digits of the partial products stay hidden when the products are short.
    const LongStepView shortRows = t32StepView(question(111, 11), T32Entries{}, t32step::of(17));
    for (const char* n : shortRows.shown) QVERIFY(QLatin1String(n) != u"Text28" && QLatin1String(n) != u"Text29");
}

void TestMultiplyLogic::t32HalfStepsCompareExactly() {
    using namespace t32step;
    const MulQuestion q = question(999, 99);
    const T32Entries e{};
    struct {
        int step;
        Phase phase;
        const char* prompt;
    } const rows[] = {
        {of(1), Phase::First, "Enter the units."},
        {halfAfter(4), Phase::First, "Enter the thousands."},
        {of(5), Phase::Second, "Enter the units."},
        {halfAfter(9), Phase::Second, "Enter the ten thousands."},
        {of(10), Phase::Sum, "Enter the units."},
        {halfAfter(16), Phase::Sum, "Enter the number to carry."},
        {of(17), Phase::Sum, "Enter the ten thousands."},
    };
    for (const auto& row : rows) {
        const LongStepView v = t32StepView(q, e, row.step);
        QCOMPARE(v.phase, row.phase);
        QCOMPARE(v.prompt, row.prompt);
    }
    // There is no step 11 and no half step after the units: nothing is asked there.
    QCOMPARE(t32StepView(q, e, of(11)).active, nullptr);
    QCOMPARE(t32StepView(q, e, halfAfter(1)).active, nullptr);
    T32Entries marked{};
    QCOMPARE(markT32Step(q, marked, of(11)), StepMark::wrong());
}

QTEST_APPLESS_MAIN(TestMultiplyLogic)
#include "tst_multiplylogic.moc"
