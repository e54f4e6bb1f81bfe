/*
 * Tests the short-division logic on its own, with no window: how scripted draws pick questions,
 * how a ShortDivision machine walks through the entries of each finish, what its view shows at a
 * step, how the text of an entry is judged, when wrong tries reach the limit, and which
 * denominator ends a fraction. Every machine test builds a ShortDivision for one Finish, calls ask
 * with a question, and then feeds moves of the form "box=text", with an optional word for the
 * expected result, through test::walkMachine. The data-driven tests pair each slot with a _data
 * slot whose rows are read back with QFETCH.
 */
#include "divide/divisionquestion.h"
#include "divide/shortdivision.h"
#include "drawscript.h"
#include "machinewalk.h"

#include <QTest>
#include <array>

using namespace quillory;

// These declarations let QTest::addColumn and QFETCH carry the machine's own types in data rows.
Q_DECLARE_METATYPE(quillory::Finish)
Q_DECLARE_METATYPE(quillory::DivisionQuestion)
Q_DECLARE_METATYPE(quillory::DivStep)

namespace {

using test::resultName;

// Splits a three-digit dividend into its digits, so question(472, 6) gives hundreds 4, tens 7,
// units 2 and divisor 6; it assumes a dividend from 100 to 999.
DivisionQuestion question(int dividend, int divisor) {
    return {dividend / 100, dividend / 10 % 10, dividend % 10, divisor};
}

// The set-out entries that copy the question into the bus stop.
QStringList setOut(const DivisionQuestion& q) {
    // The order is the order the machine asks for them: divisor first in text2, then hundreds,
    // tens and units, as the stepView rows show.
    return {QStringLiteral("text2=%1").arg(q.divisor), QStringLiteral("text1=%1").arg(q.hundreds),
            QStringLiteral("text3=%1").arg(q.tens), QStringLiteral("Text5=%1").arg(q.units)};
}

// Only the machine and the moves are given; the check of each move's outcome happens inside
// test::walkMachine.
void work(ShortDivision& m, const QStringList& moves) { test::walkMachine(m, {}, moves); }

// Sorting makes the comparison ignore the order in which the view lists its boxes.
QStringList sorted(const std::vector<BoxId>& boxes) {
    QStringList out;
    for (const BoxId& b : boxes) out << QString::fromUtf8(b.name);
    out.sort();
    return out;
}

}  // namespace

// Run with QTEST_APPLESS_MAIN, so none of these tests may need a widget.
class TestDivideLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void draws_data();
    void draws();
    void everyDecimalQuestionEndsWithinTwoPlaces();
    void walk_data();
    void walk();
    void stepView_data();
    void stepView();
    void secondCarryBoxBelongsToOneQuestion();
    void entries_data();
    void entries();
    void attemptLimit_data();
    void attemptLimit();
    void onlyTheDivisorIsTheDenominator();
};

// A token "k/n" in a script is a draw landing on choice k of n. Whole questions take the hundreds
// less one of 9, the tens of 10, the units of 10 and the divisor less two of 8, so "3/9 7/10 2/10
// 4/8" gives 4, 7, 2 and divisor 6. Decimal questions draw the divisor first, as its index in 2,
// 4, 5, 6, 8.
void TestDivideLogic::draws_data() {
    QTest::addColumn<bool>("decimals");
    QTest::addColumn<QString>("script");
    QTest::addColumn<DivisionQuestion>("expected");
    QTest::newRow("100 by 2, the lowest") << false << "0/9 0/10 0/10 0/8" << question(100, 2);
    QTest::newRow("999 by 9, the highest") << false << "8/9 9/10 9/10 7/8" << question(999, 9);
    QTest::newRow("472 by 6") << false << "3/9 7/10 2/10 4/8" << question(472, 6);
    // 1/5 is divisor 4, 0/9 and 1/9 give hundreds 1 and tens 2, and the units come as 6 of 10 in a
    // draw marked "n:".
    QTest::newRow("decimals: 126 by 4, units taken on without reseeding") << true << "1/5 0/9 1/9 n:6/10" << question(126, 4);
    QTest::newRow("decimals: by 2, units 9") << true << "0/5 8/9 8/9 n:9/10" << question(999, 2);
    QTest::newRow("decimals: by 5, units 0") << true << "2/5 0/9 0/9 n:0/10" << question(110, 5);
    // With divisor 8 the units are chosen from five even digits: choice 2 gives 4, so 314; choice
    // 4 in the next row gives 8.
    QTest::newRow("decimals: 314 by 8, even units") << true << "4/5 2/9 0/9 2/5" << question(314, 8);
    QTest::newRow("decimals: by 8, units 8") << true << "4/5 8/9 8/9 4/5" << question(998, 8);
    // With divisor 6 the three choices are the units that make the digit sum a multiple of 3,
    // leaving out 0: with 3 and 2 (sum 5) they are 1, 4 and 7, so choice 0 gives 321 and choice 2
    // gives 327; with a sum of 3 they are 3, 6 and 9.
    QTest::newRow("decimals: 321 by 6, digit sum 5 gives 1") << true << "3/5 2/9 1/9 0/3" << question(321, 6);
    QTest::newRow("decimals: 327 by 6, digit sum 5 gives 7") << true << "3/5 2/9 1/9 2/3" << question(327, 6);
    QTest::newRow("decimals: by 6, digit sum 3 gives 3") << true << "3/5 0/9 1/9 0/3" << question(123, 6);
    QTest::newRow("decimals: by 6, digit sum 4 gives 8") << true << "3/5 2/9 0/9 2/3" << question(318, 6);
    QTest::newRow("decimals: by 6, digit sum 13 gives 2") << true << "3/5 5/9 6/9 0/3" << question(672, 6);
}

