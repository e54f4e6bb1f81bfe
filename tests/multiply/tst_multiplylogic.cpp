/*
 * Checks short and long multiplication without a screen. It covers drawing questions from scripted
 * draws, walking every entry step box by box, what each view shows and highlights, the ends of the
 * step functions, and that ask() and copying keep entries apart. Every walk goes through work(),
 * which wraps test::walkMachine. Before each key, work() compares the machine's prompt, and on the
 * long forms its phase, with what mulboxes.h derives from the active box's name alone. So a box
 * that moves to another column or row fails here even when its digits are right.
 */
#include "common/carrysteps.h"
#include "multiply/longmultiplication.h"
#include "multiply/questions.h"
#include "multiply/shortmultiplication.h"

#include "drawscript.h"
#include "machinewalk.h"
#include "mulboxes.h"

#include <QTest>

using namespace quillory;
using test::phaseFor;
using test::promptFor;

using ShortDigits = ShortMultiplication::Multiplicand;
using LongDigits = LongMultiplication::Multiplicand;
// Registers the digit-count enums and Phase so that QTest data columns and QCOMPARE can hold them.
Q_DECLARE_METATYPE(quillory::ShortMultiplication::Multiplicand)
Q_DECLARE_METATYPE(quillory::LongMultiplication::Multiplicand)
Q_DECLARE_METATYPE(quillory::Phase)

namespace {

// Builds the question from its two operands directly, bypassing the draws, so every walk row names
// its numbers.
MulQuestion question(int multiplicand, int multiplier) { return MulQuestion::of(multiplicand, multiplier); }

// Before every key the box to fill has its column's prompt (and on the long
// forms its row's digits highlighted, `phase`).
template <class Machine>
void work(Machine& m, const QStringList& moves, bool phase = false) {
    const auto prompted = [&] {
        const auto view = m.view();
        // Before the first question and after the last entry there is no active box, so keys then
        // are not checked.
        if (!view.active) return;
        const QString box = test::named(view.active);
        QCOMPARE(view.prompt, promptFor(box));
        // A compile-time test: the long view has a phase member and the short StepView does not,
        // so only long walks can compare phases. Even then, the comparison runs only when work()
        // was called with phase = true.
        if constexpr (requires { view.phase; })
            if (phase) QCOMPARE(view.phase, phaseFor(box));
    };
    // walkMachine plays each move and checks its outcome. prompted runs before every key.
    test::walkMachine(m, {.beforeKey = prompted}, moves);
}

QStringList names(const std::vector<BoxId>& boxes) {
    QStringList out;
    // Keeps the order of the view's boxes, so a comparison checks both which boxes are shown and
    // their order.
    for (const BoxId& b : boxes) out << QString::fromUtf8(b.name);
    return out;
}

// A draw script for the given digits, each out of R(n) plus `offset`.
QString drawsFor(std::initializer_list<std::pair<int, int>> digitsAndRanges) {
    QStringList out;
    // Each (digit, range) pair becomes "digit/range", joined by spaces: {{0, 9}, {0, 10}} gives
    // "0/9 0/10".
    for (auto [digit, range] : digitsAndRanges) out << QStringLiteral("%1/%2").arg(digit).arg(range);
    return out.join(u' ');
}

}  // namespace

class TestMultiplyLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawsReachTheirEnds_data();
    void drawsReachTheirEnds();
    void shortWalk_data();
    void shortWalk();
    void longWalk_data();
    void longWalk();
    void shortView_data();
    void shortView();
    void longView_data();
    void longView();
    void nothingIsAskedOutsideTheSteps();
    void aNewQuestionStartsClean();
    void aCopyWorksOnByItself();
};

