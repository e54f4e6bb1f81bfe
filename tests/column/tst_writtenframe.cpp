/*
 * Checks behaviour shared by the written-method forms ADD333, ADD333b, sub33 and sub33b through
 * their real controls. startAddition shows ADD333, clicks Command11 and asks a fixed sum, and the
 * key-filter rows then type into its units box and read back the text, step, time, beeps and
 * score. The clock test scripts each question before the click that draws it and fires Timer1 by
 * hand to count seconds. The activation rows write the best-time cell in Module1 before Show. The
 * last test runs a full five-question go from a menu button and ends with the best time stored and
 * the menu active again.
 */
#include "column/ADD333.h"
#include "columntest.h"
#include "common/praise.h"

using namespace quillory;
using namespace quillory::ui;

// CellValue is used as a test data column below, which QTest accepts only for a registered
// metatype.
Q_DECLARE_METATYPE(quillory::CellValue)

namespace {
// Any name other than bestadd333 yields bestsub33; returning a reference lets a row write the
// stored best time directly.
CellValue& bestCell(const QString& name) {
    return name == u"bestadd333" ? Module1.bestadd333 : Module1.bestsub33;
}
}  // namespace

// The frame every written method shares: the key filter through the real
// boxes, the clock, activation and a go from the menu button (the end of a go
// and Exit mid-go are tests/frames/tst_endofgo).
class TestWrittenFrame : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:

    void keyFilterRunsBeforeEveryKey_data();
    void keyFilterRunsBeforeEveryKey();
    void clockRunsFromStartAndThroughAFinishedQuestion();
    void activationShowsTheSharedBestTime_data();
    void activationShowsTheSharedBestTime();
    void aGoFromTheMenuButtonBackToTheMenu_data();
    void aGoFromTheMenuButtonBackToTheMenu();

private:
    // ADD333 shown and started on first + second + third.
    ADD333& startAddition(int first, int second, int third) {
        // Command11 starts the go before ask sets the numbers, so the question on screen is the
        // one given here.
        ADD333& f = form<ADD333>();
        f.Show();
        test::click(f.c("Command11"));
        f.ask(ThreeNumbers::of(first, second, third));
        return f;
    }
    // Works the question on the screen with its right answers, 100+100+100 style (no carries).
    void answerPlainQuestion(ADD333& f, int hundreds) {
        // Units and tens are both entered as 0, so this fits only numbers whose units and tens
        // digits are all zero, leaving the hundreds sum to the caller.
        test::enter(f.c("Text11"), QStringLiteral("0"));
        test::enter(f.c("Text12"), QStringLiteral("0"));
        test::enter(f.c("Text13"), QString::number(hundreds));
    }
};

// pasted is set straight into the box with setText, while keys go through the filter; step 1 means
// the units entry was not accepted and 3 that it was; time 2 marks a wrong entry.
void TestWrittenFrame::keyFilterRunsBeforeEveryKey_data() {
    QTest::addColumn<QString>("pasted");  // the box's text before the keys
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("time");
    // 101 + 101 + 100: the units digit is 2.
    QTest::newRow("5x stands until the next key") << "" << "5x" << false << "5x" << 1 << "0";
    QTest::newRow("5x then a key: cleared, the key typed") << "" << "5x3" << false << "3" << 1 << "0";
    QTest::newRow("5x then Enter: cleared unmarked") << "" << "5x" << true << "" << 1 << "0";
    QTest::newRow("00 cleared at Enter") << "00" << "" << true << "" << 1 << "0";
    QTest::newRow("007 cleared at the next key") << "007" << "1" << false << "1" << 1 << "0";
    QTest::newRow("blank before 5 cleared") << " 5" << "" << true << "" << 1 << "0";
    QTest::newRow("blank after 5 cleared") << "5 " << "" << true << "" << 1 << "0";
    QTest::newRow("Enter on an empty box does nothing") << "" << "" << true << "" << 1 << "0";
    // 0 is a proper number but not the due 2, so it is judged wrong.
    QTest::newRow("0 with Enter is marked") << "" << "0" << true << "" << 1 << "2";
    QTest::newRow("-3 with Enter is marked wrong") << "-3" << "" << true << "" << 1 << "2";
    // Typed key by key, the lone - is cleared before the 3 arrives, leaving 3, which is wrong.
    QTest::newRow("typed -3: the lone sign is cleared before the 3") << "" << "-3" << true << "" << 1 << "2";
    // Per these rows a fraction is rounded before it is judged, halves going to the even
    // neighbour: 2.5 and 1.5 both give the right 2, and 2.51 gives 3.
    QTest::newRow("2.5 taken as 2") << "2.5" << "" << true << "2.5" << 3 << "0";
    QTest::newRow("1.5 taken as 2") << "1.5" << "" << true << "1.5" << 3 << "0";
    QTest::newRow("2.51 taken as 3") << "2.51" << "" << true << "" << 1 << "2";
    QTest::newRow("2 typed is right") << "" << "2" << true << "2" << 3 << "0";
    // Too large for an entry: a wrong entry, never a crash or a wrapped number.
    QTest::newRow("40000 is a wrong entry") << "40000" << "" << true << "" << 1 << "2";
    // 65538 - 65536 = 2, so a 16-bit wrap would turn it into the right units digit.
    QTest::newRow("65538 is not wrapped to 2") << "65538" << "" << true << "" << 1 << "2";
}