// Besides the question, the log must hold the same kinds of draw as the script, and overrun must
// stay false, so the draw function takes exactly the scripted draws.
void TestDivideLogic::draws() {
    QFETCH(bool, decimals);
    QFETCH(QString, script);
    QFETCH(DivisionQuestion, expected);
    test::ScriptedDraws draws(script);
    QCOMPARE(decimals ? drawDecimalDivision(draws) : drawWholeDivision(draws), expected);
    QCOMPARE(draws.log, test::drawKinds(script));
    QVERIFY(!draws.overrun);
}

// Tries every decimal script there is: 81 hundreds-and-tens pairs times 38 units choices (10 each
// for 2, 4 and 5, 3 for 6, 5 for 8), 3078 questions in all.
void TestDivideLogic::everyDecimalQuestionEndsWithinTwoPlaces() {
    for (int d = 0; d < 5; ++d)
        for (int h = 0; h < 9; ++h)
            for (int t = 0; t < 9; ++t)
                for (int u = 0; u < 10; ++u) {
                    // The units draw is a fresh one of 3 or 5 with 6 and 8, else the next of 10.
                    const int divisor = std::array{2, 4, 5, 6, 8}[std::size_t(d)];
                    // n is how many units choices the divisor has; larger u values have no draw to
                    // land on and are skipped.
                    const int n = divisor == 6 ? 3 : divisor == 8 ? 5 : 10;
                    if (u >= n) continue;
                    // Only a units draw of 10 takes the "n:" mark, matching the draws rows above.
                    test::ScriptedDraws draws(QStringLiteral("%1/5 %2/9 %3/9 %4%5/%6")
                                                  .arg(d).arg(h).arg(t).arg(n == 10 ? "n:" : "").arg(u).arg(n));
                    const DivisionQuestion q = drawDecimalDivision(draws);
                    QCOMPARE(q.divisor, divisor);
                    QVERIFY(q.tens >= 1 && q.hundreds >= 1);
                    // A hundredfold dividend that the divisor divides means the quotient ends
                    // within two decimal places: 314 × 100 = 31400 and 31400 / 8 = 3925, so 39.25.
                    QVERIFY2(q.dividend() * 100 % q.divisor == 0, qPrintable(QString::number(q.dividend())));
                    // For 6 a units digit of 0 is never drawn, even when the hundreds and tens
                    // alone already give a multiple of 3.
                    if (divisor == 6) QVERIFY(q.units != 0);
                }
}