void TestMultiplyLogic::drawsReachTheirEnds_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    // Each draw gives one digit as the lowest allowed value plus the choice. times draws hundreds
    // (1 to 9), tens, units and the multiplier (1 to 9), so 0, 0, 0, 0 give 100 × 1 and 8, 9, 9, 8
    // give 999 × 9. times2's tens start at 2 and its multiplier at 4. t22's tens start at 4 and
    // its multiplier's tens at 3.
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
    // The form name picks which draw function runs. Any name other than the first three falls to
    // drawT32.
    const MulQuestion q = form == u"times"    ? drawTimes(script)
                          : form == u"times2" ? drawTimes2(script)
                          : form == u"t22"    ? drawT22(script)
                                              : drawT32(script);
    QCOMPARE(q.multiplicand(), multiplicand);
    QCOMPARE(q.multiplier(), multiplier);
    QCOMPARE(script.log, QString(test::drawKinds(draws)));  // every digit from a fresh draw
    // The script must hold exactly enough draws. A function that drew more would overrun.
    QVERIFY(!script.overrun);
}

void TestMultiplyLogic::shortWalk_data() {
    QTest::addColumn<ShortDigits>("digits");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QStringList>("moves");
    const auto three = ShortDigits::ThreeDigits;
    const auto two = ShortDigits::TwoDigits;
    QTest::newRow("123 x 1 no carry, three digits") << three << 123 << 1
        << QStringList{"Text11=3", "Text12=2", "Text13=1 finished"};
    // 999 × 9 = 8991. Units 81 give 1, carry 8. Tens 81 + 8 = 89 give 9, carry 8. Hundreds give 9
    // again, and 8 goes to the thousands. Every one of the six boxes is asked.
    QTest::newRow("999 x 9 every step") << three << 999 << 9
        << QStringList{"Text11=1", "Text15=8", "Text12=9", "Text16=8", "Text13=9", "Text14=8 finished"};
    QTest::newRow("105 x 2 units carry only") << three << 105 << 2
        << QStringList{"Text11=0", "Text15=1", "Text12=1", "Text13=2 finished"};
    // When a carry box is asked, 0 is wrong, so the box cannot be passed over by typing zero.
    QTest::newRow("a carry of 0 where one is asked is wrong") << three << 105 << 2
        << QStringList{"Text11=0", "Text15=0 wrong", "Text15=1", "Text12=1", "Text13=2 finished"};
    // 150 × 7 = 1050. The units 0 carry nothing, so Text15 is never asked. The tens 35 give 5,
    // carry 3. The hundreds 7 + 3 = 10 give 0, and the thousands 1.
    QTest::newRow("150 x 7 tens carry only, thousands") << three << 150 << 7
        << QStringList{"Text11=0", "Text12=5", "Text16=3", "Text13=0", "Text14=1 finished"};
    // The entries are held as std::int16_t. 32767 and -32768 are its limits, and must be marked
    // wrong without wrapping into a right value.
    QTest::newRow("wrong digits and carries at the 16-bit ends") << three << 999 << 9
        << QStringList{"Text11=9 wrong", "Text11=1", "Text15=32767 wrong", "Text15=-32768 wrong", "Text15=8",
                       "Text12=-9 wrong", "Text12=9", "Text16=3276 wrong", "Text16=8", "Text13=9",
                       "Text14=-3277 wrong", "Text14=8 finished"};
    // Each wrong entry below differs from the right one by a multiple of 2^16 once multiplied by ten,
    // so a check worked in 16 bits would take it as right.
    QTest::newRow("999 x 9 carries and thousands equal to the right ones only in 16 bits") << three << 999 << 9
        << QStringList{"Text11=1", "Text15=-32760 wrong", "Text15=8", "Text12=9", "Text16=-32760 wrong", "Text16=8",
                       "Text13=9", "Text14=-32760 wrong", "Text14=8 finished"};
    // 65537 is 1 once wrapped to 16 bits: too large for its entry, it can never be right.
    QTest::newRow("numbers too large for a 16-bit entry are wrong") << three << 999 << 9
        << QStringList{"Text11=65537 wrong", "Text11=1", "Text15=40000 wrong", "Text15=-32769 wrong", "Text15=8",
                       "Text12=9", "Text16=8", "Text13=9", "Text14=8 finished"};
    // Only plain numbers are marked. "00", "5x", "0.0", "+1" and the empty text are cleared rather
    // than counted wrong.
    QTest::newRow("texts not plain numbers are cleared, other keys typed") << three << 105 << 2
        << QStringList{"Text11=00 cleared", "Text11=5x cleared", "Text11=0.0 cleared", "Text11=+1 cleared", "Text11= cleared",
                       "Text11~0", "Text11=0", "Text15=01 cleared", "Text15=1", "Text12=1", "Text13=2 finished"};
    // A decimal is rounded: 0.4 counts as the right units 0. 1.5 does not pass as the carry 1.
    QTest::newRow("a rounded entry: 0.4 is 0") << three << 105 << 2
        << QStringList{"Text11=0.4", "Text15=1.5 wrong", "Text15=1", "Text12=1", "Text13=2 finished"};

    // 20 × 4 = 80 has no hundreds, so the question ends at the tens.
    QTest::newRow("20 x 4 two-digit product ends at the tens") << two << 20 << 4
        << QStringList{"Text11=0", "Text12=8 finished"};
    QTest::newRow("24 x 4 units carry, two digits") << two << 24 << 4
        << QStringList{"Text11=6", "Text15=1", "Text12=9 finished"};
    // 99 × 9 = 891. The hundreds box holds only the tens' carry of 8, since there is no hundreds
    // digit to multiply.
    QTest::newRow("99 x 9 the hundreds take the tens' carry") << two << 99 << 9
        << QStringList{"Text11=1", "Text15=8", "Text12=9", "Text13=8 finished"};
    // 30 × 5 = 150. The units 0 carry nothing, and the tens 15 give 5 and 1 in the hundreds.
    QTest::newRow("30 x 5 no units carry, hundreds") << two << 30 << 5
        << QStringList{"Text11=0", "Text12=5", "Text13=1 finished"};
    // 9 is wrong for the hundreds, and 32767 is too large for them.
    QTest::newRow("wrong hundreds, carry too large") << two << 99 << 9
        << QStringList{"Text11=1", "Text15=32767 wrong", "Text15=8", "Text12=9", "Text13=9 wrong", "Text13=32767 wrong",
                       "Text13=8 finished"};
    // A hundred times 16392, or ten times -32760, is the right product again once wrapped to 16 bits.
    QTest::newRow("99 x 9 carry and hundreds equal to the right ones only in 16 bits") << two << 99 << 9
        << QStringList{"Text11=1", "Text15=-32760 wrong", "Text15=8", "Text12=9", "Text13=16392 wrong",
                       "Text13=8 finished"};
    // 30 x 5 at its first step wants 0 in the units: an Enter on 0 in the hundreds is no entry of the units.
    QTest::newRow("30 x 5 a key in another box is typed and changes nothing") << two << 30 << 5
        << QStringList{"Text13=0 typed", "Text12~5x typed", "shows Text11", "Text11=0", "Text11=0 typed",
                       "shows Text12 Text11", "Text12=5", "Text13=1 finished"};
    // After the end, Enter only types into the box. Nothing is marked, and the view shows no box.
    QTest::newRow("30 x 5 a key after the end is typed and changes nothing") << two << 30 << 5
        << QStringList{"Text11=0", "Text12=5", "Text13=1 finished", "Text13=1 typed", "Text11~5x typed", "shows"};
    QTest::newRow("999 x 9 a key after the end is typed and changes nothing") << three << 999 << 9
        << QStringList{"Text11=1", "Text15=8", "Text12=9", "Text16=8", "Text13=9", "Text14=8 finished",
                       "Text14=8 typed", "Text15=8 typed", "shows"};
}

