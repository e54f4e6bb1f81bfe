/*
 * Works each division screen through whole questions by scripted entries: each test starts a form
 * on a fixed question, enters the set-out first and then the steps through the test helpers, and
 * checks what the boxes show, their colours and focus, the clock in seconds and any message box.
 * The scripted platform is shared state: it answers and records the message boxes and beeps, and
 * the next question's numbers must be scripted on it before the entry or click that draws one. The
 * helpers setOut and markOf turn a question and a form name into the entries and the finish mark
 * that every test uses.
 */
#include "divide/divisionframe.h"
#include "divisiontest.h"

using namespace quillory;
using namespace quillory::ui;

namespace {

// The quotient digits, the finish boxes and the small carry boxes; a form that lacks one of them
// is skipped through f.find wherever this list is walked.
const QStringList quotientRow = {"Text11", "Text12", "Text13", "Text14", "text20", "Text15", "Text16", "Text24", "Text23"};
// The boxes of the set-out and of the dividing steps, before any finish.
const QStringList setOutAndDividing = {"text2", "text1", "text3", "Text5", "Text11", "Text15", "Text12", "Text16", "Text13"};
// The message expected once the fourth try at one box goes wrong.
const QString takeMoreCare = QStringLiteral("Take more care. Continue with a new question");

// Builds the set-out entries from a three-digit dividend, one digit per box: 472 and 6 give
// text2=6, text1=4, text3=7 and Text5=2.
QStringList setOut(int dividend, int divisor) {
    return {QStringLiteral("text2=%1").arg(divisor), QStringLiteral("text1=%1").arg(dividend / 100),
            QStringLiteral("text3=%1").arg(dividend / 10 % 10), QStringLiteral("Text5=%1").arg(dividend % 10)};
}

// Any name that is neither the remainder form nor the fraction form is taken as the decimals form,
// whose mark is point1.
const char* markOf(const QString& form) {
    return form == u"div1into3withremsum" ? "rtext" : form == u"div1into3frac" ? "Line2" : "point1";
}

}  // namespace

// Questions set through the draws and worked through the real boxes of each
// division screen: the set-out, the digits with what is left over, each
// finish, wrong entries, the tries limit and the clearing of entries.
class TestDivisionWalk : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void walk_data();
    void walk();
    void setOutPromptBeforeTheFirstEntry();
    void triesLimitAbandonsTheQuestion_data();
    void triesLimitAbandonsTheQuestion();
    void tooLargeEntryIsClearedUnmarked_data();
    void tooLargeEntryIsClearedUnmarked();
    void promptLineStaysDisabledAfterARemainderQuestion();

private:
    // Returns the frame already showing the given question, ready for its set-out.
    DivisionFrame& start(const QString& name, int dividend, int divisor) {
        return test::startOn(test::divisionForm(name), dividend, divisor);
    }
};

