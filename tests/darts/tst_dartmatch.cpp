#include "app/pairmenu.h"
#include "darts/dart.h"
#include "darts/dartscreen.h"
#include "darts/doubledarts.h"
#include "darts/quaddarts.h"
#include "dartplay.h"
#include "drag.h"

#include <QLabel>
#include <QTimer>

using namespace quillory;
using namespace quillory::ui;
using test::throwDart;
using test::typeScore;

namespace {

const QString bust = QStringLiteral("You've bust !!. Your darts will not count.");
const QString notOnADouble = QStringLiteral("You've bust !!. You must finish on a double. The darts will not count.");
const QString wrongSum = QStringLiteral("You worked your score out wrong. That dart doesn't count!");

// The colour of the form's image at a point in twips.
QColor pixelAt(Form& f, double x, double y) { return f.image().pixelColor(px(int(x)), px(int(y))); }

}  // namespace

class TestDartMatch : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void scriptedMatch();
    void boardsFromTheirButtons_data();
    void boardsFromTheirButtons();
    void promptsAskAgain();
    void typingBox();
    void finishingRules_data();
    void finishingRules();
    void swingKeepsInRange();
    void dropOnALabelDoesNotLand();
    void anotherGameAfterTheMatch();
    void exitAndReopen_data();
    void exitAndReopen();
};