void TestMultiplyLogic::shortWalk() {
    QFETCH(ShortDigits, digits);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(QStringList, moves);
    // The digit count must match the multiplicand's size. ask() then starts the first step.
    ShortMultiplication m(digits);
    m.ask(question(multiplicand, multiplier));
    work(m, moves);
}

void TestMultiplyLogic::longWalk_data() {
    QTest::addColumn<LongDigits>("digits");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QStringList>("moves");
    const auto two = LongDigits::TwoDigits;
    const auto three = LongDigits::ThreeDigits;
    // 41 × 31 = 1271. The first row is 41, the second 1230 (text10 0, text4 3, text1 2, Text14 1),
    // and the sum 1271. No carry appears anywhere.
    QTest::newRow("t22 41 x 31 smallest, no carry, two-digit first row") << two << 41 << 31
        << QStringList{"Text11=1", "Text12=4", "text10=0", "text4=3", "text1=2", "Text14=1", "text20=1", "text19=7",
                       "text18=2", "Text21=1 finished"};
    QTest::newRow("t22 89 x 89 largest, no carry in the sum") << two << 89 << 89
        << QStringList{"Text11=1", "Text15=8", "Text12=0", "Text13=8", "text10=0", "text4=2", "Text16=7", "text1=1",
                       "Text14=7", "text20=1", "text19=2", "text18=9", "Text21=7 finished"};
    // 42 × 77 = 3234. The first row is 294 (4, carry 1, 9, 2). The second is 2940 (0, 4, carry 1,
    // 9, 2). The sum units are 4, the tens 9 + 4 = 13 give 3 carry 1, the hundreds 2 + 9 + 1 = 12
    // give 2 carry 1, and the thousands 2 + 1 give 3.
    QTest::newRow("t22 42 x 77 every step") << two << 42 << 77
        << QStringList{"Text11=4", "Text15=1", "Text12=9", "Text13=2", "text10=0", "text4=4", "Text16=1", "text1=9",
                       "Text14=2", "text20=4", "text19=3", "Text24=1", "text18=2", "Text25=1", "Text21=3 finished"};
    // The second row's units are always 0 because it multiplies by the tens. The sum's units
    // therefore always repeat the first row's units.
    QTest::newRow("t22 only 0 in text10, only Text11's digit in text20") << two << 41 << 31
        << QStringList{"Text11=1", "Text12=4", "text10=1 wrong", "text10=0", "text4=3", "text1=2", "Text14=1",
                       "text20=7 wrong", "text20=1", "text19=7", "text18=2", "Text21=1 finished"};
    QTest::newRow("t22 wrong carries, one too large to multiply by ten in 16 bits") << two << 42 << 77
        << QStringList{"Text11=4", "Text15=2 wrong", "Text15=3277 wrong", "Text15=1", "Text12=9", "Text13=2", "text10=0",
                       "text4=4", "Text16=0 wrong", "Text16=1", "text1=9", "Text14=32767 wrong", "Text14=2", "text20=4",
                       "text19=3", "Text24=-1 wrong", "Text24=1", "text18=2", "Text25=1", "Text21=3 finished"};
    // Ten times -32767, a hundred times 16386 and a thousand times 8194 wrap in 16 bits to ten, a hundred
    // and a thousand times the right entry.
    QTest::newRow("t22 42 x 77 entries equal to the right ones only in 16 bits") << two << 42 << 77
        << QStringList{"Text11=4", "Text15=-32767 wrong", "Text15=1", "Text12=9", "Text13=16386 wrong", "Text13=2",
                       "text10=0", "text4=4", "Text16=-32767 wrong", "Text16=1", "text1=9", "Text14=8194 wrong",
                       "Text14=2", "text20=4", "text19=3", "Text24=-32767 wrong", "Text24=1", "text18=2",
                       "Text25=-32767 wrong", "Text25=1", "Text21=3 finished"};
    QTest::newRow("t22 the sum row's entries are 16 bits wide too") << two << 42 << 77
        << QStringList{"Text11=4", "Text15=1", "Text12=9", "Text13=2", "text10=0", "text4=4", "Text16=1", "text1=9",
                       "Text14=2", "text20=65540 wrong", "text20=4", "text19=3", "Text24=40000 wrong", "Text24=1",
                       "text18=2", "Text25=1", "Text21=65539 wrong", "Text21=00 cleared", "Text21~3",
                       "Text21=3 finished"};

    // 111 × 11 = 1221, from rows 111 and 1110, with no carry.
    QTest::newRow("t32 111 x 11 shortest: no carry, four-digit product") << three << 111 << 11
        << QStringList{"Text11=1", "Text12=1", "Text13=1", "text10=0", "text4=1", "text1=1", "Text14=1", "text20=1",
                       "text19=2", "text18=2", "Text21=1 finished"};
    // 121 × 91 = 11011. The second row 10890 reaches Text29 in the ten thousands, and the sum
    // needs carries Text24 and Text25.
    QTest::newRow("t32 121 x 91 five-digit second row, thousands not carrying") << three << 121 << 91
        << QStringList{"Text11=1", "Text12=2", "Text13=1", "text10=0", "text4=9", "text1=8", "Text31=1",
                       "Text14=0", "Text29=1", "text20=1", "text19=1", "Text24=1", "text18=0", "Text25=1", "Text21=1",
                       "Text22=1 finished"};
    // 999 × 11 = 10989. Summing 999 and 9990: tens 9 + 9 give 8 carry 1, hundreds 9 + 9 + 1 give 9
    // carry 1, thousands 9 + 1 give 0. Text22 takes the 1, with no Text23 asked.
    QTest::newRow("t32 999 x 11 thousands carry with a four-digit second row") << three << 999 << 11
        << QStringList{"Text11=9", "Text12=9", "Text13=9", "text10=0", "text4=9", "text1=9", "Text14=9", "text20=9",
                       "text19=8", "Text24=1", "text18=9", "Text25=1", "Text21=0", "Text22=1 finished"};
    // 999 × 99 = 98901. The rows are 8991 and 89910. The sum asks every carry: tens 9 + 1,
    // hundreds 9 + 9 + 1 and thousands 8 + 9 + 1 each carry 1.
    QTest::newRow("t32 999 x 99 all 21 steps") << three << 999 << 99
        << QStringList{"Text11=1", "Text15=8", "Text12=9", "Text30=8", "Text13=9", "Text28=8", "text10=0", "text4=1",
                       "Text16=8", "text1=9", "Text31=8", "Text14=9", "Text29=8", "text20=1", "text19=0", "Text24=1",
                       "text18=9", "Text25=1", "Text21=8", "Text23=1", "Text22=9 finished"};
    // 347 × 68 = 23596. The rows 2776 and 20820 make a ten thousands of 2, with no carry into it.
    QTest::newRow("t32 347 x 68 sum reaching the ten thousands without a carry box") << three << 347 << 68
        << QStringList{"Text11=6", "Text15=5", "Text12=7", "Text30=3", "Text13=7", "Text28=2", "text10=0", "text4=2",
                       "Text16=4", "text1=8", "Text31=2", "Text14=0", "Text29=2", "text20=6", "text19=9",
                       "text18=5", "Text25=1", "Text21=3", "Text22=2 finished"};
    // The sum row's boxes hold 32-bit values. 2147483647, -2147483648 and the larger numbers must
    // be marked wrong, not wrapped.
    QTest::newRow("t32 wrong entries, the sum row's far beyond 16 bits") << three << 999 << 99
        << QStringList{"Text11=1", "Text15=8", "Text12=9", "Text30=8", "Text13=9", "Text28=32767 wrong", "Text28=8",
                       "text10=0", "text4=1", "Text16=8", "text1=9", "Text31=8", "Text14=9", "Text29=-3277 wrong",
                       "Text29=8", "text20=1", "text19=0", "Text24=2147483647 wrong", "Text24=1", "text18=9",
                       "Text25=-2147483648 wrong", "Text25=1", "Text21=8", "Text23=214748365 wrong", "Text23=1",
                       "Text22=214749 wrong", "Text22=-2147483648 wrong", "Text22=9 finished"};
    // The partial products' carries and top digits equal to the right ones once ten times them is
    // wrapped to 16 bits, the sum row's once ten (or ten thousand) times them is wrapped to 32 bits.
    QTest::newRow("t32 999 x 99 entries equal to the right ones only in 16 or 32 bits") << three << 999 << 99
        << QStringList{"Text11=1", "Text15=-32760 wrong", "Text15=8", "Text12=9", "Text30=-32760 wrong", "Text30=8",
                       "Text13=9", "Text28=-32760 wrong", "Text28=8", "text10=0", "text4=1", "Text16=-32760 wrong",
                       "Text16=8", "text1=9", "Text31=-32760 wrong", "Text31=8", "Text14=9", "Text29=-32760 wrong",
                       "Text29=8", "text20=1", "text19=0", "Text24=-2147483647 wrong", "Text24=1", "text18=9",
                       "Text25=-2147483647 wrong", "Text25=1", "Text21=8", "Text23=-2147483647 wrong", "Text23=1",
                       "Text22=268435465 wrong", "Text22=9 finished"};
    // 65544 is 8 once wrapped to 16 bits and 4294967305 is 9 once wrapped to 32: too large for their
    // entries, they can never be right.
    QTest::newRow("t32 numbers too large for their entries are wrong") << three << 999 << 99
        << QStringList{"Text11=1", "Text15=8", "Text12=9", "Text30=8", "Text13=9", "Text28=65544 wrong", "Text28=8",
                       "text10=0", "text4=1", "Text16=8", "text1=9", "Text31=8", "Text14=9", "Text29=8",
                       "text20=40000 wrong", "text20=1", "text19=0", "Text24=1", "text18=9", "Text25=1", "Text21=8",
                       "Text23=1", "Text22=2147483648 wrong", "Text22=4294967305 wrong", "Text22=9 finished"};
    // The units want 1: an Enter on 1 in the tens is no entry of the units.
    QTest::newRow("t22 41 x 31 a key in another box is typed and changes nothing") << two << 41 << 31
        << QStringList{"Text12=1 typed", "text10~5x typed", "shows Text11", "Text11=1", "Text12=4", "text10=0",
                       "Text12=4 typed", "text4=3", "text1=2", "Text14=1", "text20=1", "text19=7", "text18=2",
                       "Text21=1 finished"};
    QTest::newRow("t22 41 x 31 a key after the end is typed and changes nothing") << two << 41 << 31
        << QStringList{"Text11=1", "Text12=4", "text10=0", "text4=3", "text1=2", "Text14=1", "text20=1", "text19=7",
                       "text18=2", "Text21=1 finished", "Text21=1 typed", "Text21~5x typed", "shows"};
    QTest::newRow("t32 111 x 11 a key after the end is typed and changes nothing") << three << 111 << 11
        << QStringList{"Text11=1", "Text12=1", "Text13=1", "text10=0", "text4=1", "text1=1", "Text14=1", "text20=1",
                       "text19=2", "text18=2", "Text21=1 finished", "Text21=1 typed", "Text22=0 typed", "shows"};
}