void TestDivisionWalk::walk_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    // Each move is box=value, optionally followed by what the entry should do: wrong, not marked
    // or finished.
    QTest::addColumn<QStringList>("moves");  // after the set-out
    QTest::addColumn<QString>("reads");      // the quotient row and the small boxes at the end, as shown
    const char* rem = test::remainderForm.name;
    const char* frac = test::fractionForm.name;
    const char* dec = test::decimalsForm.name;
    // 4/6 is 0 carrying 4 into Text15, 47/6 is 7 carrying 5 into Text16, 52/6 is 8 leaving 4, so
    // the remainder box Text14 takes 4 and 5 is wrong.
    QTest::newRow("472/6 remainder 4") << rem << 472 << 6
        << QStringList{"Text11=0", "Text15=4", "Text12=7", "Text16=5", "Text13=8", "Text14=5 wrong", "Text14=4 finished"}
        << "Text11=0 Text12=7 Text13=8 Text14=4 Text15=4 Text16=5 mark";
    QTest::newRow("125/9 remainder 8, one below the divisor") << rem << 125 << 9
        << QStringList{"Text11=0", "Text15=1", "Text12=1", "Text16=3", "Text13=3", "Text14=8 finished"}
        << "Text11=0 Text12=1 Text13=3 Text14=8 Text15=1 Text16=3 mark";
    QTest::newRow("936/3 remainder 0 is never asked") << rem << 936 << 3
        << QStringList{"Text11=3", "Text12=1", "Text13=2 finished"} << "Text11=3 Text12=1 Text13=2";
    // 6/3 is 2 with nothing carried, so Text15 is never asked; 2/3 is 0 carrying 2, then 24/3 is
    // 8.
    QTest::newRow("624/3 quotient 208 with a zero digit") << rem << 624 << 3
        << QStringList{"Text11=1 wrong", "Text11=2", "Text12=0", "Text16=2", "Text13=8 finished"}
        << "Text11=2 Text12=0 Text13=8 Text16=2";
    // 5/4 is 1 r1, 14/4 is 3 r2, 27/4 is 6 r3, so the fraction is 3 in Text14 over the divisor 4
    // in text20.
    QTest::newRow("547/4 fraction three over four") << frac << 547 << 4
        << QStringList{"Text11=1", "Text15=1", "Text12=3", "Text16=2", "Text13=6", "Text14=3", "text20=4 finished"}
        << "Text11=1 Text12=3 Text13=6 Text14=3 text20=4 Text15=1 Text16=2 mark";
    // 22/4 is 5 r2; the denominator must be the divisor 4, so 2 for the reduced half is wrong,
    // while 0 is neither marked nor counted.
    QTest::newRow("542/4 two over four, never reduced") << frac << 542 << 4
        << QStringList{"Text11=1", "Text15=1", "Text12=3", "Text16=2", "Text13=5", "Text14=1 wrong", "Text14=2",
                       "text20=2 wrong", "text20=0 not marked", "text20=4 finished"}
        << "Text11=1 Text12=3 Text13=5 Text14=2 text20=4 Text15=1 Text16=2 mark";
    QTest::newRow("738/6 fraction 0 is never asked") << frac << 738 << 6
        << QStringList{"Text11=1", "Text15=1", "Text12=2", "Text16=1", "Text13=3 finished"}
        << "Text11=1 Text12=2 Text13=3 Text15=1 Text16=1";
    // 1/4 is 0 r1, 12/4 is 3 r0, 6/4 is 1 r2 into Text24, 20/4 is 5 in tenths, and hundredths
    // text20 is 0.
    QTest::newRow("126/4 decimals end after one place: 31.50") << dec << 126 << 4
        << QStringList{"Text11=0", "Text15=1", "Text12=3", "Text13=1", "Text24=2", "Text14=5", "text20=1 wrong",
                       "text20=0 finished"}
        << "Text11=0 Text12=3 Text13=1 Text14=5 text20=0 Text15=1 Text24=2 mark";
    // 74/8 is 9 r2 into Text24, 20/8 is 2 r4 into Text23, 40/8 is 5 in hundredths.
    QTest::newRow("314/8 decimals need two places: 39.25") << dec << 314 << 8
        << QStringList{"Text11=0", "Text15=3", "Text12=3", "Text16=7", "Text13=9", "Text24=3 wrong", "Text24=2",
                       "Text14=2", "Text23=4", "text20=5 finished"}
        << "Text11=0 Text12=3 Text13=9 Text14=2 text20=5 Text15=3 Text16=7 Text24=2 Text23=4 mark";
    QTest::newRow("248/2 decimals end at the units, no point") << dec << 248 << 2
        << QStringList{"Text11=1", "Text12=2", "Text13=4 finished"} << "Text11=1 Text12=2 Text13=4";
}

