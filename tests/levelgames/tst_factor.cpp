// Factor racing as the pupil meets it: opened from the division menu,
// factors typed into the real boxes, the computer's car driven by fired ticks.

#include "common/leveloffer.h"
#include "ink.h"
#include "levelplay.h"

#include <QPointer>
#include <QRect>
#include <QTimer>

using namespace quillory;
using namespace quillory::ui;
using namespace quillory::test;

namespace {

// Colour values keep red in the low byte and blue in the high byte, so 0x0000FF is red and
// 0x00FFFF, red with green, is yellow; they are compared with backColour().
constexpr Colour red = 0x0000FF;
constexpr Colour yellow = 0x00FFFF;
// The exact message text, used both to script the OK answer and to pick out this box inside
// whileShown.
const QString threeWrong = QStringLiteral("You have typed three wrong answers - go back to the start!");

// Keys pressed in a box, with "<" Left, ">" Right, "^" Home and "~" Backspace,
// so a value can be edited as a pupil edits it.
void edit(Control& box, const QString& keys) {
    // Each character is one key click, so "25<." gives "2.5": 2 and 5 are typed, Left puts the
    // cursor before the 5, and the point goes in there.
    for (const QChar k : keys) {
        switch (k.unicode()) {
        case '<': QTest::keyClick(box.widget(), Qt::Key_Left); break;
        case '>': QTest::keyClick(box.widget(), Qt::Key_Right); break;
        case '^': QTest::keyClick(box.widget(), Qt::Key_Home); break;
        case '~': QTest::keyClick(box.widget(), Qt::Key_Backspace); break;
        // Any other character is sent as its Latin-1 key.
        default: QTest::keyClick(box.widget(), k.toLatin1());
        }
    }
}

}  // namespace

// Each slot opens factor fresh through openFactor; the computer's car moves only when tick() fires
// compmover, so car positions and steps follow from the counted ticks and answers.
class TestFactor : public ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void opensFromTheDivisionMenu();
    void startAsksANumberWithABoxPerFactor_data();
    void startAsksANumberWithABoxPerFactor();
    void foundFactorsStayReadable();
    void levelWonAndStoredAsText();
    void levelLostToTheComputerCar();
    void repeatsAndWrongAnswers();
    void threeWrongAnswersGoBackToTheStart();
    void zeroChangesNothing();
    void editedDecimalsAreRounded_data();
    void editedDecimalsAreRounded();
    void raceEndsInsideAWrongAnswerAndNo();
    void raceEndsWhileTheThreeWrongMessageIsOpen();
    void levelsFrom25OnKeepSixtyMilliseconds();
    void exitStopsTheRace_data();
    void exitStopsTheRace();
};

void TestFactor::opensFromTheDivisionMenu() {
    factor& f = openFactor();
    QVERIFY(f.isVisible() && f.active());
    QVERIFY(platform().shown.isEmpty());
    QCOMPARE(f.c("level").caption(), QStringLiteral("1"));
    QVERIFY(f.c("start").enabled());
    QVERIFY(f.c("Questionno").caption().isEmpty());
    QVERIFY(!f.c("factorbox", 1).visible());
    // The road is drawn into drawing() when the form loads; the line count and the ends of the
    // last line fix that painting.
    QCOMPARE(int(f.drawing().size()), 469);  // the road's surface
    QCOMPARE(f.drawing().back().x1, 2940);
    QCOMPARE(f.drawing().back().x2, 4310);
    // The computer's clock stays off until START.
    QVERIFY(!f.c("compmover").enabled());
}

void TestFactor::startAsksANumberWithABoxPerFactor_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("boxes");
    // Each number gets one box per factor: 7 has 1 and 7, 16 has five (1, 2, 4, 8, 16) and 24 has
    // eight.
    QTest::newRow("prime 7: two boxes") << 7 << 2;
    QTest::newRow("16: five") << 16 << 5;
    QTest::newRow("24: all eight") << 24 << 8;
}