// The long walk runs with phase = true, so every key also checks which row's digits are
// highlighted.
void TestMultiplyLogic::longWalk() {
    QFETCH(LongDigits, digits);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(QStringList, moves);
    LongMultiplication m(digits);
    m.ask(question(multiplicand, multiplier));
    work(m, moves, true);
}

void TestMultiplyLogic::shortView_data() {
    QTest::addColumn<ShortDigits>("digits");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QStringList>("moves");  // the entries that lead to the step
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("shown");  // in the order of their steps, carries last
    const auto three = ShortDigits::ThreeDigits;
    // Before any entry, only the units box is active and nothing is shown.
    QTest::newRow("123 x 1 units first, nothing else shown") << three << 123 << 1 << QStringList{} << "Text11"
                                                             << QStringList{};
    QTest::newRow("123 x 1 no carry asked, none shown") << three << 123 << 1 << QStringList{"Text11=3", "Text12=2"}
                                                        << "Text13" << QStringList{"Text11", "Text12"};
    // 105 × 2 = 210. The units carry Text15 was asked, so it stays shown after the digit boxes.
    QTest::newRow("105 x 2 the units carry asked stays shown") << three << 105 << 2
        << QStringList{"Text11=0", "Text15=1", "Text12=1"} << "Text13" << QStringList{"Text11", "Text12", "Text15"};
    QTest::newRow("150 x 7 only the tens carry asked") << three << 150 << 7
        << QStringList{"Text11=0", "Text12=5", "Text16=3", "Text13=0"} << "Text14"
        << QStringList{"Text11", "Text12", "Text13", "Text16"};
    // Right after Text12 the tens carry Text16 is active. It is not shown yet, since shown holds
    // only boxes already entered.
    QTest::newRow("999 x 9 the carry into the hundreds") << three << 999 << 9
        << QStringList{"Text11=1", "Text15=8", "Text12=9"} << "Text16" << QStringList{"Text11", "Text12", "Text15"};
    QTest::newRow("99 x 9 two digits, the hundreds") << ShortDigits::TwoDigits << 99 << 9
        << QStringList{"Text11=1", "Text15=8", "Text12=9"} << "Text13" << QStringList{"Text11", "Text12", "Text15"};
}