void TestDivisionWalk::walk() {
    QFETCH(QString, form);
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(QStringList, moves);
    QFETCH(QString, reads);
    DivisionFrame& f = start(form, dividend, divisor);
    test::ScreenWalk w = test::divisionWalk(f, dividend, divisor);
    // On the decimals form Text22 and Text21 must hold 0 once the first digit is asked; the other
    // forms have no such boxes.
    const QString zeros = test::isDecimals(form) ? QStringLiteral("0") : QString();
    // Runs before each entry is typed, with the name of the box about to take it.
    w.beforeKey = [&](const QString& box) {
        // The set-out boxes stay on screen throughout; the finish's mark shows at its steps only.
        for (const char* b : {"text2", "text1", "text3", "Text5"}) QVERIFY(f.c(b).visible());
        if (box == u"Text11" && test::isDecimals(form)) {
            QCOMPARE(f.c("Text22").text(), zeros);
            QCOMPARE(f.c("Text21").text(), zeros);
        }
        QCOMPARE(f.c(markOf(form)).visible(), !setOutAndDividing.contains(box));
    };
    // The set-out always goes first, so the moves start at the first digit step.
    test::walkScreen(f, platform(), w, setOut(dividend, divisor) + moves);

    // The finished question reads on screen as the pupil wrote it.
    const QStringList shown = reads.split(u' ', Qt::SkipEmptyParts);
    // The reads column lists each box that must be showing, with its text, plus the word mark when
    // the finish mark stays up.
    QCOMPARE(f.c(markOf(form)).visible(), shown.contains(QStringLiteral("mark")));
    for (const QString& box : quotientRow) {
        if (!f.find(box)) continue;
        const auto it = std::find_if(shown.begin(), shown.end(), [&](const QString& s) { return s.section(u'=', 0, 0) == box; });
        // A box left out of reads must be hidden, and a box listed must be visible with exactly
        // its listed text.
        QVERIFY2(f.c(box).visible() == (it != shown.end()), qPrintable(box));
        if (it != shown.end()) QCOMPARE(f.c(box).text(), it->section(u'=', 1));
    }
    if (test::isDecimals(form)) QCOMPARE(f.c("Text21").text(), zeros);
}

void TestDivisionWalk::setOutPromptBeforeTheFirstEntry() {
    for (const test::DivisionForm& which : {test::remainderForm, test::fractionForm}) {
        Form& f = test::startOn(which, 472, 6);
        // The prompt spaces out the dividend's digits.
        QCOMPARE(f.c("text17").caption(), QStringLiteral("Enter this sum :  4 7 2 divided by  6."));
        QVERIFY(f.c("text2").enabled() && f.c("text2").hasFocus());
        QCOMPARE(f.c("text2").backColour(), litColour);
        for (const char* box : {"Text11", "Text12", "Text13", "Text14", "Text15", "Text16"}) QVERIFY(!f.c(box).visible());
        // A set-out entry must be the digit's own text: 56 for the divisor 6 is wrong.
        test::work(f, {"text2=56 wrong", "text2=6"}, platform());
        QVERIFY(f.c("text1").hasFocus());
        QCOMPARE(f.c("text2").backColour(), lightPink);
    }
    Form& d = test::startOn(test::decimalsForm, 126, 4);
    QCOMPARE(d.c("text17").caption(), QStringLiteral("Enter this sum :  1 2 6 divided by  4."));
    QVERIFY(d.c("point2").visible() && d.c("Text22").visible() && d.c("Text21").visible());
    // Text22 starts empty; it holds 0 only once the digits are reached.
    QCOMPARE(d.c("Text22").text(), QString());
}