void TestDartMatch::scriptedMatch() {
    test::ScriptedPlatform& p = platform();
    Form& f = test::openDartMatch("Command8", "dart");
    QVERIFY(f.c("Command1").enabled());
    QVERIFY(!f.c("arrow", 0).visible());

    // A name too long is asked for again; so is a number of games that is no whole number.
    p.type(QStringLiteral("<b>Ann</b>"), test::namePrompt1);
    p.type(QStringLiteral("<b>Ann"), test::namePrompt1);
    p.type(QStringLiteral("Benedict"), test::namePrompt2);
    p.type(QStringLiteral("0"), test::gamesPrompt);
    p.type(QStringLiteral("1.5"), test::gamesPrompt);
    p.type(QStringLiteral("02"), test::gamesPrompt);
    test::click(f.c("Command1"));
    QVERIFY(p.scriptUsed());
    QCOMPARE(f.c("player1").caption(), QStringLiteral("<b>Ann"));
    // Shown as typed, never read as markup.
    auto* shown = qobject_cast<QLabel*>(f.c("player1").widget());
    QVERIFY(shown && shown->textFormat() == Qt::PlainText && shown->text() == u"<b>Ann");
    QCOMPARE(f.c("player2").caption(), QStringLiteral("Benedict"));
    QVERIFY(!f.c("Command1").enabled());
    QCOMPARE(f.c("targetcom").caption(), QStringLiteral("301"));
    QCOMPARE(f.c("player1").backColour(), dartplay::yellow);
    Control& left = f.c("newtargetcom");
    Control& right = f.c("newtarget");

    // Leg 1, Ann: treble 20 three times, the swing running during the first aim.
    throwDart(p, f, 0, test::treble20, 3);
    QCOMPARE(f.c("scroller").value(), 6);
    QCOMPARE(f.c("text4").caption(), QStringLiteral("Treble"));
    QCOMPARE(f.c("text3").caption(), QStringLiteral("20"));
    QCOMPARE(f.c("text3").backColour(), dartplay::yellow);
    QVERIFY(left.enabled() && left.hasFocus());
    QVERIFY(!f.c("Timer1").enabled());
    typeScore(left, QStringLiteral("241"));
    QCOMPARE(p.beeps, 1);
    QCOMPARE(f.c("targetcom").caption(), QStringLiteral("241"));
    QVERIFY(!left.enabled());
    QCOMPARE(f.c("text3").backColour(), dartplay::magenta);
    QVERIFY(f.c("arrow", 1).visible());
    throwDart(p, f, 1, test::treble20);
    typeScore(left, QStringLiteral("181"));
    throwDart(p, f, 2, test::treble20);
    // A wrong sum costs the dart.
    p.answerOk(wrongSum);
    typeScore(left, QStringLiteral("131"));
    QCOMPARE(f.c("targetcom").caption(), QStringLiteral("181"));
    QCOMPARE(f.c("player2").backColour(), dartplay::yellow);
    QVERIFY(!f.c("arrow", 1).visible());

    // Ben misses three times and types the unchanged score.
    for (int i = 0; i < 3; ++i) {
        throwDart(p, f, i, test::offBoard);
        QCOMPARE(f.c("text1").caption(), QStringLiteral("Missed"));
        QCOMPARE(f.c("text2").caption(), QStringLiteral("0"));
        typeScore(right, QStringLiteral("301"));
    }

    // Ann: treble 20, then treble 20 again would leave 1: a bust voids the turn.
    throwDart(p, f, 0, test::treble20);
    typeScore(left, QStringLiteral("121"));
    throwDart(p, f, 1, test::treble20);
    typeScore(left, QStringLiteral("61"));
    p.answerOk(bust);
    throwDart(p, f, 2, test::treble20);
    QCOMPARE(f.c("targetcom").caption(), QStringLiteral("181"));
    QCOMPARE(f.c("player2").backColour(), dartplay::yellow);
    QVERIFY(!left.enabled());

    for (int i = 0; i < 3; ++i) {
        throwDart(p, f, i, test::offBoard);
        typeScore(right, QStringLiteral("301"));
    }
    // Ann: treble 20 twice and treble 11 leave 28.
    throwDart(p, f, 0, test::treble20);
    typeScore(left, QStringLiteral("121"));
    throwDart(p, f, 1, test::treble20);
    typeScore(left, QStringLiteral("61"));
    throwDart(p, f, 2, test::treble11);
    typeScore(left, QStringLiteral("28"));
    for (int i = 0; i < 3; ++i) {
        throwDart(p, f, i, test::offBoard);
        typeScore(right, QStringLiteral("301"));
    }
    // Double 14 wins the leg; the loser opens the next one.
    throwDart(p, f, 0, test::double14);
    QCOMPARE(f.c("text4").caption(), QStringLiteral("Double"));
    p.answerOk(QStringLiteral("<b>Ann is the winner of that leg!!"));
    typeScore(left, QStringLiteral("0"));
    QCOMPARE(f.c("player1score").caption(), QStringLiteral("1"));
    QCOMPARE(f.c("targetcom").caption(), QStringLiteral("301"));
    QCOMPARE(f.c("target").caption(), QStringLiteral("301"));
    QCOMPARE(f.c("player2").backColour(), dartplay::yellow);

    // Leg 2 goes the same way; "02" games is the number 2, so Ann wins the match.
    const QStringList annDarts[] = {{"T20:241", "T20:181", "T20:121"}, {"T20:61", "T11:28", "OFF:28"}};
    for (const QStringList& turn : annDarts) {
        for (int i = 0; i < 3; ++i) {
            throwDart(p, f, i, test::offBoard);
            typeScore(right, QStringLiteral("301"));
        }
        for (int i = 0; i < 3; ++i) {
            const QString bed = turn[i].section(u':', 0, 0);
            throwDart(p, f, i, bed == u"T20" ? test::treble20 : bed == u"T11" ? test::treble11 : test::offBoard);
            typeScore(left, turn[i].section(u':', 1));
        }
    }
    for (int i = 0; i < 3; ++i) {
        throwDart(p, f, i, test::offBoard);
        typeScore(right, QStringLiteral("301"));
    }
    throwDart(p, f, 0, test::double14);
    p.answerOk(QStringLiteral("<b>Ann is the winner of that leg!!"));
    p.answerOk(QStringLiteral("<b>Ann has won by 2 games to 0"));
    p.answer(vbNo, QStringLiteral("Do you want another game ?"));
    typeScore(left, QStringLiteral("0"));
    QVERIFY(p.scriptUsed());
    QVERIFY(!f.loaded());
    QVERIFY(form<pairmenu>().loaded());
}