// Each row's moves are the four set-out entries followed by the working given in the row.
void TestDivideLogic::walk_data() {
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<DivisionQuestion>("q");
    QTest::addColumn<QStringList>("moves");
    const auto row = [](const char* name, Finish f, int dividend, int divisor, const QStringList& moves) {
        const DivisionQuestion q = question(dividend, divisor);
        QTest::newRow(name) << f << q << setOut(q) + moves;
    };
    using F = Finish;
    // 4 ÷ 6 is 0 leaving 4, 47 ÷ 6 is 7 leaving 5, 52 ÷ 6 is 8 leaving 4: Text15 and Text16 take
    // the amounts left over and Text14 the remainder.
    row("472/6 remainder 4", F::Remainder, 472, 6,
        {"Text11=0", "Text15=4", "Text12=7", "Text16=5", "Text13=8", "Text14=4 finished"});
    row("125/9 remainder 8, one below the divisor", F::Remainder, 125, 9,
        {"Text11=0", "Text15=1", "Text12=1", "Text16=3", "Text13=3", "Text14=8 finished"});
    // Each digit divides exactly, so no left-over box and no remainder of 0 is asked.
    row("936/3 exact at every digit, no remainder of 0 asked", F::Remainder, 936, 3,
        {"Text11=3", "Text12=1", "Text13=2 finished"});
    row("155/5 tens exact, ends at the units", F::Remainder, 155, 5,
        {"Text11=0", "Text15=1", "Text12=3", "Text13=1 finished"});
    // 6 ÷ 3 leaves nothing, so Text15 is skipped; 2 ÷ 3 is 0 leaving 2 in Text16; then 24 ÷ 3 is
    // 8.
    row("624/3 quotient 208 with a zero tens digit", F::Remainder, 624, 3,
        {"Text11=2", "Text12=0", "Text16=2", "Text13=8 finished"});
    row("472/6 wrong entries at each kind of step", F::Remainder, 472, 6,
        {"Text11=1 wrong", "Text11=0", "Text15=3 wrong", "Text15=4", "Text12=7", "Text16=5", "Text13=8",
         "Text14=5 wrong", "Text14=4 finished"});
    // 5 ÷ 4 is 1 leaving 1, 14 ÷ 4 is 3 leaving 2, 27 ÷ 4 is 6 leaving 3, so 3 is the numerator
    // and 4 the denominator in text20.
    row("547/4 three over four", F::Fraction, 547, 4,
        {"Text11=1", "Text15=1", "Text12=3", "Text16=2", "Text13=6", "Text14=3", "text20=4 finished"});
    // 22 ÷ 4 leaves 2, and 2 over 4 is the only answer: the denominator 2 of the reduced fraction
    // is marked wrong.
    row("542/4 two over four, never reduced", F::Fraction, 542, 4,
        {"Text11=1", "Text15=1", "Text12=3", "Text16=2", "Text13=5", "Text14=1 wrong", "Text14=2",
         "text20=2 wrong", "text20=4 finished"});
    row("738/6 exact, no fraction asked", F::Fraction, 738, 6,
        {"Text11=1", "Text15=1", "Text12=2", "Text16=1", "Text13=3 finished"});
    row("547/4 denominator 0 and below not marked", F::Fraction, 547, 4,
        {"Text11=1", "Text15=1", "Text12=3", "Text16=2", "Text13=6", "Text14=3", "text20=0 not marked",
         "text20=-4 not marked", "text20=4 finished"});
    // 6 ÷ 4 is 1 carrying 2 into Text24, 20 ÷ 4 is 5 tenths exactly, and the hundredths box still
    // asks for 0.
    row("126/4 31.50 ends after one place", F::Decimals, 126, 4,
        {"Text11=0", "Text15=1", "Text12=3", "Text13=1", "Text24=2", "Text14=5", "text20=0 finished"});
    // 74 ÷ 8 is 9 carrying 2, 20 ÷ 8 is 2 carrying 4 into Text23, and 40 ÷ 8 is 5 hundredths.
    row("314/8 39.25 needs two places", F::Decimals, 314, 8,
        {"Text11=0", "Text15=3", "Text12=3", "Text16=7", "Text13=9", "Text24=2", "Text14=2", "Text23=4",
         "text20=5 finished"});
    // 248 ÷ 2 divides exactly at the units, so the walk ends there with no decimal steps.
    row("248/2 ends at the units", F::Decimals, 248, 2, {"Text11=1", "Text12=2", "Text13=4 finished"});
    // 23 ÷ 5 is 4 carrying 3, and 30 ÷ 5 is 6 exactly; the hundredths box still asks for 0, so 1
    // there is marked wrong.
    row("123/5 24.60, hundredths 0 after exact tenths", F::Decimals, 123, 5,
        {"Text11=0", "Text15=1", "Text12=2", "Text16=2", "Text13=4", "Text24=3", "Text14=6", "text20=1 wrong",
         "text20=0 finished"});
    // 21 ÷ 6 is 3 carrying 3, and 30 ÷ 6 is 5 exactly, so the hundredths take 0.
    row("321/6 53.5", F::Decimals, 321, 6,
        {"Text11=0", "Text15=3", "Text12=5", "Text16=2", "Text13=3", "Text24=3", "Text14=5", "text20=0 finished"});
    row("314/8 wrong carry and digits", F::Decimals, 314, 8,
        {"Text11=0", "Text15=3", "Text12=3", "Text16=7", "Text13=9", "Text24=3 wrong", "Text24=2", "Text14=3 wrong",
         "Text14=2", "Text23=2 wrong", "Text23=4", "text20=4 wrong", "text20=5 finished"});
    // Set-out moves only, with no setOut prefix: the row checks each set-out box on its own.
    QTest::newRow("set out: 56 for the divisor 5 is wrong")
        << F::Remainder << question(155, 5) << QStringList{"text2=56 wrong", "text2=5", "text1=2 wrong", "text1=1"};
    // The divisor is to be set out first: 6 typed in the hundreds' place is no entry of it; the
    // hundreds of the quotient want 0, so an Enter on 0 in the tens is no entry of them.
    QTest::newRow("472/6 a key in another box is typed and changes nothing")
        << F::Remainder << question(472, 6)
        << QStringList{"text1=6 typed", "Text5~5x typed", "text2=6", "text1=4", "text3=7", "Text5=2",
                       "Text12=0 typed", "Text13=99999 typed", "shows Text11 text1 text2 text3 Text5", "Text11=0",
                       "Text15=4", "Text12=7", "Text16=5", "Text13=8", "Text14=4 finished"};
    const DivisionQuestion q472 = question(472, 6);
    // After the finishing entry, further keys in any box are taken as typed only.
    QTest::newRow("472/6 a key after the end is typed and changes nothing")
        << F::Remainder << q472
        << setOut(q472) + QStringList{"Text11=0", "Text15=4", "Text12=7", "Text16=5", "Text13=8", "Text14=4 finished",
                                      "Text14=4 typed", "Text14~5x typed", "text2=6 typed", "shows"};
    QTest::newRow("314/8 decimals: a key after the end is typed and changes nothing")
        << F::Decimals << question(314, 8)
        << setOut(question(314, 8)) + QStringList{"Text11=0", "Text15=3", "Text12=3", "Text16=7", "Text13=9",
                                                  "Text24=2", "Text14=2", "Text23=4", "text20=5 finished",
                                                  "text20=5 typed", "shows"};
}

