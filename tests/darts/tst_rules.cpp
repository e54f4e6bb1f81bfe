/*
 * Tests the darts rule functions without a GUI, one slot per rule, most fed by a matching _data
 * table. It covers the aiming swing's stepping and turning, the scatter of a landing point from a
 * drop point, the verdict on one dart against the score remaining, the check of a typed remaining
 * score, name and games-to-win answers, and round names. The scatter test runs on a scripted draw
 * source, so its random choices are fixed.
 */
#include "darts/rounds.h"
#include "darts/rules.h"
#include "darts/throw.h"
#include "drawscript.h"

#include <QTest>

using namespace quillory;
using namespace quillory::dartplay;

class TestRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void swingRunsToTheEndsAndBack();
    void swingFromAnOddValueTurnsAtTheEnd_data();
    void swingFromAnOddValueTurnsAtTheEnd();
    void scatter_data();
    void scatter();
    void verdict_data();
    void verdict();
    void typedRemaining_data();
    void typedRemaining();
    void names_data();
    void names();
    void gamesToWinAnswers_data();
    void gamesToWinAnswers();
    void rounds();
};

// Swing starts from its default state, and each swingTick returns the next state rather than
// changing s.
void TestRules::swingRunsToTheEndsAndBack() {
    Swing s;
    QList<int> values;
    for (int i = 0; i < 16; ++i) {
        s = swingTick(s);
        values << s.value;
    }
    // From 0 the value moves by 2 each tick and turns back at 10 and at -10. The sixteenth tick
    // comes just after the turn at -10, so the direction is back to 1.
    QCOMPARE(values, (QList<int>{2, 4, 6, 8, 10, 8, 6, 4, 2, 0, -2, -4, -6, -8, -10, -8}));
    QCOMPARE(s.wobblestep, 1);
}

void TestRules::swingFromAnOddValueTurnsAtTheEnd_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("9 rising stops at 10 and turns") << 9 << 1 << QList<int>{10, 8, 6};
    QTest::newRow("-9 falling stops at -10 and turns") << -9 << -1 << QList<int>{-10, -8, -6};
    QTest::newRow("7 rising") << 7 << 1 << QList<int>{9, 10, 8};
    QTest::newRow("10 set by hand while rising") << 10 << 1 << QList<int>{10, 8, 6};
    QTest::newRow("-10 set by hand while falling") << -10 << -1 << QList<int>{-10, -8, -6};
}

// The value is clamped to the end rather than stepping past it. From 9 rising, 9 + 2 would be 11,
// so it stops at 10. The next tick turns and gives 8.
void TestRules::swingFromAnOddValueTurnsAtTheEnd() {
    // Regression: an odd value set by hand once stepped past the ends of the range.
    QFETCH(int, start);
    QFETCH(int, step);
    QFETCH(QList<int>, values);
    Swing s{start, step};
    for (int want : values) {
        s = swingTick(s);
        QCOMPARE(s.value, want);
        // Every tick is checked against the ±10 range, not just the final one.
        QVERIFY(s.value >= -10 && s.value <= 10);
    }
}

void TestRules::scatter_data() {
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("perStep");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<QPointF>("landing");
    const QPointF drop(5000, 3000);
    // Each axis moves by scroll times perStep, with its sign set by a scripted draw. For example,
    // 10 × 70 gives 700, added on both axes or taken from both. A scroll of 0 lands on the drop
    // point whatever is drawn.
    QTest::newRow("at 0 lands on the drop point") << 0 << 70 << "0/2 1/2" << drop;
    QTest::newRow("10 both added") << 10 << 70 << "0/2 0/2" << drop + QPointF(700, 700);
    QTest::newRow("10 both taken") << 10 << 70 << "1/2 1/2" << drop + QPointF(-700, -700);
    // Here -6 × 70 = -420. Added on x it moves left, and taken on y it gives +420.
    QTest::newRow("-6 with signx 1 moves left") << -6 << 70 << "0/2 1/2" << drop + QPointF(-420, 420);
    QTest::newRow("tournament -10 is 500") << -10 << 50 << "1/2 0/2" << drop + QPointF(500, -500);
}

void TestRules::scatter() {
    QFETCH(int, scroll);
    QFETCH(int, perStep);
    QFETCH(QString, draws);
    QFETCH(QPointF, landing);
    // The draws are scripted, and the script's log is compared after the call, so each draw the
    // rule asks for shows in the test.
    test::ScriptedDraws script(draws);
    const Point p = dartplay::scatter({5000, 3000}, scroll, perStep, script);
    QCOMPARE(QPointF(p.x, p.y), landing);
    QCOMPARE(script.log, QStringLiteral("FF"));
}