void TestWrittenFrame::keyFilterRunsBeforeEveryKey() {
    QFETCH(QString, pasted);
    QFETCH(QString, keys);
    QFETCH(bool, enter);
    QFETCH(QString, after);
    QFETCH(int, step);
    QFETCH(QString, time);
    // 101 + 101 + 100 makes the units 1+1+0 = 2.
    ADD333& f = startAddition(101, 101, 100);
    Control& box = f.c("Text11");
    box.setText(pasted);
    test::typeInto(box, keys);
    if (enter) test::pressEnter(box);
    QCOMPARE(box.text(), after);
    QCOMPARE(f.machine().step(), step);
    QCOMPARE(f.c("time").caption(), time);
    // Only an accepted entry beeps, and only the accepted rows reach step 3.
    QCOMPARE(platform().beeps, step == 1 ? 0 : 1);
    // No row finishes the question, so the score stays 0.
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
    // A rejected or untouched entry leaves the units box open and focused for another try.
    if (step == 1) QVERIFY(box.enabled() && box.hasFocus());
}

void TestWrittenFrame::clockRunsFromStartAndThroughAFinishedQuestion() {
    ADD333& f = form<ADD333>();
    f.Show();
    QCOMPARE(f.c("time").caption(), QString());
    // Before Command11 a tick must not start the count or write the caption.
    f.c("Timer1").fireTimer();  // not started: no tick
    QCOMPARE(f.c("time").caption(), QString());
    QVERIFY(f.c("Command11").enabled());

    // The question is scripted before the click, because the click draws it.
    test::scriptAddition(platform(), 100, 100, 100);
    test::click(f.c("Command11"));
    QVERIFY(!f.c("Command11").enabled());
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
    // Two ticks while answering and a third while the finished question waits for Next give the 3
    // checked below.
    f.c("Timer1").fireTimer();
    f.c("Timer1").fireTimer();
    // The praise is scripted before the last entry, which finishes the question and shows it.
    test::scriptPraise(platform(), 9);
    answerPlainQuestion(f, 3);
    QCOMPARE(f.c("text17").caption(), QStringLiteral("Superb !"));
    QCOMPARE(f.c("score").caption(), QStringLiteral("1"));
    QVERIFY(f.c("Command10").visible());
    f.c("Timer1").fireTimer();  // a finished question waiting for Next still counts
    QCOMPARE(f.c("time").caption(), QStringLiteral("3"));

    // Next draws the scripted 200, 300 and 400: their hundreds digits land in text1, text10 and
    // text20, and the prompt returns to the units.
    test::scriptAddition(platform(), 200, 300, 400);
    test::click(f.c("Command10"));
    QVERIFY(!f.c("Command10").visible());
    QCOMPARE(f.c("text1").caption(), QStringLiteral("2"));
    QCOMPARE(f.c("text10").caption(), QStringLiteral("3"));
    QCOMPARE(f.c("text20").caption(), QStringLiteral("4"));
    QCOMPARE(f.c("text17").caption(), QStringLiteral("Enter the units."));
}

void TestWrittenFrame::activationShowsTheSharedBestTime_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<CellValue>("best");
    QTest::addColumn<bool>("shown");
    QTest::newRow("ADD333, 34 stored") << "ADD333" << "bestadd333" << CellValue::number(34) << true;
    QTest::newRow("ADD333b shares it") << "ADD333b" << "bestadd333" << CellValue::number(34) << true;
    QTest::newRow("sub33, 34 stored") << "sub33" << "bestsub33" << CellValue::number(34) << true;
    QTest::newRow("sub33b shares it") << "sub33b" << "bestsub33" << CellValue::number(34) << true;
    QTest::newRow("ADD333, empty") << "ADD333" << "bestadd333" << CellValue() << false;
    // Neither an empty cell nor a stored 0 shows a message.
    QTest::newRow("sub33b, 0 after NEW") << "sub33b" << "bestsub33" << CellValue::int16(0) << false;
}