// A fresh question always begins at the divisor's set-out step, before any move is fed.
void TestDivideLogic::walk() {
    QFETCH(Finish, finish);
    QFETCH(DivisionQuestion, q);
    QFETCH(QStringList, moves);
    ShortDivision m(finish);
    m.ask(q);
    QCOMPARE(m.step(), DivStep::SetDivisor);
    work(m, moves);
}

// Each row feeds only right entries up to a step, then reads the view there: the box asked, the
// boxes shown, the prompt and the two flags.
void TestDivideLogic::stepView_data() {
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<DivisionQuestion>("q");
    QTest::addColumn<QStringList>("moves");  // the right entries that lead to the step
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("shown");  // besides the four set-out boxes, once they are filled
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<bool>("zeros");
    using F = Finish;
    const DivisionQuestion q472 = question(472, 6), q936 = question(936, 3), q547 = question(547, 4),
                           q126 = question(126, 4), q314 = question(314, 8);
    // Before any entry the divisor box is asked while the three digit boxes already stand shown.
    QTest::newRow("472/6 divisor set out first, blanks from the conversion")
        << F::Remainder << q472 << QStringList{} << "text2" << QStringList{"Text5", "text1", "text3"}
        << "Enter this sum :  4 7 2 divided by  6." << false << false;
    QTest::newRow("472/6 units digit set out")
        << F::Remainder << q472 << setOut(q472).mid(0, 3) << "Text5" << QStringList{"text1", "text2", "text3"}
        << "Enter this sum :  4 7 2 divided by  6." << false << false;
    QTest::newRow("472/6 hundreds") << F::Remainder << q472 << setOut(q472) << "Text11" << QStringList{}
                                    << "Enter the hundreds." << false << false;
    QTest::newRow("472/6 first left over") << F::Remainder << q472 << setOut(q472) + QStringList{"Text11=0"}
                                           << "Text15" << QStringList{"Text11"} << "Enter the number left over."
                                           << false << false;
    QTest::newRow("472/6 tens") << F::Remainder << q472 << setOut(q472) + QStringList{"Text11=0", "Text15=4"}
                                << "Text12" << QStringList{"Text11", "Text15"} << "Enter the tens." << false << false;
    // The remainder step is the first row where the finish mark is on.
    QTest::newRow("472/6 remainder, r shown")
        << F::Remainder << q472
        << setOut(q472) + QStringList{"Text11=0", "Text15=4", "Text12=7", "Text16=5", "Text13=8"} << "Text14"
        << QStringList{"Text11", "Text12", "Text13", "Text15", "Text16"} << "Enter the remainder." << true << false;
    QTest::newRow("936/3 units, no left-over box asked")
        << F::Remainder << q936 << setOut(q936) + QStringList{"Text11=3", "Text12=1"} << "Text13"
        << QStringList{"Text11", "Text12"} << "Enter the units." << false << false;
    const QStringList to547 = setOut(q547) + QStringList{"Text11=1", "Text15=1", "Text12=3", "Text16=2", "Text13=6"};
    QTest::newRow("547/4 numerator, empty denominator shown with the bar")
        << F::Fraction << q547 << to547 << "Text14"
        << QStringList{"Text11", "Text12", "Text13", "Text15", "Text16", "text20"} << "Enter the numerator." << true
        << false;
    QTest::newRow("547/4 denominator")
        << F::Fraction << q547 << to547 + QStringList{"Text14=3"} << "text20"
        << QStringList{"Text11", "Text12", "Text13", "Text14", "Text15", "Text16"} << "Enter the denominator."
        << true << false;
    const QStringList to126 = setOut(q126) + QStringList{"Text11=0", "Text15=1", "Text12=3", "Text13=1"};
    // In the decimals finish the zeros flag is on from the first step, while the mark stays off
    // until the carry.
    QTest::newRow("126/4 hundreds, zeros written, no point yet")
        << F::Decimals << q126 << setOut(q126) << "Text11" << QStringList{} << "Enter the hundreds." << false << true;
    QTest::newRow("126/4 first carry, tenths box empty and point shown")
        << F::Decimals << q126 << to126 << "Text24" << QStringList{"Text11", "Text12", "Text13", "Text14", "Text15"}
        << "Enter the number to carry." << true << true;
    QTest::newRow("126/4 tenths") << F::Decimals << q126 << to126 + QStringList{"Text24=2"} << "Text14"
                                  << QStringList{"Text11", "Text12", "Text13", "Text15", "Text24"}
                                  << "Enter the tenths." << true << true;
    QTest::newRow("126/4 hundredths after exact tenths, no second carry")
        << F::Decimals << q126 << to126 + QStringList{"Text24=2", "Text14=5"} << "text20"
        << QStringList{"Text11", "Text12", "Text13", "Text14", "Text15", "Text24"} << "Enter the hundredths." << true
        << true;
    const QStringList to314 =
        setOut(q314) + QStringList{"Text11=0", "Text15=3", "Text12=3", "Text16=7", "Text13=9", "Text24=2", "Text14=2"};
    // 314 ÷ 8 needs a second carry, which gives Text23 its place; 126 ÷ 4 needs none.
    QTest::newRow("314/8 second carry")
        << F::Decimals << q314 << to314 << "Text23"
        << QStringList{"Text11", "Text12", "Text13", "Text14", "Text15", "Text16", "Text24"}
        << "Enter the number to carry." << true << true;
    QTest::newRow("314/8 hundredths with both carries")
        << F::Decimals << q314 << to314 + QStringList{"Text23=4"} << "text20"
        << QStringList{"Text11", "Text12", "Text13", "Text14", "Text15", "Text16", "Text23", "Text24"}
        << "Enter the hundredths." << true << true;
}