void TestMultiplyLogic::shortView() {
    QFETCH(ShortDigits, digits);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(QStringList, moves);
    QFETCH(QString, active);
    QFETCH(QStringList, shown);
    ShortMultiplication m(digits);
    m.ask(question(multiplicand, multiplier));
    work(m, moves);
    const StepView v = m.view();
    QCOMPARE(QString::fromUtf8(v.active.name), active);
    QCOMPARE(names(v.shown), shown);
    // A short view is never on hold while a box is active.
    QVERIFY(!v.hold);
}

void TestMultiplyLogic::longView_data() {
    QTest::addColumn<LongDigits>("digits");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QStringList>("moves");  // the entries that lead to the step
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("shown");  // in the order of their steps
    const auto two = LongDigits::TwoDigits;
    const auto three = LongDigits::ThreeDigits;
    QTest::newRow("t22 42 x 77 the sum's hundreds, the carries given shown") << two << 42 << 77
        << QStringList{"Text11=4", "Text15=1", "Text12=9", "Text13=2", "text10=0", "text4=4", "Text16=1", "text1=9",
                       "Text14=2", "text20=4", "text19=3", "Text24=1"}
        << "text18"
        << QStringList{"Text11", "Text15", "Text12", "Text13", "text10", "text4", "Text16", "text1", "Text14", "text20",
                       "text19", "Text24"};
    QTest::newRow("t22 41 x 31 second row begun") << two << 41 << 31 << QStringList{"Text11=1", "Text12=4"} << "text10"
                                                  << QStringList{"Text11", "Text12"};
    QTest::newRow("t22 41 x 31 a two-digit first row never shows Text13") << two << 41 << 31
        << QStringList{"Text11=1", "Text12=4", "text10=0", "text4=3", "text1=2", "Text14=1", "text20=1", "text19=7",
                       "text18=2"}
        << "Text21"
        << QStringList{"Text11", "Text12", "text10", "text4", "text1", "Text14", "text20", "text19", "text18"};
    QTest::newRow("t32 347 x 68 the sum's thousands, exactly the steps asked") << three << 347 << 68
        << QStringList{"Text11=6", "Text15=5", "Text12=7", "Text30=3", "Text13=7", "Text28=2", "text10=0", "text4=2",
                       "Text16=4", "text1=8", "Text31=2", "Text14=0", "Text29=2", "text20=6", "text19=9", "text18=5",
                       "Text25=1"}
        << "Text21"
        << QStringList{"Text11", "Text15", "Text12", "Text30", "Text13", "Text28", "text10", "text4", "Text16", "text1",
                       "Text31", "Text14", "Text29", "text20", "text19", "text18", "Text25"};
    // 999 × 11's rows 999 and 9990 have no top digits, so Text28 and Text29 are never asked or
    // shown.
    QTest::newRow("t32 999 x 11 short partial products hide their top digits") << three << 999 << 11
        << QStringList{"Text11=9", "Text12=9", "Text13=9", "text10=0", "text4=9", "text1=9", "Text14=9", "text20=9",
                       "text19=8", "Text24=1", "text18=9", "Text25=1", "Text21=0"}
        << "Text22"
        << QStringList{"Text11", "Text12", "Text13", "text10", "text4", "text1", "Text14", "text20", "text19", "Text24",
                       "text18", "Text25", "Text21"};
}