void TestRules::verdict_data() {
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("dartscore");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<bool>("wins");  // when the sum is typed right
    const int counts = int(Verdict::Counts), bust = int(Verdict::Bust), noDouble = int(Verdict::NotOnADouble);
    // A dart busts when it would leave 1 or go below 0. When it would reach exactly 0, only a
    // double or the 50 bull counts; any other multiplier is NotOnADouble.
    QTest::newRow("50 bull finishes") << 50 << 50 << 1 << counts << true;
    QTest::newRow("25 outer bull is not a double") << 25 << 25 << 1 << noDouble << false;
    QTest::newRow("32 double 16 finishes") << 32 << 32 << 2 << counts << true;
    QTest::newRow("32 single 16 leaves 16") << 32 << 16 << 1 << counts << false;
    QTest::newRow("3 single 2 leaves 1") << 3 << 2 << 1 << bust << false;
    QTest::newRow("40 treble 20 overshoots") << 40 << 60 << 3 << bust << false;
    QTest::newRow("20 single 20 is not a double") << 20 << 20 << 1 << noDouble << false;
    QTest::newRow("40 quad 10 is not a double") << 40 << 40 << 4 << noDouble << false;
    QTest::newRow("81 quad 20 leaves 1") << 81 << 80 << 4 << bust << false;
    QTest::newRow("82 quad 20 leaves 2") << 82 << 80 << 4 << counts << false;
    // A miss scores 0, so the remainder never changes and cannot bust.
    QTest::newRow("missed never busts") << 2 << 0 << 0 << counts << false;
    QTest::newRow("2 single 1 leaves 1") << 2 << 1 << 1 << bust << false;
}

void TestRules::verdict() {
    QFETCH(int, remaining);
    QFETCH(int, dartscore);
    QFETCH(int, multiplier);
    QFETCH(int, verdict);
    QFETCH(bool, wins);
    QCOMPARE(int(judgeDart(dartscore, multiplier, remaining)), verdict);
    // finishesLeg is asked only for darts that count, and it gets the remainder after the dart.
    // For example, 32 − 32 = 0 with a double wins, while 32 − 16 leaves 16 and does not.
    if (verdict == int(Verdict::Counts)) QCOMPARE(finishesLeg(remaining - dartscore, dartscore, multiplier), wins);
}

void TestRules::typedRemaining_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("dartscore");
    QTest::addColumn<bool>("right");
    // The typed text must equal remaining minus dartscore. For example, 301 − 60 = 241, and 251 is
    // wrong.
    QTest::newRow("301-60 typed 241") << "241" << 301 << 60 << true;
    QTest::newRow("301-60 typed 251") << "251" << 301 << 60 << false;
    QTest::newRow("a miss keeps the score") << "97" << 97 << 0 << true;
    QTest::newRow("finishing 0") << "0" << 32 << 32 << true;
    // 32 − 16 is 16, so "-16" fails the comparison.
    QTest::newRow("a negative is always wrong") << "-16" << 32 << 16 << false;
}

void TestRules::typedRemaining() {
    QFETCH(QString, typed);
    QFETCH(int, remaining);
    QFETCH(int, dartscore);
    QFETCH(bool, right);
    QCOMPARE(rightRemaining(typed, remaining, dartscore), right);
}

void TestRules::names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    // Names are accepted up to 8 characters. A lone blank counts as a name, and the empty string
    // does not.
    QTest::newRow("8 letters") << "Abigaile" << true;
    QTest::newRow("9 letters") << "Alexandra" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("a single blank") << " " << true;
}

void TestRules::names() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(acceptableName(name), accepted);
}

void TestRules::gamesToWinAnswers_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("games");  // 0: asked again
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("03 is the number 3") << "03" << 3;
    QTest::newRow("3.0 is the number 3") << "3.0" << 3;
    QTest::newRow("blanks round it") << " 2 " << 2;
    QTest::newRow("0 asked again") << "0" << 0;
    QTest::newRow("empty asked again") << "" << 0;
    QTest::newRow("2.5 asked again") << "2.5" << 0;
    QTest::newRow("-2 asked again") << "-2" << 0;
    QTest::newRow("3 games asked again") << "3 games" << 0;
    QTest::newRow("letters asked again") << "three" << 0;
}

void TestRules::gamesToWinAnswers() {
    QFETCH(QString, answer);
    QFETCH(int, games);
    // gamesToWin returns an empty optional for an answer it rejects. value_or(0) turns that into
    // the table's 0.
    const auto got = gamesToWin(answer);
    QCOMPARE(got.value_or(0), games);
}

// roundName covers rounds 1 to 7 and gives an empty string past them. bestAfterWinning names the
// round reached after winning round n, and after 7 it gives "Champion.".
void TestRules::rounds() {
    QCOMPARE(roundName(1), QStringLiteral("First"));
    QCOMPARE(roundName(5), QStringLiteral("Q-Final"));
    QCOMPARE(roundName(7), QStringLiteral("Final"));
    QCOMPARE(roundName(8), QString());
    QCOMPARE(bestAfterWinning(1), QStringLiteral("Second"));
    QCOMPARE(bestAfterWinning(6), QStringLiteral("Final"));
    QCOMPARE(bestAfterWinning(7), QStringLiteral("Champion."));
}

QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