void TestFactor::startAsksANumberWithABoxPerFactor() {
    QFETCH(int, number);
    QFETCH(int, boxes);
    factor& f = openFactor();
    start(f, platform(), number);
    QVERIFY(!f.c("start").enabled());
    QCOMPARE(f.c("Questionno").caption(), QString::number(number));
    // Boxes beyond the factor count stay hidden; only box 1 is yellow, open and focused, while box
    // 2 waits red and closed.
    for (int k = 1; k <= 8; ++k) QCOMPARE(f.c("factorbox", k).visible(), k <= boxes);
    QCOMPARE(f.c("factorbox", 1).backColour(), yellow);
    QVERIFY(f.c("factorbox", 1).enabled() && f.c("factorbox", 1).hasFocus());
    QCOMPARE(f.c("factorbox", 2).backColour(), red);
    QVERIFY(!f.c("factorbox", 2).enabled());
    QVERIFY(f.c("compmover").enabled());
    // On level 1 the computer's car moves every 1500 ms.
    QCOMPARE(f.c("compmover").interval(), 1500);
}

// A found factor was drawn in pale grey on its red box once the box was disabled.
void TestFactor::foundFactorsStayReadable() {
    factor& f = openFactor();
    start(f, platform(), 28);
    Control& first = f.c("factorbox", 1);
    // A right first factor closes box 1 in red and keeps its text, so the box's dark pixels can be
    // counted.
    answer(f, QStringLiteral("28"));
    QVERIFY(!first.enabled());
    QCOMPARE(first.backColour(), red);
    QCOMPARE(first.text(), QStringLiteral("28"));
    QVERIFY2(inkPixels(first) > 50, "the found factor is drawn in black");
    QCOMPARE(inkPixels(f.c("factorbox", 3)), 0);  // an empty box has no ink
}

void TestFactor::levelWonAndStoredAsText() {
    // The stored level is text; the offer to play level 4, one above the stored 3, is answered
    // Yes.
    Module1.levelfactor = CellValue::text(QStringLiteral("3"));
    platform().answer(vbYes, levelOfferText(4));
    factor& f = openFactor();
    QCOMPARE(f.c("level").caption(), QStringLiteral("4"));
    start(f, platform(), 30);
    // The asserted intervals fit 1500 ms less 60 for each level above 1: level 4 gives 1320 and
    // level 5 gives 1260.
    QCOMPARE(f.c("compmover").interval(), 1320);
    // 30 is queued again as the number drawn once the first 30 is done.
    nextNumber(platform(), 30);

    // 6, 1, 12, 2, 4, 3 of 12 in any order; 30 twice gives 16 steps, one of 12 the 17th.
    const QStringList thirty = {"1", "30", "2", "15", "3", "10", "5", "6"};
    for (const QString& v : thirty) answer(f, v);
    // Eight right factors move yourstep from 1 to 9.
    QCOMPARE(f.yourstep, 9);
    QCOMPARE(f.c("Questionno").caption(), QStringLiteral("30"));
    for (int i = 0; i < 8; ++i) {
        // The factors of the second 30 are answered in reverse order, and 12 is queued just before
        // the last one, "1", so finishing 30 draws 12.
        if (i == 7) nextNumber(platform(), 12);
        answer(f, thirty[7 - i]);
    }
    QCOMPARE(f.c("Questionno").caption(), QStringLiteral("12"));
    QCOMPARE(f.yourstep, 17);
    // While the win message is open, the clock must be stopped, the won level already stored as
    // text, and the pupil's car at the finish.
    platform().whileShown = [&f](const ScriptedPlatform::Box&) {
        QVERIFY(!f.c("compmover").enabled());
        QCOMPARE(Module1.levelfactor, CellValue::text(QStringLiteral("4")));
        QVERIFY(f.c("youcar").top() + f.c("youcar").width() >= 7085);  // moved to the finish first
    };
    // Yes to the next level, with 5 queued as its first number; then "6" on 12 is the 17th step
    // and wins level 4.
    platform().answer(vbYes, QStringLiteral("Well done, you have won level  4. Do you want to try the next level ?"));
    nextNumber(platform(), 5);
    answer(f, QStringLiteral("6"));
    platform().whileShown = nullptr;
    QVERIFY(platform().scriptUsed());
    QCOMPARE(f.c("level").caption(), QStringLiteral("5"));
    QCOMPARE(f.c("compmover").interval(), 1260);
    QVERIFY(f.c("compmover").enabled());
    // The new level puts the pupil's car back at its starting top.
    QCOMPARE(f.c("youcar").top(), 945);
    QCOMPARE(f.c("Questionno").caption(), QStringLiteral("5"));
    // The stored level stays at the won level 4 while level 5 is being played.
    QCOMPARE(Module1.levelfactor, CellValue::text(QStringLiteral("4")));
}