void TestMultiplyLogic::longView() {
    QFETCH(LongDigits, digits);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(QStringList, moves);
    QFETCH(QString, active);
    QFETCH(QStringList, shown);
    LongMultiplication m(digits);
    m.ask(question(multiplicand, multiplier));
    // This work() call checks prompts only, since the phase of the active box is compared once at
    // the end.
    work(m, moves);
    const LongView v = m.view();
    QCOMPARE(QString::fromUtf8(v.active.name), active);
    QCOMPARE(names(v.shown), shown);
    // The view's phase must match what mulboxes.h gives for the active box's name.
    QCOMPARE(v.phase, phaseFor(active));
}

void TestMultiplyLogic::nothingIsAskedOutsideTheSteps() {
    // Before the first question of a visit.
    QVERIFY(!ShortMultiplication(ShortDigits::ThreeDigits).view().active);
    QVERIFY(!LongMultiplication(LongDigits::ThreeDigits).view().active);
    // There is no short step 7, no long step 11 and no half step after the units.
    using namespace t32step;
    const MulQuestion q = question(999, 99);
    // Short steps end at 6. carryStepView gives no box for step 7 whatever the two carry flags
    // say.
    QVERIFY(!carryStepView(7, true, true).active);
    QVERIFY(!t22StepView(question(42, 77), T22Entries{}, 11).active);
    QVERIFY(!t32StepView(q, T32Entries{}, of(11)).active);
    QVERIFY(!t32StepView(q, T32Entries{}, halfAfter(1)).active);
    T32Entries marked{};
    // Marking an unknown step must never pass, even on all-zero entries.
    QCOMPARE(markT32Step(q, marked, of(11)), StepMark::wrong());
}

