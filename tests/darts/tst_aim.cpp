#include "darts/aim.h"
#include "darts/board.h"
#include "drawscript.h"

#include <QHash>
#include <QTest>
#include <cmath>
#include <numbers>

using namespace quillory;
using namespace quillory::dartplay;

namespace {

// The checkout as a player states it: treble 20 from 98 up (149 and 147 apart),
// a chosen treble from 97 to 71, the single leaving 50 or 40 from 70 to 51, the
// bull on 50, the single leaving 40 from 49 to 42 (43 goes for treble 3), then
// single 1 on an odd score and the double of half an even one.
QString expectedBed(int s) {
    static const QHash<int, QString> trebles = [] {
        QHash<int, QString> h;
        const QString table = QStringLiteral(
            "97:T3 96:T20 95:T15 94:T18 93:T3 92:T20 91:T17 90:T18 89:T3 88:T16 87:T3 86:T18 85:T15 84:T20 "
            "83:T17 82:T14 81:T15 80:T16 79:T13 78:T14 77:T15 76:T12 75:T13 74:T14 73:T11 72:T12 71:T13");
        for (const QString& pair : table.split(u' ')) h.insert(pair.section(u':', 0, 0).toInt(), pair.section(u':', 1));
        return h;
    }();
    if (s == 149) return QStringLiteral("T18");
    if (s == 147) return QStringLiteral("T3");
    if (s >= 98) return QStringLiteral("T20");
    if (s >= 71) return trebles.value(s);
    if (s >= 61) return QStringLiteral("S%1").arg(s - 50);
    if (s >= 51) return QStringLiteral("S%1").arg(s - 40);
    if (s == 50) return QStringLiteral("Bull");
    if (s == 43) return QStringLiteral("T3");
    if (s >= 42) return QStringLiteral("S%1").arg(s - 40);
    if (s % 2) return QStringLiteral("S1");
    return QStringLiteral("D%1").arg(s / 2);
}

constexpr int clockwise[20] = {20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5};

// The middle of a bed, by the true geometry of the board.
QPointF bedPoint(const QString& bed) {
    if (bed == u"Bull") return {centreX, centreY};
    const int number = bed.mid(1).toInt();
    const double radius = bed[0] == u'T' ? 1300 : bed[0] == u'D' ? 2400 : 1900;
    int position = 0;
    while (clockwise[position] != number) ++position;
    const double theta = -std::numbers::pi / 2 + position * std::numbers::pi / 10;  // y downwards
    return {centreX + radius * std::cos(theta), centreY + radius * std::sin(theta)};
}

QString bedOf(const Hit& hit) {
    if (hit.word == u"Outer bullseye") return QStringLiteral("Outer");
    if (hit.word == u"Bull") return QStringLiteral("Bull");
    return QString(hit.word == u"Treble" ? u'T' : hit.word == u"Double" ? u'D' : u'S') + hit.number;
}

}  // namespace

class TestAim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyScoreAimsAtItsBed();
    void listedPoints_data();
    void listedPoints();
    void aimDependsOnTheScoreAlone();
    void noRowLeavesTheLastAim();
    void computerError_data();
    void computerError();
};

void TestAim::everyScoreAimsAtItsBed() {
    for (int s = 1; s <= 501; ++s) {
        Aim aim;
        chooseaim(s, aim);
        const QString bed = expectedBed(s);
        const QPointF want = bedPoint(bed);
        // The board's angle constant is 3.142, so a bed by position lies within a twip of
        // the true one. Two fixed points lie inside their bed's middle: single 20 by 100
        // twips (still well within the single band), double 11 by 20.
        const double slack = bed == u"S20" ? 101 : bed == u"D11" ? 21 : 1;
        QVERIFY2(std::abs(aim.comx - want.x()) < slack && std::abs(aim.comy - want.y()) < slack,
                 qPrintable(QStringLiteral("%1 aims at (%2, %3), %4 is at (%5, %6)")
                                .arg(s).arg(aim.comx).arg(aim.comy).arg(bed).arg(want.x()).arg(want.y())));
        // Thrown without error, the dart scores that bed; at 50 the marker's corner on
        // the centre puts its middle in the outer bull.
        const QString scored = bedOf(hitTest(standardBoard(), aim.comx, aim.comy));
        QCOMPARE(scored, s == 50 ? QStringLiteral("Outer") : bed);
    }
}