void TestDartMatch::boardsFromTheirButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("at1300");  // straight above the centre: treble or single 20
    QTest::addColumn<QColor>("at900");   // quad or single 20
    QTest::addColumn<QColor>("at150");   // left of the centre: outer bull or single 11
    const QColor red(Qt::red), lightGreen(0x80, 0xFF, 0x80), grey(0x40, 0x40, 0x40), cream(0xFF, 0xFF, 0xE0);
    QTest::newRow("Trebles") << "Command8" << "dart" << red << grey << lightGreen;
    QTest::newRow("Doubles") << "Command9" << "doubledarts" << grey << grey << cream;
    QTest::newRow("Quads") << "Command11" << "quaddarts" << grey << red << lightGreen;
}

void TestDartMatch::boardsFromTheirButtons() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QColor, at1300);
    QFETCH(QColor, at900);
    QFETCH(QColor, at150);
    Form& f = test::openDartMatch(button.toLatin1().constData(), name.toLatin1().constData());
    QCOMPARE(f.window()->windowTitle(), QStringLiteral("Darts"));
    QVERIFY(!form<pairmenu>().loaded());
    // The 20 is a red bed: its treble and quad rings are red, its singles dark grey.
    QCOMPARE(pixelAt(f, 5940, 3780 - 1300), at1300);
    QCOMPARE(pixelAt(f, 5940, 3780 - 900), at900);
    QCOMPARE(pixelAt(f, 5940 - 150, 3780), at150);
    QCOMPARE(pixelAt(f, 5940, 3780), QColor(Qt::red));
    QCOMPARE(pixelAt(f, 5940 + 2400, 3780), QColor(0x80, 0xFF, 0x80));  // double 6: the slice not drawn
    QCOMPARE(pixelAt(f, 5940, 3780 - 2400), QColor(Qt::red));            // double 20

}

void TestDartMatch::promptsAskAgain() {
    test::ScriptedPlatform& p = platform();
    Form& f = test::openDartMatch("Command8", "dart");
    p.type(QString(), test::namePrompt1);  // Cancel
    p.type(QStringLiteral("Alexandra"), test::namePrompt1);
    p.type(QStringLiteral(" "), test::namePrompt1);
    p.type(QStringLiteral("Abigaile"), test::namePrompt2);
    p.type(QStringLiteral("3 games"), test::gamesPrompt);
    p.type(QStringLiteral("-3"), test::gamesPrompt);
    p.type(QStringLiteral("3.0"), test::gamesPrompt);
    test::click(f.c("Command1"));
    QVERIFY(p.scriptUsed());
    QCOMPARE(f.c("player1").caption(), QStringLiteral(" "));
    QCOMPARE(f.c("player2").caption(), QStringLiteral("Abigaile"));
    QCOMPARE(static_cast<dartplay::DartMatch&>(f).gamestowin(), 3LL);
}

void TestDartMatch::typingBox() {
    test::ScriptedPlatform& p = platform();
    Form& f = test::openDartMatch("Command8", "dart");
    test::startMatch(p, f);
    Control& box = f.c("newtargetcom");
    throwDart(p, f, 0, test::single20);
    // "02" is emptied by the next key, which then starts a new entry.
    test::typeInto(box, QStringLiteral("02"));
    test::typeInto(box, QStringLiteral("2"));
    QCOMPARE(box.text(), QStringLiteral("2"));
    test::typeInto(box, QStringLiteral("a"));
    test::pressEnter(box);  // "2a" is emptied: Enter checks nothing
    QCOMPARE(box.text(), QString());
    test::pressEnter(box);  // nor on an empty box
    QVERIFY(box.enabled());
    QCOMPARE(p.shown.size(), 3);  // the three prompts only
    // A minus sign alone reads as 0, so the next key wipes it.
    test::typeInto(box, QStringLiteral("-281"));
    QCOMPARE(box.text(), QStringLiteral("281"));
    test::pressEnter(box);
    QCOMPARE(p.beeps, 1);
    QVERIFY(!box.enabled());
    QCOMPARE(f.c("targetcom").caption(), QStringLiteral("281"));
    QVERIFY(f.c("arrow", 1).visible());
}