void TestDivideLogic::stepView() {
    QFETCH(Finish, finish);
    QFETCH(DivisionQuestion, q);
    QFETCH(QStringList, moves);
    QFETCH(QString, active);
    QFETCH(QStringList, shown);
    QFETCH(QString, prompt);
    QFETCH(bool, mark);
    QFETCH(bool, zeros);
    ShortDivision m(finish);
    m.ask(q);
    work(m, moves);
    const DivisionView view = m.view();
    const StepView& v = view;
    QCOMPARE(QString::fromUtf8(v.active.name), active);
    // For steps the enum places below SetDivisor the four set-out boxes are expected too; rows at
    // set-out steps list those boxes themselves.
    if (m.step() < DivStep::SetDivisor) shown << "text2" << "text1" << "text3" << "Text5";
    shown.sort();
    QCOMPARE(sorted(v.shown), shown);
    QCOMPARE(v.prompt, prompt);
    QCOMPARE(view.finishMark, mark);
    QCOMPARE(view.zeros, zeros);
}

// A second ask must reset what the previous question left, so 126 ÷ 4, which needs no second carry
// and no second left-over, shows neither Text23 nor Text16.
void TestDivideLogic::secondCarryBoxBelongsToOneQuestion() {
    ShortDivision m(Finish::Decimals);
    m.ask(question(314, 8));
    work(m, setOut(question(314, 8)) + QStringList{"Text11=0", "Text15=3", "Text12=3", "Text16=7", "Text13=9",
                                                   "Text24=2", "Text14=2", "Text23=4", "text20=5 finished"});
    m.ask(question(126, 4));
    // The carry of 4 from 314 ÷ 8 must not survive the new ask.
    QCOMPARE(m.entries().carry2, std::int16_t(0));
    work(m, setOut(question(126, 4)) + QStringList{"Text11=0", "Text15=1", "Text12=3", "Text13=1", "Text24=2", "Text14=5"});
    QVERIFY(!sorted(m.view().shown).contains("Text23"));
    QVERIFY(!sorted(m.view().shown).contains("Text16"));
}