void TestMultiplyLogic::aNewQuestionStartsClean() {
    ShortMultiplication s(ShortDigits::ThreeDigits);
    s.ask(question(999, 9));
    work(s, {"Text11=1", "Text15=8", "Text12=9", "Text16=8"});
    // ask() mid-question must throw away the old entries and step.
    s.ask(question(123, 1));
    // The carry of 8 entered for 999 × 9 must not survive into 123 × 1.
    QCOMPARE(s.entries().carry1, std::int16_t(0));
    work(s, {"Text11=3", "Text12=2"});
    // Text15 and Text16 from the earlier question are no longer shown.
    QCOMPARE(names(s.view().shown), (QStringList{"Text11", "Text12"}));

    LongMultiplication l(LongDigits::ThreeDigits);
    l.ask(question(999, 99));
    work(l, {"Text11=1", "Text15=8", "Text12=9", "Text30=8"});
    l.ask(question(111, 11));
    // The long machine goes back to step 1 of the t32 steps.
    QCOMPARE(l.step(), t32step::of(1));
    QCOMPARE(std::get<T32Entries>(l.entries()).Text30, std::int16_t(0));
    work(l, {"Text11=1", "Text12=1", "Text13=1"});
    QCOMPARE(names(l.view().shown), (QStringList{"Text11", "Text12", "Text13"}));
}