void TestFactor::levelLostToTheComputerCar() {
    factor& f = openFactor();
    start(f, platform(), 12);
    tick(f, 54);
    // compstep starts at 1 after START, so 54 ticks bring it to 55, one short of losing.
    QCOMPARE(f.compstep, 55);
    QVERIFY(platform().shown.isEmpty());
    platform().answer(vbYes, QStringLiteral("You have lost on level  1. Do you want to try again ?"));
    nextNumber(platform(), 9);
    const int stoodAt = f.c("compcar").top();
    // While the lose message is open, the clock must be stopped and the last tick must not have
    // moved the car.
    platform().whileShown = [&f, stoodAt](const ScriptedPlatform::Box&) {
        QVERIFY(!f.c("compmover").enabled());
        QCOMPARE(f.c("compcar").top(), stoodAt);  // one step short of the line
    };
    tick(f, 1);
    platform().whileShown = nullptr;
    // Yes keeps level 1, puts both cars back at their starts, asks the queued 9 and restarts the
    // clock.
    QCOMPARE(f.c("level").caption(), QStringLiteral("1"));
    QCOMPARE(f.c("compcar").top(), 945);
    QCOMPARE(f.c("compcar").left(), 2955);
    QCOMPARE(f.c("youcar").left(), 3765);
    QCOMPARE(f.c("Questionno").caption(), QStringLiteral("9"));
    QVERIFY(f.c("compmover").enabled());

    platform().answer(vbNo, QStringLiteral("You have lost on level  1. Do you want to try again ?"));
    // From a fresh race, 55 ticks reach the losing step again; No then unloads the form, shows
    // divmenu and clears the stored level.
    tick(f, 55);
    QVERIFY(platform().scriptUsed());
    QVERIFY(!f.loaded());
    QVERIFY(FormRuntime::get().form(QStringLiteral("divmenu"))->isVisible());
    QVERIFY(Module1.levelfactor.isEmpty());
}

void TestFactor::repeatsAndWrongAnswers() {
    factor& f = openFactor();
    start(f, platform(), 12);
    // Enter on an empty box costs nothing: compstep stays at 1.
    pressEnter(f.c("factorbox", 1));  // an empty box: nothing
    QCOMPARE(f.compstep, 1);
    answer(f, QStringLiteral("6"));
    QCOMPARE(f.c("factorbox", 1).backColour(), red);
    QVERIFY(!f.c("factorbox", 1).enabled());
    QCOMPARE(f.c("factorbox", 1).text(), QStringLiteral("6"));
    QCOMPARE(f.c("factorbox", 2).backColour(), yellow);
    // A right answer moves and resizes the pupil's car; its exact geometry is fixed here.
    QCOMPARE(f.c("youcar").left(), 3767);
    QCOMPARE(f.c("youcar").top(), 975);
    QCOMPARE(f.c("youcar").width(), 502);
    QCOMPARE(f.c("youcar").height(), 502);

    // A repeated factor counts as wrong: the box is emptied and stays open, wrongcount becomes 1
    // and the computer's car steps on from 2955, 945.
    answer(f, QStringLiteral("6"));  // a repeat
    QVERIFY(f.c("factorbox", 2).text().isEmpty());
    QVERIFY(f.c("factorbox", 2).enabled());
    QCOMPARE(f.wrongcount, 1);
    QCOMPARE(f.c("compcar").left(), 2954);
    QCOMPARE(f.c("compcar").top(), 948);
    // setText skips the per-key clearing, so "-3" reaches the check, is taken as a factor distinct
    // from 3, and boxstep moves to 3.
    f.c("factorbox", 2).setText(QStringLiteral("-3"));  // edited inside the box: a factor, not the same as 3
    pressEnter(f.c("factorbox", 2));
    QCOMPARE(f.boxstep, 3);
    // 3 is then accepted as well, and wrongcount stays at 1.
    answer(f, QStringLiteral("3"));
    QCOMPARE(f.boxstep, 4);
    QCOMPARE(f.wrongcount, 1);
    QCOMPARE(platform().beeps, 0);  // no sound, no clock: the race is the only measure
}