void TestDartMatch::finishingRules_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("message");  // a bust message, or empty: typing 0 wins the leg
    QTest::newRow("standard 50 bull finishes") << "dart" << "Command8" << 50 << test::bull << "";
    QTest::newRow("standard 25 outer bull busts") << "dart" << "Command8" << 25 << test::outerBull << notOnADouble;
    QTest::newRow("standard 32 double 16 finishes") << "dart" << "Command8" << 32 << test::double16 << "";
    QTest::newRow("standard 40 treble 20 busts") << "dart" << "Command8" << 40 << test::treble20 << bust;
    QTest::newRow("doubles 50 bull finishes") << "doubledarts" << "Command9" << 50 << test::bull << "";
    QTest::newRow("doubles 20 single 20 busts") << "doubledarts" << "Command9" << 20 << test::single20
                                                << notOnADouble;
    QTest::newRow("doubles 21 single 20 where the treble would be") << "doubledarts" << "Command9" << 21 << test::treble20
                                                          << bust;
    QTest::newRow("quad 40 quad 10 busts") << "quaddarts" << "Command11" << 40 << test::quad10 << notOnADouble;
    QTest::newRow("quad 50 bull finishes") << "quaddarts" << "Command11" << 50 << test::bull << "";
}

void TestDartMatch::finishingRules() {
    QFETCH(QString, name);
    QFETCH(QString, button);
    QFETCH(int, remaining);
    QFETCH(QPointF, at);
    QFETCH(QString, message);
    test::ScriptedPlatform& p = platform();
    Form& f = test::openDartMatch(button.toLatin1().constData(), name.toLatin1().constData());
    test::startMatch(p, f, QStringLiteral("2"));
    // Player 1 to throw again, from `remaining`.
    auto& match = static_cast<dartplay::DartMatch&>(f);
    f.c("targetcom").setCaption(QString::number(remaining));
    match.nextturn();
    match.nextturn();
    if (!message.isEmpty()) {
        p.answerOk(message);
        throwDart(p, f, 0, at);
        QCOMPARE(f.c("targetcom").caption(), QString::number(remaining));  // as the turn began
        QCOMPARE(f.c("player2").backColour(), dartplay::yellow);
    } else {
        throwDart(p, f, 0, at);
        p.answerOk(QStringLiteral("Ann is the winner of that leg!!"));
        typeScore(f.c("newtargetcom"), QStringLiteral("0"));
        QCOMPARE(f.c("player1score").caption(), QStringLiteral("1"));
    }
    QVERIFY(p.scriptUsed());
}

void TestDartMatch::swingKeepsInRange() {
    test::ScriptedPlatform& p = platform();
    Form& f = test::openDartMatch("Command9", "doubledarts");
    test::startMatch(p, f);
    Control& scroller = f.c("scroller");
    test::Drag drag(f.c("arrow", 0));
    drag.moveTo(f, QPoint(4000, 7000));
    QVERIFY(scroller.enabled() && f.c("Timer1").enabled());
    // Each move over the form enables the timer again, without restarting it: the
    // tick stays due when it was. (A restarted timer may well get its old id back,
    // so only the time left shows a restart.) No event is handled meanwhile.
    QTest::qSleep(30);
    drag.moveTo(f, QPoint(4200, 7000));
    QVERIFY(f.c("Timer1").qtimer()->isActive());
    QVERIFY2(f.c("Timer1").qtimer()->remainingTime() <= 35,
             qPrintable(QStringLiteral("%1 ms left").arg(f.c("Timer1").qtimer()->remainingTime())));
    // Moved by hand to an odd value, the swing still turns back at the end.
    scroller.setValue(9);
    f.c("Timer1").fireTimer();
    QCOMPARE(scroller.value(), 10);
    f.c("Timer1").fireTimer();
    QCOMPARE(scroller.value(), 8);
    // Dropped at 8: the marker lands 560 twips away on each axis.
    p.draws({0.2, 0.7});
    drag.moveTo(f, QPoint(4995, 1995));  // whole pixels
    drag.release();
    QCOMPARE(f.c("arrow", 0).left(), 4995 + 560);
    QCOMPARE(f.c("arrow", 0).top(), 1995 - 560);
    QVERIFY(!f.c("Timer1").enabled());
    QVERIFY(scroller.enabled());
    QCOMPARE(scroller.value(), 8);
}