void TestDivisionWalk::triesLimitAbandonsTheQuestion_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    // Four tries are given; a 0 in the denominator box text20 on the fraction form counts as
    // unmarked.
    QTest::addColumn<QStringList>("moves");  // after the set-out, up to the step whose box gets four tries
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("tries");
    QTest::newRow("remainder: four wrong divisors") << test::remainderForm.name << 472 << 6 << QStringList{} << "text2"
                                                   << QStringList{"1", "2", "3", "4"};
    QTest::newRow("remainder: four wrong remainders")
        << test::remainderForm.name << 472 << 6 << QStringList{"Text11=0", "Text15=4", "Text12=7", "Text16=5", "Text13=8"}
        << "Text14" << QStringList{"1", "2", "3", "5"};
    // 472/6 leaves 4, so the denominator must be 6: 3 and 12 are wrong, and the two zeros are not
    // marked.
    QTest::newRow("fraction: denominators wrong or not marked")
        << test::fractionForm.name << 472 << 6
        << QStringList{"Text11=0", "Text15=4", "Text12=7", "Text16=5", "Text13=8", "Text14=4"} << "text20"
        << QStringList{"3", "0", "12", "0"};
    QTest::newRow("decimals: four wrong hundredths")
        << test::decimalsForm.name << 314 << 8
        << QStringList{"Text11=0", "Text15=3", "Text12=3", "Text16=7", "Text13=9", "Text24=2", "Text14=2", "Text23=4"}
        << "text20" << QStringList{"1", "2", "3", "7"};
}

void TestDivisionWalk::triesLimitAbandonsTheQuestion() {
    QFETCH(QString, form);
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(QStringList, moves);
    QFETCH(QString, box);
    QFETCH(QStringList, tries);
    Form& f = start(form, dividend, divisor);
    // Five ticks put the clock at a known start before any entry.
    for (int tick = 0; tick < 5; ++tick) f.c("Timer1").fireTimer();
    if (box != u"text2") test::work(f, setOut(dividend, divisor) + moves, platform());
    const int before = test::seconds(f);
    int penalties = 0;
    for (int i = 0; i < 3; ++i) {
        // A try is marked wrong, costing 2 seconds, unless it is zero or below in text20 on a
        // non-decimals form. In the fraction row 3, 0, 12 give 2 + 0 + 2.
        const bool marked = tries[i].toInt() > 0 || box != u"text20" || test::isDecimals(form);
        test::work(f, {box + u'=' + tries[i] + (marked ? QStringLiteral(" wrong") : QStringLiteral(" not marked"))}, platform());
        penalties += marked ? 2 : 0;
    }
    // The first three tries bring up no message.
    QVERIFY(platform().shown.isEmpty());

    // The fourth: the box is emptied, the time charged and the step shown again; then the message,
    // under which the clock keeps running; then a new question at the set-out.
    const bool marked = tries[3].toInt() > 0 || box != u"text20" || test::isDecimals(form);
    penalties += marked ? 2 : 0;
    platform().answerOk(takeMoreCare);
    int underMessage = 0;
    // Checked while the message is up: the penalties already charged, the box state, and that two
    // ticks under the message still add 2 seconds.
    platform().whileShown = [&](const test::ScriptedPlatform::Box& shown) {
        QCOMPARE(shown.title, ui::applicationTitle);
        QCOMPARE(shown.buttons, Buttons::OK);
        QCOMPARE(test::seconds(f), before + penalties);
        QCOMPARE(f.c(box).text(), marked ? QString() : tries[3]);
        QVERIFY(f.c(box).enabled());
        f.c("Timer1").fireTimer();
        f.c("Timer1").fireTimer();
        underMessage = test::seconds(f) - before - penalties;
    };
    // The next question, 258/4, must be scripted before the fourth entry draws it.
    test::scriptDivision(platform(), form, 258, 4);
    test::enterAt(f, box, tries[3]);
    platform().whileShown = nullptr;
    QVERIFY(platform().scriptUsed());
    QCOMPARE(underMessage, 2);
    QCOMPARE(test::seconds(f), before + penalties + 2);
    // An abandoned question scores nothing.
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
    QVERIFY(f.c("text2").enabled() && f.c("text2").hasFocus());
    QCOMPARE(f.c("text17").caption(), QStringLiteral("Enter this sum :  2 5 8 divided by  4."));
    // Every box of the abandoned question is hidden, empty and back to light pink, the last one included.
    for (const QString& b : quotientRow)
        if (f.find(b)) {
            QVERIFY2(!f.c(b).visible() && f.c(b).text().isEmpty(), qPrintable(b));
            QCOMPARE(f.c(b).backColour(), lightPink);
        }
    QVERIFY(!f.c(markOf(form)).visible());
    QVERIFY(!f.c("Command10").visible());
}