// Every row enters text in Text11, whose right answer for 472 ÷ 6 is 0, and reads back the stored
// hundreds and the count of tries.
void TestDivideLogic::entries_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("stored");  // qhundreds after the Enter
    QTest::addColumn<int>("attempts");
    QTest::newRow("empty box: nothing counted") << "" << "cleared" << 0 << 0;
    QTest::newRow("0 marked") << "0" << "right" << 0 << 0;
    QTest::newRow("00 cleared unmarked") << "00" << "cleared" << 0 << 0;
    QTest::newRow("007 cleared unmarked") << "007" << "cleared" << 0 << 0;
    // Leading zeros, a blank or a letter make an entry cleared: nothing is stored and no try is
    // counted.
    QTest::newRow("blank before cleared") << " 1" << "cleared" << 0 << 0;
    QTest::newRow("5x cleared") << "5x" << "cleared" << 0 << 0;
    QTest::newRow("2.5 stored as 2, wrong") << "2.5" << "wrong" << 2 << 1;
    QTest::newRow("0.5 stored as 0, right") << "0.5" << "right" << 0 << 0;
    // Halves are rounded to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
    QTest::newRow("3.5 stored as 4, the even one") << "3.5" << "wrong" << 4 << 1;
    QTest::newRow("-3 stored and wrong") << "-3" << "wrong" << -3 << 1;
    // The accepted range is that of a signed 16-bit value, -32768 to 32767; beyond it, or with too
    // many digits, the entry is cleared with no try counted.
    QTest::newRow("32767 fits, wrong") << "32767" << "wrong" << 32767 << 1;
    QTest::newRow("32768 too large: cleared, no try") << "32768" << "cleared" << 0 << 0;
    QTest::newRow("long run of digits: cleared, no try") << "99999999999999999999" << "cleared" << 0 << 0;
    QTest::newRow("-40000 too small: cleared, no try") << "-40000" << "cleared" << 0 << 0;
}

void TestDivideLogic::entries() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(int, stored);
    QFETCH(int, attempts);
    ShortDivision m(Finish::Remainder);
    const DivisionQuestion q = question(472, 6);
    m.ask(q);
    work(m, setOut(q));
    // The last argument says whether the key is Enter; only then is the entry judged and counted.
    const KeyResult r = m.key("Text11", text, true);
    QCOMPARE(QString::fromLatin1(resultName(r)), result);
    QCOMPARE(int(m.entries().qhundreds), stored);
    QCOMPARE(m.attempts(), attempts);
    // Any key but Enter judges the text the same way and never marks.
    const KeyResult typed = m.key("Text11", text, false);
    QCOMPARE(typed, r == KeyResult::Cleared ? KeyResult::Cleared : KeyResult::Typed);
}