void TestWrittenFrame::activationShowsTheSharedBestTime() {
    QFETCH(QString, name);
    QFETCH(QString, cell);
    QFETCH(CellValue, best);
    QFETCH(bool, shown);
    // The cell is written before Show because activation reads it.
    bestCell(cell) = best;
    // The OK answer is scripted only when a message is due; shown counts the messages displayed,
    // so it must be 1 or 0.
    if (shown) platform().answerOk(QStringLiteral("Your best time is  34 seconds."));
    Form* f = FormRuntime::get().form(name);
    QVERIFY(f);
    f->Show();
    QCOMPARE(platform().shown.size(), shown ? 1 : 0);
    QVERIFY(f->c("Command11").enabled() && f->c("Command11").hasFocus());
    QVERIFY(!f->c("Command10").visible());
    for (const char* label : {"score", "time", "text17"}) QCOMPARE(f->c(label).caption(), QString());
}

void TestWrittenFrame::aGoFromTheMenuButtonBackToTheMenu_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QStringList>("moves");  // the right entries of one question
    QTest::addColumn<QString>("cell");
    QTest::newRow("Carry method") << "addmenu" << "Command2" << "ADD333" << QList<int>{100, 100, 100}
        << QStringList{"Text11=0", "Text12=0", "Text13=3"} << "bestadd333";
    QTest::newRow("addition HTU method") << "addmenu" << "Command9" << "ADD333b" << QList<int>{100, 100, 100}
        << QStringList{"answers1=3", "answers2=0", "answers3=0", "answers5=0", "answers6=0", "answers8=0",
                       "answerbox1=3", "answerbox2=0", "answerbox3=0"} << "bestadd333";
    QTest::newRow("Borrow method") << "submenu" << "Command6" << "sub33" << QList<int>{587, 123}
        << QStringList{"Text11=4", "Text12=6", "Text13=4"} << "bestsub33";
    QTest::newRow("subtraction HTU method") << "submenu" << "Command13" << "sub33b" << QList<int>{300, 299}
        << QStringList{"answers1=1", "answers2=0", "answers3=0", "answers5=-9", "answers6=0", "answers8=-9",
                       "answerbox2=1"} << "bestsub33";
}

void TestWrittenFrame::aGoFromTheMenuButtonBackToTheMenu() {
    QFETCH(QString, menu);
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, moves);
    QFETCH(QString, cell);
    // Scripts the next question for the form under test; it runs before each Command11 or
    // Command10 click, since those clicks draw the question.
    auto script = [&] {
        if (name == u"ADD333" || name == u"ADD333b") test::scriptAddition(platform(), numbers[0], numbers[1], numbers[2]);
        else if (name == u"sub33") test::scriptColumnSubtraction(platform(), numbers[0], numbers[1]);
        else test::scriptPartialDifference(platform(), numbers[0], numbers[1]);
    };
    Form& m = *FormRuntime::get().form(menu);
    m.Show();
    test::click(m.c(button));
    Form& f = *FormRuntime::get().form(name);
    // The menu button swaps forms: the method form is active and the menu is unloaded.
    QVERIFY(f.active() && !m.loaded());
    script();
    test::click(f.c("Command11"));
    for (int question = 1; question <= 5; ++question) {
        // Four ticks per question make the 20 seconds over five questions that the end message and
        // the best cell expect.
        for (int tick = 0; tick < 4; ++tick) f.c("Timer1").fireTimer();
        // The end-of-go question is answered No in advance, because the last right entry of
        // question 5 raises it.
        if (question == 5) platform().answer(vbNo, QStringLiteral("You completed 5 questions in 20 seconds.Do you want another go ?"));
        for (const QString& move : moves) test::enter(test::control(f, move.section(u'=', 0, 0)), move.section(u'=', 1));
        if (question < 5) {
            script();
            test::click(f.c("Command10"));
        }
    }
    // The go's 20 seconds are stored in the shared best-time cell for the method.
    QCOMPARE(bestCell(cell), CellValue::number(20));
    QVERIFY(!f.loaded());
    // Answering No unloads the method form and makes the menu active again.
    QVERIFY(FormRuntime::get().form(menu)->active());
}

QTEST_MAIN(TestWrittenFrame)
#include "tst_writtenframe.moc"