void TestDartMatch::dropOnALabelDoesNotLand() {
    test::ScriptedPlatform& p = platform();
    Form& f = test::openDartMatch("Command8", "dart");
    test::startMatch(p, f);
    Control& marker = f.c("arrow", 0);
    test::dragOnto(marker, f.c("Label1"));  // the board's "20"
    QCOMPARE(QPoint(marker.left(), marker.top()), QPoint(dartplay::markerHomeX, dartplay::markerHomeY));
    QVERIFY(marker.enabled());
    QVERIFY(f.c("Timer1").enabled());  // the swing goes on
    QCOMPARE(f.c("text4").caption(), QString());
    QVERIFY(!f.c("newtargetcom").enabled());
    // The same marker can then be thrown.
    throwDart(p, f, 0, test::treble20);
    QCOMPARE(f.c("text4").caption(), QStringLiteral("Treble"));
}

void TestDartMatch::anotherGameAfterTheMatch() {
    test::ScriptedPlatform& p = platform();
    Form& f = test::openDartMatch("Command8", "dart");
    test::startMatch(p, f);
    auto& match = static_cast<dartplay::DartMatch&>(f);
    f.c("targetcom").setCaption(QStringLiteral("32"));
    f.c("target").setCaption(QStringLiteral("117"));
    match.nextturn();
    match.nextturn();
    throwDart(p, f, 0, test::double16);
    p.answerOk(QStringLiteral("Ann is the winner of that leg!!"));
    p.answerOk(QStringLiteral("Ann has won by 1 games to 0"));
    p.answer(vbYes, QStringLiteral("Do you want another game ?"));
    p.type(QStringLiteral("Cy"), test::namePrompt1);
    p.type(QStringLiteral("Di"), test::namePrompt2);
    p.type(QStringLiteral("3"), test::gamesPrompt);
    typeScore(f.c("newtargetcom"), QStringLiteral("0"));
    QVERIFY(p.scriptUsed());
    // A new match: names and games asked again, everything reset, and player 2 throws first.
    QCOMPARE(f.c("player1").caption(), QStringLiteral("Cy"));
    QCOMPARE(f.c("player1score").caption(), QStringLiteral("0"));
    QCOMPARE(f.c("targetcom").caption(), QStringLiteral("301"));
    QCOMPARE(f.c("target").caption(), QStringLiteral("301"));
    QCOMPARE(f.c("player2").backColour(), dartplay::yellow);
    QCOMPARE(match.gamestowin(), 3LL);
    QVERIFY(f.c("arrow", 0).visible() && !f.c("arrow", 1).visible());
}

void TestDartMatch::exitAndReopen_data() {
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("EXIT") << false;
    QTest::newRow("the window's close button") << true;
}

void TestDartMatch::exitAndReopen() {
    QFETCH(bool, closeButton);
    Form& f = test::openDartMatch("Command11", "quaddarts");
    test::startMatch(platform(), f);
    // Aimed long enough for the swing to turn back from 10 (2, 4, 6, 8, 10, 8).
    throwDart(platform(), f, 0, test::treble20, 6);
    QCOMPARE(static_cast<dartplay::DartScreen&>(f).wobblestep(), -1);
    if (closeButton) f.window()->close();
    else test::click(f.c("Command14"));
    QVERIFY(!f.loaded());
    QVERIFY(form<pairmenu>().loaded());
    QCOMPARE(static_cast<dartplay::DartMatch&>(f).gamestowin(), 0LL);
    // Opened anew, the swing starts again from 0 going up.
    Form& again = test::openDartMatch("Command11", "quaddarts");
    QCOMPARE(&again, &f);
    QVERIFY(again.c("Command1").enabled());
    QCOMPARE(again.c("scroller").value(), 0);
    QVERIFY(!again.c("scroller").enabled());
    QCOMPARE(static_cast<dartplay::DartScreen&>(again).wobblestep(), 1);
    test::startMatch(platform(), again);
    test::Drag drag(again.c("arrow", 0));
    drag.moveTo(again, QPoint(4000, 7000));
    again.c("Timer1").fireTimer();
    QCOMPARE(again.c("scroller").value(), 2);
    drag.release();
}

QTEST_MAIN(TestDartMatch)
#include "tst_dartmatch.moc"