void TestAim::listedPoints_data() {
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("side");
    QTest::addColumn<QPoint>("point");  // to the nearest twip
    QTest::newRow("149 T18 by position") << 149 << 1 << QPoint(6704, 2728);
    QTest::newRow("147 T3 by position") << 147 << -1 << QPoint(5940, 5080);
    QTest::newRow("43 T3 fixed") << 43 << 0 << QPoint(5940, 5080);
    QTest::newRow("91 T17") << 91 << 1 << QPoint(6342, 5016);
    QTest::newRow("73 T11 fixed") << 73 << 0 << QPoint(4640, 3780);
    QTest::newRow("69 S19") << 69 << -1 << QPoint(5353, 5587);
    QTest::newRow("50 bull centre") << 50 << 0 << QPoint(5940, 3780);
    QTest::newRow("45 S5") << 45 << -1 << QPoint(5353, 1973);
    QTest::newRow("41 S1") << 41 << 1 << QPoint(6527, 1973);
    QTest::newRow("40 D20 fixed") << 40 << 0 << QPoint(5940, 1380);
    QTest::newRow("32 D16") << 32 << -1 << QPoint(3998, 5191);
    QTest::newRow("10 D5") << 10 << -1 << QPoint(5199, 1497);
    QTest::newRow("2 D1") << 2 << 1 << QPoint(6681, 1497);
    QTest::newRow("301 T20") << 301 << 0 << QPoint(5940, 2480);
}

void TestAim::listedPoints() {
    QFETCH(int, remaining);
    QFETCH(int, side);
    QFETCH(QPoint, point);
    Aim aim;
    chooseaim(remaining, aim);
    QCOMPARE(aim.aimside, side);
    QCOMPARE(QPoint(qRound(aim.comx), qRound(aim.comy)), point);
}

void TestAim::aimDependsOnTheScoreAlone() {
    Aim fresh, used;
    chooseaim(149, used);  // a bed row before
    chooseaim(40, used);   // then a fixed point
    chooseaim(40, fresh);
    QCOMPARE(used.comx, fresh.comx);
    QCOMPARE(used.comy, fresh.comy);
    QCOMPARE(used.aimside, 0);
}

void TestAim::noRowLeavesTheLastAim() {
    Aim aim;
    chooseaim(32, aim);
    const Aim before = aim;
    chooseaim(0, aim);
    QCOMPARE(aim.comx, before.comx);
    QCOMPARE(aim.comy, before.comy);
    QCOMPARE(aim.aimindex, before.aimindex);
}

void TestAim::computerError_data() {
    QTest::addColumn<int>("roundno");
    QTest::addColumn<QString>("draws");  // error, then the two directions
    QTest::addColumn<QPointF>("offset");
    QTest::newRow("round 1 largest error") << 1 << "0.999999 0.2 0.7" << QPointF(499, -499);
    QTest::newRow("round 1 no error") << 1 << "0 0.7 0.2" << QPointF(0, 0);
    QTest::newRow("the Final largest error") << 7 << "0.999999 0.7 0.7" << QPointF(-71, -71);
    QTest::newRow("round 3 half") << 3 << "0.5 0.2 0.2" << QPointF(83, 83);
}

void TestAim::computerError() {
    QFETCH(int, roundno);
    QFETCH(QString, draws);
    QFETCH(QPointF, offset);
    test::ScriptedDraws script(draws);
    const Point p = computerLanding({5940, 2480}, comspread(roundno), script);
    QCOMPARE(QPointF(p.x, p.y), QPointF(5940, 2480) + offset);
    QCOMPARE(script.log, QStringLiteral("FFF"));
}

QTEST_APPLESS_MAIN(TestAim)
#include "tst_aim.moc"
