#include "app/submenu.h"
#include "darts/darts.h"
#include "darts/dartscreen.h"
#include "dartplay.h"
#include "drag.h"
#include "record/module1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <array>
#include <vector>
#include <cmath>

using namespace quillory;
using namespace quillory::ui;
using test::ComputerDraws;
using test::onTarget;
using test::openTournament;
using test::pupilDart;
using test::queueComputer;
using test::throwDart;
using test::typeScore;

namespace {

constexpr int perStep = dartplay::tournamentScatter;
constexpr double pauseSeconds = 0.864;
const QString wellDone = QStringLiteral("Well done. You have won a place in the next round!!");
const QString computerBust = QStringLiteral("The computer has bust !!. The darts will not count.");

// The computer's pauses since `before` of them, each of 0.864 seconds.
int pausesSince(const test::ScriptedPlatform& p, qsizetype before) {
    for (qsizetype i = before; i < p.pauses.size(); ++i)
        if (p.pauses[i] != pauseSeconds) return -1;
    return int(p.pauses.size() - before);
}

// Opens the tournament from its menu, starts it with the computer on `computerLeft`,
// and has the pupil miss twice: the third dart hands the throw to the computer.
darts& pupilOnTheLastDart(test::ScriptedPlatform& p, int computerLeft) {
    darts& f = openTournament();
    test::click(f.c("Command1"));
    f.c("targetcom").setCaption(QString::number(computerLeft));
    for (int i = 0; i < 2; ++i) pupilDart(p, f, i, test::offBoard, QStringLiteral("301"));
    return f;
}

// A round won: three treble 20s, the computer's turn (three treble 20s), then
// treble 20, treble 11 and double 14.
void winRound(test::ScriptedPlatform& p, darts& f, const QString& next) {
    pupilDart(p, f, 0, test::treble20, QStringLiteral("241"));
    pupilDart(p, f, 1, test::treble20, QStringLiteral("181"));
    pupilDart(p, f, 2, test::treble20, QStringLiteral("121"), onTarget);
    QCOMPARE(f.c("targetcom").caption(), QStringLiteral("121"));
    pupilDart(p, f, 0, test::treble20, QStringLiteral("61"));
    pupilDart(p, f, 1, test::treble11, QStringLiteral("28"));
    if (!next.isEmpty()) p.answerOk(wellDone);
    pupilDart(p, f, 2, test::double14, QStringLiteral("0"));
}

}  // namespace

class TestTournament : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void scriptedTournament();
    void computersTurn();
    void computerMisses();
    void inputDuringTheComputersTurnIsDropped();
    void computerWins();
    void computerBusts();
    void pupilBustHandsOver();
    void pupilsTurnEndsOnTheThirdDartOrABust_data();
    void pupilsTurnEndsOnTheThirdDartOrABust();
    void lostTournamentLowersTheBest();
};