void TestMultiplyLogic::aCopyWorksOnByItself() {
    LongMultiplication m(LongDigits::ThreeDigits);
    m.ask(question(999, 99));
    work(m, {"Text11=1", "Text15=8", "Text12=9"});
    // The copy takes the entries and step as they are after three moves.
    LongMultiplication copy = m;
    work(copy, {"Text30=8", "Text13=9", "Text28=8"});
    // The original keeps its own entries and step.
    QCOMPARE(std::get<T32Entries>(m.entries()).Text30, std::int16_t(0));
    // The original goes on from the step after Text12, as if the copy never existed.
    work(m, {"Text30=8", "Text13=9", "Text28=8", "text10=0"});
    // The copy stops at Text28, unaffected by the original's later text10.
    QCOMPARE(names(copy.view().shown), (QStringList{"Text11", "Text15", "Text12", "Text30", "Text13", "Text28"}));

    ShortMultiplication s(ShortDigits::TwoDigits);
    s.ask(question(99, 9));
    work(s, {"Text11=1"});
    ShortMultiplication sc = s;
    work(sc, {"Text15=8", "Text12=9", "Text13=8 finished"});
    // The short copy finishing leaves the original unfinished, one entry in.
    QVERIFY(!s.finished());
    work(s, {"Text15=8", "Text12=9", "Text13=8 finished"});
}

// No QApplication is created, since these machines and views need no widgets.
QTEST_APPLESS_MAIN(TestMultiplyLogic)
#include "tst_multiplylogic.moc"