void TestDivisionWalk::tooLargeEntryIsClearedUnmarked_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("moves");
    QTest::newRow("remainder form, hundreds") << test::remainderForm.name << "Text11" << QStringList{};
    QTest::newRow("fraction form, denominator") << test::fractionForm.name << "text20"
        << QStringList{"Text11=0", "Text15=4", "Text12=7", "Text16=5", "Text13=8", "Text14=4"};
    QTest::newRow("decimals form, carry") << test::decimalsForm.name << "Text24"
        << QStringList{"Text11=0", "Text15=3", "Text12=3", "Text16=7", "Text13=9"};
}

void TestDivisionWalk::tooLargeEntryIsClearedUnmarked() {
    QFETCH(QString, form);
    QFETCH(QString, box);
    QFETCH(QStringList, moves);
    // Picks the question whose moves the data row gives for that form.
    const int dividend = test::isDecimals(form) ? 314 : 472, divisor = test::isDecimals(form) ? 8 : 6;
    Form& f = start(form, dividend, divisor);
    test::work(f, setOut(dividend, divisor) + moves, platform());
    // Beeps so far, so the oversized entries can be shown to add none.
    const int beeps = platform().beeps;
    // Three wrong tries, then numbers too large for the entry: never marked, never a try.
    test::work(f, {box + "=32766 wrong", box + "=32767 wrong", box + "=9 wrong"}, platform());
    // 65536 would read as 0 if it were wrapped to 16 bits.
    for (const char* text : {"32768", "65536", "99999", ""}) {
        if (*text) test::enterAt(f, box, text);
        else {  // a long run of digits pasted in
            f.c(box).setText(QStringLiteral("123456789012345678901234567890"));
            QTest::keyClick(f.c(box).widget(), Qt::Key_Return);
        }
        QCOMPARE(f.c(box).text(), QString());
        // The three wrong tries charged 2 seconds each, 6 in all; an entry too large adds nothing.
        QCOMPARE(test::seconds(f), 6);
    }
    // Typing on after a number too large starts the box afresh.
    QTest::keyClicks(f.c(box).widget(), QStringLiteral("400005"));
    // Once 40000 goes past 32767 the next key, 5, replaces the box's text.
    QCOMPARE(f.c(box).text(), QStringLiteral("5"));
    QVERIFY(platform().shown.isEmpty());
    QCOMPARE(platform().beeps, beeps);
    QVERIFY(f.c(box).enabled() && f.c(box).hasFocus());
}

void TestDivisionWalk::promptLineStaysDisabledAfterARemainderQuestion() {
    Form& f = test::startOn(test::remainderForm, 936, 3);
    QVERIFY(f.c("text17").enabled());
    test::work(f, setOut(936, 3) + QStringList{"Text11=3", "Text12=1", "Text13=2"}, platform());
    // Finishing 936/3 on the remainder form disables the prompt line.
    QVERIFY(!f.c("text17").enabled());
    // The next question is scripted before Command10 draws it, and the prompt stays disabled with
    // the new caption.
    test::scriptDivision(platform(), f.name(), 472, 6);
    test::click(f.c("Command10"));
    QVERIFY(!f.c("text17").enabled());
    QCOMPARE(f.c("text17").caption(), QStringLiteral("Enter this sum :  4 7 2 divided by  6."));
    // Opened again from the menu, the screen is built afresh.
    test::click(f.c("Command22"));
    Form& again = test::openFromMenu(test::remainderForm);
    QVERIFY(again.c("text17").enabled());
    // The other two forms leave it enabled.
    Form& frac = test::startOn(test::fractionForm, 936, 3);
    test::work(frac, setOut(936, 3) + QStringList{"Text11=3", "Text12=1", "Text13=2"}, platform());
    // On the fraction form the same finished question leaves the prompt enabled.
    QVERIFY(frac.c("text17").enabled());
}

QTEST_MAIN(TestDivisionWalk)
#include "tst_divisionwalk.moc"