void TestTournament::scriptedTournament() {
    test::ScriptedPlatform& p = platform();
    darts& f = openTournament();
    QVERIFY(p.shown.isEmpty());  // no best yet: no message
    test::click(f.c("Command1"));
    QCOMPARE(f.c("text6").caption(), QStringLiteral("First"));
    QCOMPARE(f.c("you").backColour(), dartplay::yellow);
    QCOMPARE(f.c("target").caption(), QStringLiteral("301"));

    // The first dart, aimed while the swing runs: 50 twips a step here.
    throwDart(p, f, 0, test::treble20, 4, perStep);
    QCOMPARE(f.c("scroller").value(), 8);
    QCOMPARE(f.c("text1").caption(), QStringLiteral("Treble"));
    QCOMPARE(f.c("text2").caption(), QStringLiteral("20"));
    QVERIFY(!f.c("scroller").enabled());
    QVERIFY(f.c("newtarget").hasFocus());
    typeScore(f.c("newtarget"), QStringLiteral("241"));
    pupilDart(p, f, 1, test::treble20, QStringLiteral("181"));
    const qsizetype before = p.pauses.size();
    pupilDart(p, f, 2, test::treble20, QStringLiteral("121"), onTarget);
    QCOMPARE(pausesSince(p, before), 7);  // before the first dart, and twice after each
    QCOMPARE(f.c("targetcom").caption(), QStringLiteral("121"));
    QCOMPARE(f.c("you").backColour(), dartplay::yellow);
    pupilDart(p, f, 0, test::treble20, QStringLiteral("61"));
    pupilDart(p, f, 1, test::treble11, QStringLiteral("28"));
    p.answerOk(wellDone);
    pupilDart(p, f, 2, test::double14, QStringLiteral("0"));
    QCOMPARE(f.c("text6").caption(), QStringLiteral("Second"));
    QCOMPARE(Module1.bestdarts, CellValue::text(QStringLiteral("Second")));
    QCOMPARE(f.c("target").caption(), QStringLiteral("301"));
    QCOMPARE(f.c("targetcom").caption(), QStringLiteral("301"));
    QCOMPARE(f.comspread(), 250.0);

    // The next visit recalls the best.
    test::click(f.c("Command14"));
    QVERIFY(!f.loaded());
    p.answerOk(QStringLiteral("Your best performance was to get past the Second round"));
    openTournament();
    QVERIFY(p.scriptUsed());
    QCOMPARE(Module1.msgtext, QStringLiteral("Your best performance was to get past the Second round"));

    // A whole tournament, to the Final and the champion's question.
    test::click(f.c("Command1"));
    const QStringList reached = {"Second", "Third", "Fourth", "Q-Final", "S-Final", "Final"};
    for (const QString& next : reached) {
        winRound(p, f, next);
        QCOMPARE(f.c("text6").caption(), next);
        QCOMPARE(Module1.bestdarts, CellValue::text(next));
    }
    QCOMPARE(f.comspread(), 500.0 / 7);
    p.answer(vbYes, QStringLiteral("That's fantastic. You are the champion!!. Do you want another game ?"));
    winRound(p, f, QString());
    QCOMPARE(Module1.bestdarts, CellValue::text(QStringLiteral("Champion.")));
    QCOMPARE(f.c("text6").caption(), QStringLiteral("First"));  // Yes starts again
    QCOMPARE(f.c("target").caption(), QStringLiteral("301"));
    QVERIFY(p.scriptUsed());
}

