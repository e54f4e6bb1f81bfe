#include "darts/board.h"

#include <QTest>
#include <cmath>
#include <numbers>

using namespace quillory::dartplay;

namespace {

// An independent dartboard: the scoring rings written as a player would list
// them, and the sector taken from the clockwise angle from the top with the
// true pi. The boards under test bound their sectors with 3.142, so the points
// below keep clear of a bound by more than that difference.
struct ScoringRing {
    double inner, outer;
    int multiplier;
    const char* word;
};
struct Reference {
    double bull;       // below: the bull
    double outerBull;  // below: the outer bull (0: none)
    std::vector<ScoringRing> rings;
    double edge;  // from here: missed
};

const Reference standardRef{80, 200, {{1200, 1400, 3, "Treble"}, {2300, 2500, 2, "Double"}}, 2500};
const Reference doublesRef{80, 0, {{2300, 2500, 2, "Double"}}, 2500};
const Reference quadRef{80, 200, {{800, 1000, 4, "Quad"}, {1500, 1700, 3, "Treble"}, {2300, 2500, 2, "Double"}}, 2500};

constexpr int clockwise[20] = {20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5};

struct Expected {
    QString word, number;
    int multiplier;
};

Expected expected(const Reference& ref, double dx, double dy) {
    const double d = std::hypot(dx, dy);
    if (d < ref.bull) return {"Bull", "50", 1};
    if (d < ref.outerBull) return {"Outer bullseye", "25", 1};
    if (d >= ref.edge) return {"Missed", "0", 0};
    double theta = std::atan2(dx, -dy);  // clockwise from the top, y downwards
    if (theta < 0) theta += 2 * std::numbers::pi;
    const int sector = int(std::floor((theta + std::numbers::pi / 20) / (std::numbers::pi / 10))) % 20;
    const QString number = QString::number(clockwise[sector]);
    for (const ScoringRing& ring : ref.rings)
        if (d >= ring.inner && d < ring.outer) return {ring.word, number, ring.multiplier};
    return {"Single", number, 1};
}

const Board& boardNamed(const QString& name) {
    return name == u"standard" ? standardBoard() : name == u"doubles" ? doublesBoard() : quadBoard();
}
const Reference& referenceNamed(const QString& name) {
    return name == u"standard" ? standardRef : name == u"doubles" ? doublesRef : quadRef;
}

// A point at distance r from the hit origin, at a clockwise angle from the top.
QPointF polar(double r, double clockwiseAngle) {
    return {r * std::sin(clockwiseAngle), -r * std::cos(clockwiseAngle)};
}

}  // namespace

class TestBoard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hitTable_data();
    void hitTable();
    void namedCases_data();
    void namedCases();
    void scores();
    void drawingOrder();
};

void TestBoard::hitTable_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<QPointF>("offset");  // from the hit origin (5873, 3713) to the marker's corner
    for (const char* board : {"standard", "doubles", "quad"}) {
        auto row = [&](const QString& what, QPointF offset) {
            QTest::addRow("%s %s", board, qPrintable(what)) << QString::fromLatin1(board) << offset;
        };
        row("bull centre", {0, 0});
        row("bull 79.9 right", {79.9, 0});
        row("80 right", {80, 0});
        row("outer bull 150 up", {0, -150});
        row("199.9 left", {-199.9, 0});
        // Each ring edge exactly (3-4-5 triangles give whole distances) and just inside it.
        for (int edge : {80, 200, 800, 1000, 1200, 1400, 1500, 1700, 2300, 2500, 3000, 3050}) {
            const double k = edge / 5.0;
            row(QStringLiteral("edge %1 up-right").arg(edge), {3 * k, -4 * k});
            row(QStringLiteral("edge %1 down-left").arg(edge), {-4 * k, 3 * k});
            row(QStringLiteral("edge %1 down-right").arg(edge), {4 * k, 3 * k});
            row(QStringLiteral("edge %1 up-left").arg(edge), {-3 * k, -4 * k});
            row(QStringLiteral("inside %1 right").arg(edge), {edge - 0.1, 0});
            row(QStringLiteral("inside %1 left").arg(edge), {-(edge - 0.1), 0});
        }
        // Either side of every sector boundary, in the single band and in the double ring.
        for (int k = 0; k < 20; ++k) {
            const double bound = std::numbers::pi / 20 + k * std::numbers::pi / 10;
            for (double r : {1850.0, 2400.0}) {
                row(QStringLiteral("boundary %1 r%2 before").arg(k).arg(r), polar(r, bound - 0.003));
                row(QStringLiteral("boundary %1 r%2 after").arg(k).arg(r), polar(r, bound + 0.003));
            }
        }
        // Every sector's middle in each scoring band of the board.
        for (int k = 0; k < 20; ++k)
            for (double r : {500.0, 900.0, 1300.0, 1600.0, 2000.0, 2400.0})
                row(QStringLiteral("sector %1 r%2").arg(clockwise[k]).arg(r), polar(r, k * std::numbers::pi / 10));
        row("straight up", {0, -1000});
        row("straight down", {0, 1000});
        row("straight up in the double", {0, -2400});
        row("level right", {1000, 0});
        row("level left", {-1000, 0});
        row("off the board far right", {5000, 0});
        row("off the board top-left corner", {-5873, -3713});
        row("off the board at the markers' home", {7, -3593});
    }
}