void TestFactor::threeWrongAnswersGoBackToTheStart() {
    factor& f = openFactor();
    start(f, platform(), 12);
    // 4 is right and 5 wrong, so one wrong answer is counted.
    answer(f, QStringLiteral("4"));
    answer(f, QStringLiteral("5"));
    QCOMPARE(f.wrongcount, 1);
    // "0.4" set at once rounds to 0, which counts as the second wrong answer here.
    f.c("factorbox", 2).setText(QStringLiteral("0.4"));  // edited inside the box: rounds to 0
    pressEnter(f.c("factorbox", 2));
    QCOMPARE(f.wrongcount, 2);
    // compstep is now 1 + 2 wrong + 2 ticks = 5; the car's place is kept before the third wrong
    // answer.
    tick(f, 2);
    const int compLeft = f.c("compcar").left();
    // The three-wrong message is answered OK, and 17 is queued as the number that follows it.
    platform().answerOk(threeWrong);
    nextNumber(platform(), 17);
    // An 11-digit entry counts as the third wrong answer.
    answer(f, QStringLiteral("99999999999"));  // too large to test: wrong
    QVERIFY(platform().scriptUsed());
    QCOMPARE(f.c("Questionno").caption(), QStringLiteral("17"));
    // The pupil's count, step and car start again on 17.
    QCOMPARE(f.wrongcount, 0);
    QCOMPARE(f.yourstep, 1);
    QCOMPARE(f.c("youcar").left(), 3765);
    QCOMPARE(f.c("youcar").top(), 945);
    QCOMPARE(f.c("compcar").left(), compLeft - 5);  // the third wrong answer's step stays
    // The computer keeps the third wrong answer's step, 5 + 1 = 6, and its clock keeps running.
    QCOMPARE(f.compstep, 6);
    QVERIFY(f.c("compmover").enabled());
    // Two wrong answers on each of several numbers never send the car back.
    answer(f, QStringLiteral("17"));
    answer(f, QStringLiteral("2"));
    answer(f, QStringLiteral("3"));
    nextNumber(platform(), 10);
    answer(f, QStringLiteral("1"));
    answer(f, QStringLiteral("4"));
    answer(f, QStringLiteral("4"));
    QCOMPARE(f.wrongcount, 2);
    QCOMPARE(f.yourstep, 3);
}

// Three "0"s counted as wrong answers and sent the pupil's car back to the start.
void TestFactor::zeroChangesNothing() {
    factor& f = openFactor();
    start(f, platform(), 12);
    // 6 right and 5 wrong, then 3 ticks: compstep is 1 + 1 + 3 = 5.
    answer(f, QStringLiteral("6"));
    answer(f, QStringLiteral("5"));
    tick(f, 3);
    const auto place = [&f](const char* car) {
        const Control& c = f.c(car);
        return QRect(c.left(), c.top(), c.width(), c.height());
    };
    const QRect you = place("youcar"), comp = place("compcar");
    Control& box = f.c("factorbox", 2);
    typeInto(box, QStringLiteral("0"));
    // Enter pressed three times on a "0" keeps the text and counts nothing: no message, no step
    // and no car moved.
    for (int i = 0; i < 3; ++i) {
        pressEnter(box);
        QCOMPARE(box.text(), QStringLiteral("0"));
    }
    QVERIFY(platform().shown.isEmpty());
    QCOMPARE(f.wrongcount, 1);
    QCOMPARE(f.boxstep, 2);
    QCOMPARE(f.compstep, 5);
    QCOMPARE(f.yourstep, 2);
    QCOMPARE(place("youcar"), you);
    QCOMPARE(place("compcar"), comp);
    QCOMPARE(box.backColour(), yellow);
    QVERIFY(box.enabled() && box.hasFocus());
}

void TestFactor::editedDecimalsAreRounded_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("keys");  // see edit()
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    // "25<." types 2 and 5, goes Left and puts the point between them, giving "2.5", which tests
    // as 2 and so is right for 22.
    QTest::newRow("2.5 on 22 is right: it tests 2") << 22 << "25<." << "2.5" << true;
    QTest::newRow("2.5 on 21 is wrong: it tests 2, not 3") << 21 << "25<." << "2.5" << false;
    // The box empties "0." and "04" at the next key, so 0.4 is reached from 10.4.
    QTest::newRow("0.4 on 22 is wrong: it rounds to 0") << 22 << "104<.^>~" << "0.4" << false;
}

// A decimal edited into the box was marked wrong however it rounded.
void TestFactor::editedDecimalsAreRounded() {
    QFETCH(int, number);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    factor& f = openFactor();
    start(f, platform(), number);
    Control& box = f.c("factorbox", 1);
    edit(box, keys);
    QCOMPARE(box.text(), typed);
    pressEnter(box);
    // A right answer moves boxstep and yourstep on and keeps the text on red; a wrong one moves
    // only compstep, empties the box and leaves it yellow.
    QCOMPARE(f.boxstep, right ? 2 : 1);
    QCOMPARE(f.yourstep, right ? 2 : 1);
    QCOMPARE(f.compstep, right ? 1 : 2);
    QCOMPARE(f.wrongcount, right ? 0 : 1);
    QCOMPARE(box.text(), right ? typed : QString());
    QCOMPARE(box.backColour(), right ? red : yellow);
}