void TestTournament::inputDuringTheComputersTurnIsDropped() {
    test::ScriptedPlatform& p = platform();
    darts& f = openTournament();
    test::click(f.c("Command1"));
    pupilDart(p, f, 0, test::treble20, QStringLiteral("241"));
    pupilDart(p, f, 1, test::treble20, QStringLiteral("181"));
    throwDart(p, f, 2, test::treble20, 0, perStep);
    queueComputer(p, onTarget);
    test::typeInto(f.c("newtarget"), QStringLiteral("121"));
    // What an impatient pupil does while the computer throws: EXIT clicked and
    // the window's close button. The window system hands these over only once
    // the turn has begun.
    QWidget* exitButton = f.c("Command14").widget();
    const QPointF inExit(10, 10);
    QCoreApplication::postEvent(exitButton, new QMouseEvent(QEvent::MouseButtonPress, inExit,
                                                            exitButton->mapToGlobal(inExit), Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(exitButton, new QMouseEvent(QEvent::MouseButtonRelease, inExit,
                                                            exitButton->mapToGlobal(inExit), Qt::LeftButton,
                                                            Qt::NoButton, Qt::NoModifier));
    QCoreApplication::postEvent(f.window(), new QCloseEvent);
    test::pressEnter(f.c("newtarget"));
    QCoreApplication::processEvents();

    QVERIFY(f.loaded());
    QCOMPARE(FormRuntime::get().activeForm(), &f);
    QCOMPARE(f.c("targetcom").caption(), QStringLiteral("121"));  // the turn ran to its end
    QCOMPARE(f.c("you").backColour(), dartplay::yellow);
    // Once the turn is over the pupil's clicks act again.
    test::click(f.c("Command14"));
    QVERIFY(!f.loaded());
}

void TestTournament::computersTurn() {
    test::ScriptedPlatform& p = platform();
    darts& f = pupilOnTheLastDart(p, 45);
    // While the computer throws, its side is lit and nothing of the pupil's can be used.
    QList<QString> seen;
    const ComputerDraws draws{
        {0, 0.2, 0.2},    // 45 aims at single 5 and hits it: 40 left
        {0.5, 0.2, 0.7},  // 40 aims at double 20, 250 twips right and up: off the board
        {0, 0.2, 0.2},    // 40 again: double 20, and the computer wins
    };
    p.answer(vbNo, QStringLiteral("The computer has won in the First round!! Do you want another game ?"));
    p.whileShown = [&](const test::ScriptedPlatform::Box&) {
        seen << f.c("text4").caption() + u'/' + f.c("text3").caption();
        QCOMPARE(f.c("com").backColour(), dartplay::yellow);
        QCOMPARE(f.c("you").backColour(), dartplay::red);
        QVERIFY(!f.c("newtarget").enabled());
        for (int i = 0; i < 3; ++i) QVERIFY(!f.c("arrow", i).enabled());
    };
    const qsizetype before = p.pauses.size();
    pupilDart(p, f, 2, test::offBoard, QStringLiteral("301"), draws);
    QCOMPARE(seen, QList<QString>{"Double/20"});
    QCOMPARE(pausesSince(p, before), 1 + 2 + 2);  // the win ends the turn at once
    QVERIFY(!f.loaded());
    QVERIFY(form<submenu>().loaded());
    QVERIFY(p.scriptUsed());
}

void TestTournament::computerMisses() {
    test::ScriptedPlatform& p = platform();
    darts& f = pupilOnTheLastDart(p, 40);
    // Each pause as the computer's darts are seen: its word, its number, its score left.
    QStringList seen;
    p.whilePaused = [&] {
        seen << f.c("text4").caption() + u'/' + f.c("text3").caption() + u'/' + f.c("targetcom").caption() +
                    (f.c("text3").backColour() == dartplay::yellow ? u'*' : u' ');
    };
    // 40 aims at double 20: 499 twips up and left is off the board, 3 times over.
    const ComputerDraws misses{{0.999, 0.7, 0.7}, {0.999, 0.7, 0.7}, {0.999, 0.7, 0.7}};
    pupilDart(p, f, 2, test::offBoard, QStringLiteral("301"), misses);
    // A miss shows its word and leaves the number empty; it scores nothing, so 40 stays.
    const QStringList want = {"//40 ",                               // before the first dart
                              "Missed//40*", "//40 ", "Missed//40*", "//40 ", "Missed//40*", "//40 "};
    QCOMPARE(seen, want);
    QCOMPARE(f.c("you").backColour(), dartplay::yellow);
}

void TestTournament::computerWins() {
    test::ScriptedPlatform& p = platform();
    darts& f = pupilOnTheLastDart(p, 50);
    // At 50 the aim is the board's centre, which scores the outer bull: 25 left, then 25
    // aims at single 1 and leaves 24, and 24 at double 12, which wins.
    QList<QString> words;
    p.whileShown = [&](const test::ScriptedPlatform::Box&) { words << f.c("text4").caption(); };
    p.answer(vbYes, QStringLiteral("The computer has won in the First round!! Do you want another game ?"));
    pupilDart(p, f, 2, test::offBoard, QStringLiteral("301"), onTarget);
    QCOMPARE(words, QList<QString>{"Double"});
    // Yes: a new tournament, the pupil to throw.
    QVERIFY(f.loaded());
    QCOMPARE(f.c("text6").caption(), QStringLiteral("First"));
    QCOMPARE(f.c("targetcom").caption(), QStringLiteral("301"));
    QCOMPARE(f.c("you").backColour(), dartplay::yellow);
    QVERIFY(f.c("arrow", 0).visible() && f.c("arrow", 0).enabled());
    QVERIFY(!f.c("arrow", 1).visible());
}

void TestTournament::computerBusts() {
    test::ScriptedPlatform& p = platform();
    darts& f = pupilOnTheLastDart(p, 2);
    // Double 1 missed inwards by 200 twips on each axis: single 1 leaves 1, a bust.
    QString shown;
    p.whileShown = [&](const test::ScriptedPlatform::Box&) {
        shown = f.c("text4").caption() + u'/' + f.c("text3").caption();
    };
    p.answerOk(computerBust);
    const qsizetype before = p.pauses.size();
    pupilDart(p, f, 2, test::offBoard, QStringLiteral("301"), {{0.4005, 0.7, 0.2}});
    QCOMPARE(shown, QStringLiteral("Single/1"));
    QCOMPARE(pausesSince(p, before), 1);
    QCOMPARE(f.c("targetcom").caption(), QStringLiteral("2"));
    QCOMPARE(f.c("you").backColour(), dartplay::yellow);
    QCOMPARE(f.c("text3").backColour(), dartplay::yellow);  // left as the bust found them
    QVERIFY(p.scriptUsed());
}

void TestTournament::pupilBustHandsOver() {
    test::ScriptedPlatform& p = platform();
    darts& f = openTournament();
    test::click(f.c("Command1"));
    // A turn started at 25: single 5 typed as 20, then the outer bull busts.
    f.c("target").setCaption(QStringLiteral("25"));
    f.pupilturn();
    pupilDart(p, f, 0, test::corner(-556, -1712), QStringLiteral("20"));
    QCOMPARE(f.c("target").caption(), QStringLiteral("20"));
    p.answerOk(QStringLiteral("You've bust !!. Your darts will not count."));
    const qsizetype before = p.pauses.size();
    p.draws({0.2, 0.7});  // the pupil's scatter, then the computer's darts
    queueComputer(p, onTarget);
    test::drag(f.c("arrow", 1), f, test::outerBull.toPoint());
    QVERIFY(p.scriptUsed());
    QCOMPARE(pausesSince(p, before), 7);  // one whole computer turn
    QCOMPARE(f.c("target").caption(), QStringLiteral("25"));
    QCOMPARE(f.c("targetcom").caption(), QStringLiteral("121"));
    QCOMPARE(f.c("you").backColour(), dartplay::yellow);
    QVERIFY(!f.c("scroller").enabled());
    QVERIFY(f.c("arrow", 0).visible() && f.c("arrow", 0).enabled());
}

void TestTournament::pupilsTurnEndsOnTheThirdDartOrABust_data() {
    QTest::addColumn<int>("remaining");
    QTest::addColumn<QPointF>("at");      // the third dart
    QTest::addColumn<QString>("typed");   // empty: the dart busts, nothing is typed
    QTest::addColumn<QString>("message");
    QTest::newRow("40 treble 20 overshoots")
        << 40 << test::treble20 << "" << QStringLiteral("You've bust !!. Your darts will not count.");
    QTest::newRow("20 single 20 is not on a double")
        << 20 << test::single20 << ""
        << QStringLiteral("You've bust !!. You must finish on a double. The darts will not count.");
    QTest::newRow("a wrong sum on the third dart")
        << 40 << test::single20 << "30" << QStringLiteral("You worked your score out wrong. That dart doesn't count!");
}

// Whichever way the pupil's turn ends, its message comes first, then one whole
// turn of the computer's, then the pupil throws again from the score it had.
void TestTournament::pupilsTurnEndsOnTheThirdDartOrABust() {
    QFETCH(int, remaining);
    QFETCH(QPointF, at);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    test::ScriptedPlatform& p = platform();
    darts& f = openTournament();
    test::click(f.c("Command1"));
    f.c("target").setCaption(QString::number(remaining));
    f.pupilturn();
    for (int i = 0; i < 2; ++i) pupilDart(p, f, i, test::offBoard, QString::number(remaining));
    QString computerSide;
    p.whileShown = [&](const test::ScriptedPlatform::Box&) {
        computerSide = f.c("com").backColour() == dartplay::yellow ? QStringLiteral("computer") : QStringLiteral("pupil");
    };
    p.answerOk(message);
    const qsizetype before = p.pauses.size();
    if (typed.isEmpty()) {
        p.draws({0.2, 0.7});
        queueComputer(p, onTarget);
        throwDart(p, f, 2, at, 0, perStep);
    } else {
        pupilDart(p, f, 2, at, typed, onTarget);
    }
    QVERIFY(p.scriptUsed());
    QCOMPARE(computerSide, QStringLiteral("pupil"));  // the message before the computer throws
    QCOMPARE(pausesSince(p, before), 7);
    QCOMPARE(f.c("targetcom").caption(), QStringLiteral("121"));
    QCOMPARE(f.c("target").caption(), QString::number(remaining));
    QCOMPARE(f.c("you").backColour(), dartplay::yellow);
    QVERIFY(!f.c("newtarget").enabled());
    QVERIFY(f.c("arrow", 0).visible() && f.c("arrow", 0).enabled() && !f.c("arrow", 1).visible());
}

void TestTournament::lostTournamentLowersTheBest() {
    test::ScriptedPlatform& p = platform();
    Module1.bestdarts = CellValue::text(QStringLiteral("Champion."));
    p.answerOk(QStringLiteral("Your best performance was to get past the Champion. round"));
    darts& f = openTournament();
    test::click(f.c("Command1"));
    winRound(p, f, QStringLiteral("Second"));
    QCOMPARE(Module1.bestdarts, CellValue::text(QStringLiteral("Second")));
    // Then the computer wins round 2: the best stays at Second.
    f.c("targetcom").setCaption(QStringLiteral("40"));
    for (int i = 0; i < 2; ++i) pupilDart(p, f, i, test::offBoard, QStringLiteral("301"));
    p.answer(vbNo, QStringLiteral("The computer has won in the Second round!! Do you want another game ?"));
    pupilDart(p, f, 2, test::offBoard, QStringLiteral("301"), onTarget);
    QCOMPARE(Module1.bestdarts, CellValue::text(QStringLiteral("Second")));
    QVERIFY(p.scriptUsed());
}

QTEST_MAIN(TestTournament)
#include "tst_tournament.moc"