// takeMoreCare is expected only after four wrong tries on the same box with no right entry between
// them.
void TestDivideLogic::attemptLimit_data() {
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<bool>("takeMoreCare");
    QTest::newRow("four wrong set-out entries") << Finish::Remainder
                                                << QStringList{"text2=1 wrong", "text2=2 wrong", "text2=3 wrong", "text2=4 wrong"}
                                                << true;
    QTest::newRow("three wrong then right: the count starts again")
        << Finish::Remainder << QStringList{"text2=1 wrong", "text2=2 wrong", "text2=3 wrong", "text2=6", "text1=1 wrong",
                                           "text1=2 wrong", "text1=3 wrong"}
        << false;
    // Cleared entries neither count as tries nor reset the run of wrong ones: three wrong tries
    // here stay below the limit.
    QTest::newRow("cleared entries count no try")
        << Finish::Remainder << QStringList{"text2=1 wrong", "text2=00 cleared", "text2=2 wrong", "text2= cleared",
                                           "text2=99999 wrong"}
        << false;
    QTest::newRow("four wrong remainders")
        << Finish::Remainder << QStringList{"text2=6", "text1=4", "text3=7", "Text5=2", "Text11=0", "Text15=4", "Text12=7",
                                           "Text16=5", "Text13=8", "Text14=1 wrong", "Text14=2 wrong", "Text14=3 wrong",
                                           "Text14=5 wrong"}
        << true;
    // Denominators that are not marked still count toward the four tries.
    QTest::newRow("denominators not marked count as tries")
        << Finish::Fraction << QStringList{"text2=6", "text1=4", "text3=7", "Text5=2", "Text11=0", "Text15=4", "Text12=7",
                                          "Text16=5", "Text13=8", "Text14=4", "text20=0 not marked", "text20=3 wrong",
                                          "text20=-6 not marked", "text20=12 wrong"}
        << true;
    QTest::newRow("four wrong hundredths")
        << Finish::Decimals << QStringList{"text2=6", "text1=4", "text3=7", "Text5=2", "Text11=0", "Text15=4", "Text12=7",
                                          "Text16=5", "Text13=8", "Text24=4", "Text14=6", "Text23=4", "text20=1 wrong",
                                          "text20=2 wrong", "text20=3 wrong", "text20=4 wrong"}
        << true;
}

// Each move is fed on its own so the limit can be checked before every one.
void TestDivideLogic::attemptLimit() {
    QFETCH(Finish, finish);
    QFETCH(QStringList, moves);
    QFETCH(bool, takeMoreCare);
    ShortDivision m(finish);
    m.ask(question(472, 6));
    for (int i = 0; i < moves.size(); ++i) {
        // Only the last Enter may reach the limit.
        QVERIFY(!m.takeMoreCare());
        work(m, {moves[i]});
    }
    QCOMPARE(m.takeMoreCare(), takeMoreCare);
    // A new question clears the limit and restarts at the divisor step.
    m.ask(question(472, 6));
    QVERIFY(!m.takeMoreCare());
    QCOMPARE(m.step(), DivStep::SetDivisor);
}

// Tries every denominator from 1 to 32767 on every proper fraction: only the divisor itself may
// finish.
void TestDivideLogic::onlyTheDivisorIsTheDenominator() {
    for (int d = 2; d <= 9; ++d)
        for (int n = 1; n < d; ++n) {
            // d0n: the hundreds and tens divide exactly, the units leave n.
            const DivisionQuestion q = question(100 * d + n, d);
            ShortDivision m(Finish::Fraction);
            m.ask(q);
            work(m, setOut(q) + QStringList{"Text11=1", "Text12=0", QStringLiteral("Text13=0"),
                                             QStringLiteral("Text14=%1").arg(n)});
            for (int den = 1; den <= 32767; ++den) {
                // Each denominator is tried on a copy, so the wrong tries before it neither move
                // the state nor add up toward the attempt limit.
                ShortDivision at = m;
                const bool right = at.key("text20", QString::number(den), true) == KeyResult::Finished;
                if (right != (den == d)) QFAIL(qPrintable(QStringLiteral("%1 over %2 for divisor %3").arg(n).arg(den).arg(d)));
            }
        }
}

// No QApplication is created, since the machine tests use no widgets.
QTEST_APPLESS_MAIN(TestDivideLogic)
#include "tst_dividelogic.moc"