void TestFactor::raceEndsInsideAWrongAnswerAndNo() {
    factor& f = openFactor();
    start(f, platform(), 12);
    answer(f, QStringLiteral("5"));
    answer(f, QStringLiteral("7"));
    // Two wrong answers and 52 ticks bring compstep to 1 + 2 + 52 = 55, so the third wrong
    // answer's step is the one that loses.
    tick(f, 52);
    // The third wrong answer's step brings the computer's car home; the pupil leaves.
    platform().answer(vbNo, QStringLiteral("You have lost on level  1. Do you want to try again ?"));
    answer(f, QStringLiteral("8"));
    QVERIFY(platform().scriptUsed());
    // Only the lose message is shown; no three-wrong message follows it.
    QCOMPARE(platform().shown.size(), 1);  // no three-wrong message after leaving
    QVERIFY(!f.loaded());
    QVERIFY(FormRuntime::get().form(QStringLiteral("divmenu"))->isVisible());
}

void TestFactor::raceEndsWhileTheThreeWrongMessageIsOpen() {
    factor& f = openFactor();
    start(f, platform(), 12);
    // 51 ticks and two wrong answers bring compstep to 54; the third wrong answer makes it 55, and
    // the tick fired under the message makes it 56, which loses.
    tick(f, 51);
    answer(f, QStringLiteral("5"));
    answer(f, QStringLiteral("7"));
    bool fired = false;
    platform().whileShown = [&f, &fired](const ScriptedPlatform::Box& box) {
        // The fired flag keeps the tick to a single firing, even though whileShown also runs for
        // the lose message.
        if (box.text != threeWrong || fired) return;
        fired = true;
        f.c("compmover").fireTimer();  // the car keeps running under the message and wins
    };
    // The lose question, asked inside the open message, takes the first reply.
    platform().answer(vbNo, QStringLiteral("You have lost on level  1. Do you want to try again ?"));
    // Answers are queued in the order the boxes open: the lose question inside the message first,
    // then the OK for the message.
    platform().answerOk(threeWrong);
    answer(f, QStringLiteral("8"));
    platform().whileShown = nullptr;
    QVERIFY(fired);
    QVERIFY(platform().scriptUsed());
    QVERIFY(!f.loaded());  // nothing touched the unloaded screen afterwards
    QVERIFY(FormRuntime::get().form(QStringLiteral("divmenu"))->isVisible());
}

void TestFactor::levelsFrom25OnKeepSixtyMilliseconds() {
    Module1.levelfactor = CellValue::text(QStringLiteral("30"));
    // Stored level 30, and the offer of level 31 is answered Yes.
    platform().answer(vbYes, levelOfferText(31));
    factor& f = openFactor();
    start(f, platform(), 6);
    // From level 25 on the interval stays at 60 ms instead of falling further.
    QCOMPARE(f.c("compmover").interval(), 60);
}

void TestFactor::exitStopsTheRace_data() {
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("EXIT") << false;
    QTest::newRow("the window's close button") << true;
}

void TestFactor::exitStopsTheRace() {
    QFETCH(bool, closeButton);
    factor& f = openFactor();
    start(f, platform(), 12);
    answer(f, QStringLiteral("2"));
    // The QPointer drops to null if the timer is deleted, so the check after unloading reads no
    // freed memory.
    QPointer<QTimer> clock = f.c("compmover").qtimer();
    QVERIFY(clock && clock->isActive());
    if (closeButton) f.window()->close();
    else click(f.c("exit"));
    QVERIFY(!f.loaded());
    // After leaving, the timer is either gone or stopped.
    QVERIFY(!clock || !clock->isActive());
    // Leaving the race clears the stored level, as losing does.
    QVERIFY(Module1.levelfactor.isEmpty());
    QVERIFY(FormRuntime::get().form(QStringLiteral("divmenu"))->active());
    // The next visit starts on a fresh screen.
    click(FormRuntime::get().form(QStringLiteral("divmenu"))->c("Command9"));
    QVERIFY(f.c("start").enabled());
    QVERIFY(!f.c("factorbox", 1).visible());
    QCOMPARE(f.c("youcar").top(), 945);
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestFactor)
#include "tst_factor.moc"