void TestBoard::hitTable() {
    QFETCH(QString, board);
    QFETCH(QPointF, offset);
    const Expected want = expected(referenceNamed(board), offset.x(), offset.y());
    const Hit hit = hitTest(boardNamed(board), originX + offset.x(), originY + offset.y());
    QCOMPARE(hit.word, want.word);
    QCOMPARE(hit.number, want.number);
    QCOMPARE(hit.multiplier, want.multiplier);
}

void TestBoard::namedCases_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("score");
    QTest::newRow("treble 20 scores 60") << "standard" << QPointF(0, -1300) << "Treble" << "20" << 60;
    QTest::newRow("double 16") << "standard" << QPointF(-1939, 1411) << "Double" << "16" << 32;
    QTest::newRow("d 1300 is a single on the doubles board") << "doubles" << QPointF(0, -1300) << "Single" << "20" << 20;
    QTest::newRow("d 150 is a single on the doubles board") << "doubles" << QPointF(150, 0) << "Single" << "6" << 6;
    QTest::newRow("quad 20 scores 80") << "quad" << QPointF(0, -900) << "Quad" << "20" << 80;
    QTest::newRow("d 1300 is a single on the quad board") << "quad" << QPointF(0, -1300) << "Single" << "20" << 20;
    QTest::newRow("quad board treble at 1600") << "quad" << QPointF(0, 1600) << "Treble" << "3" << 9;
    QTest::newRow("outer bull") << "quad" << QPointF(150, 0) << "Outer bullseye" << "25" << 25;
    QTest::newRow("missed scores 0") << "standard" << QPointF(0, 2500) << "Missed" << "0" << 0;
    // The marker's corner on the board centre lies about 95 twips from the hit origin.
    QTest::newRow("corner on the centre is the outer bull") << "standard" << QPointF(67, 67) << "Outer bullseye"
                                                            << "25" << 25;
}

void TestBoard::namedCases() {
    QFETCH(QString, board);
    QFETCH(QPointF, offset);
    QFETCH(QString, word);
    QFETCH(QString, number);
    QFETCH(int, score);
    const Hit hit = hitTest(boardNamed(board), originX + offset.x(), originY + offset.y());
    QCOMPARE(hit.word, word);
    QCOMPARE(hit.number, number);
    QCOMPARE(hit.score(), score);
}

void TestBoard::scores() {
    // An angle exactly on a band bound leaves the number empty: the dart scores 0.
    QCOMPARE((Hit{"Single", "", 1}.score()), 0);
    QVERIFY(segmentAt(1000, 0) == 6 && segmentAt(-1000, 0) == 11);
    QVERIFY(Hit({"Missed", "0", 0}).missed());
    QVERIFY(!Hit({"Single", "0", 1}).missed());
}

void TestBoard::drawingOrder() {
    // Drawn from the outside in; every board ends on the red bull, and only the
    // boards with an outer bull draw its green disc.
    for (const Board* board : {&standardBoard(), &doublesBoard(), &quadBoard()}) {
        int last = 1 << 30;
        for (const Disc& disc : board->discs) {
            QVERIFY(disc.radius < last);
            last = disc.radius;
        }
        QCOMPARE(board->discs.back().radius, 80);
        QCOMPARE(board->discs.back().even, red);
        QCOMPARE(board->discs[board->discs.size() - 2].radius == 200, board->outerBull);
    }
    QCOMPARE(standardBoard().discs.front().radius, 3050);
    QCOMPARE(quadBoard().discs.front().radius, 3000);
}

QTEST_APPLESS_MAIN(TestBoard)
#include "tst_board.moc"
