// The Sum Search board without a screen: dealing, planting, where tiles may
// lie, the check of a marked sum, the tile pairs and the clocks.

#include "drawscript.h"
#include "levelgames/gameclock.h"
#include "levelgames/sumboard.h"
#include "levelgames/tiletray.h"

#include <QTest>
#include <map>

using namespace quillory;
using quillory::test::ScriptedDraws;

// Registers GridCell with Qt's meta-type system so that QTest data columns can hold it through
// addColumn<GridCell> and QFETCH.
Q_DECLARE_METATYPE(quillory::GridCell)

namespace {

// Every draw gives `fraction`, except those listed by their place in the order.
class FixedDraws final : public DrawSource {
public:
    // Positions in `except` are zero-based. They are counted over every draw taken, whether it
    // came through fresh() or next(). Any position not listed gets `fraction`.
    explicit FixedDraws(double fraction, std::map<int, double> except = {}) : fraction_(fraction), except_(std::move(except)) {}
    // fresh() and next() both go through take(), so a FixedDraws cannot tell the two kinds of draw
    // apart. The tests that use it therefore check only values and counts, never the kind of draw.
    double fresh() override { return take(); }
    double next() override { return take(); }
    // The number of draws taken so far. take() uses it as the key into except_ and then increments
    // it. The tests read it afterwards to check how many draws a call consumed.
    int count = 0;

private:
    double take() {
        // The lookup uses the position before the increment, so the first draw is position 0. With
        // FixedDraws(0.5, {{15, x}}), draws 0 to 14 give 0.5, the sixteenth gives x, and every
        // later draw gives 0.5 again.
        const auto it = except_.find(count++);
        return it == except_.end() ? fraction_ : it->second;
    }
    double fraction_;
    std::map<int, double> except_;
};

// Row times 100 plus column, so (7,15) gives 715 and (13,1) gives 1301. Each cell of the 13 by 15
// grid gets its own number.
int element(GridCell c) { return 100 * c.row + c.col; }

// Each number is its own element number, so a planted value names its cells.
SumBoard numberedBoard() {
    SumBoard b;
    // Only number cells are set. Because each holds its own element number, a planted sum of two
    // cells can be traced back to them: for example 303 + 505 = 808.
    for (GridCell c : SumBoard::numberCells()) b.set(c, element(c));
    return b;
}

// A board of 50s with the numbers given as "r,c=v r,c=v ...".
SumBoard boardWith(const QString& numbers) {
    SumBoard b;
    // Every number cell starts at 50, so only the listed cells can differ from the background.
    for (GridCell c : SumBoard::numberCells()) b.set(c, 50);
    for (const QString& item : numbers.split(u' ', Qt::SkipEmptyParts)) {
        // Each item such as "7,5=4" splits into the cell text "7,5" and the value "4". A later
        // item for the same cell overwrites an earlier one.
        const QStringList parts = item.split(u'=');
        const QStringList rc = parts[0].split(u',');
        b.set({rc[0].toInt(), rc[1].toInt()}, parts[1].toDouble());
    }
    return b;
}

// A small helper so a GridCell can be written inside QTest row streams and ternaries, where a
// braced initializer cannot stand.
GridCell cell(int r, int c) { return {r, c}; }

}  // namespace

// Each slot with a matching _data slot is data-driven. QTest runs the _data slot to build named
// rows, then runs the test slot once per row, and QFETCH reads that row's columns.
class TestSearchLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void plantDirections_data();
    void plantDirections();
    void plantedValues_data();
    void plantedValues();
    void unknownKindPlantsNothing();
    void directionsComeUpEvenly();
    void slantingLineAndExtras_data();
    void slantingLineAndExtras();
    void fillRanges();
    void cellUnderPointer_data();
    void cellUnderPointer();
    void operationPlaces_data();
    void operationPlaces();
    void equalsPlaces_data();
    void equalsPlaces();
    void marking_data();
    void marking();
    void layableSumsCountsOperationCells_data();
    void layableSumsCountsOperationCells();
    void tilePairsOfALevel();
    void cancelAndWrongSendThePairBack();
    void dropsOnlyForTheReadyTile();
    void lastPairNeverRunsPastTheEnd();
    void turnRunningOutCoversTheEquals();
    void clocks();
};

void TestSearchLogic::plantDirections_data() {
    QTest::addColumn<GridCell>("target");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("nearElement");
    QTest::addColumn<int>("farElement");
    struct Row {
        const char* name;
        GridCell target;
        int n, d, near, far;
    };
    // Each row gives a direction's number d among the n directions allowed at the target, and the
    // element numbers of the line's near and far cells. These lie two and four cells from the
    // target. Directions count in the order W, NW, N, NE, E, SE, S, SW, skipping any whose far
    // cell leaves the grid. So from (1,1), SE is d = 2, with 303 near and 505 far. From (3,3),
    // every west or north line would need row or column -1, which is why it matches the corner.
    const Row rows[] = {
        {"corner (1,1) 1 = E", {1, 1}, 3, 1, 103, 105},
        {"corner (1,1) 2 = SE", {1, 1}, 3, 2, 303, 505},
        {"corner (1,1) 3 = S", {1, 1}, 3, 3, 301, 501},
        {"(3,3) like the corner: 1 = E", {3, 3}, 3, 1, 305, 307},
        {"(3,3) like the corner: 2 = SE", {3, 3}, 3, 2, 505, 707},
        {"(3,3) like the corner: 3 = S", {3, 3}, 3, 3, 503, 703},
        {"top edge (1,7) 1 = W", {1, 7}, 5, 1, 105, 103},
        {"top edge (1,7) 2 = E", {1, 7}, 5, 2, 109, 111},
        {"top edge (1,7) 3 = SE", {1, 7}, 5, 3, 309, 511},
        {"top edge (1,7) 4 = S", {1, 7}, 5, 4, 307, 507},
        {"top edge (1,7) 5 = SW", {1, 7}, 5, 5, 305, 503},
        {"right edge (7,15) 1 = W", {7, 15}, 5, 1, 713, 711},
        {"right edge (7,15) 2 = NW", {7, 15}, 5, 2, 513, 311},
        {"right edge (7,15) 3 = N", {7, 15}, 5, 3, 515, 315},
        {"right edge (7,15) 4 = S", {7, 15}, 5, 4, 915, 1115},
        {"right edge (7,15) 5 = SW", {7, 15}, 5, 5, 913, 1111},
        {"left edge (7,1) 1 = N", {7, 1}, 5, 1, 501, 301},
        {"left edge (7,1) 5 = S", {7, 1}, 5, 5, 901, 1101},
        {"middle (7,7) 1 = W", {7, 7}, 8, 1, 705, 703},
        {"middle (7,7) 2 = NW", {7, 7}, 8, 2, 505, 303},
        {"middle (7,7) 3 = N", {7, 7}, 8, 3, 507, 307},
        {"middle (7,7) 4 = NE", {7, 7}, 8, 4, 509, 311},
        {"middle (7,7) 5 = E", {7, 7}, 8, 5, 709, 711},
        {"middle (7,7) 6 = SE", {7, 7}, 8, 6, 909, 1111},
        {"middle (7,7) 7 = S", {7, 7}, 8, 7, 907, 1107},
        {"middle (7,7) 8 = SW", {7, 7}, 8, 8, 905, 1103},
        {"bottom edge (13,7) 4 = NE", {13, 7}, 5, 4, 1109, 911},
        {"bottom-right corner (13,15) 3 = N", {13, 15}, 3, 3, 1115, 915},
        {"bottom-left corner (13,1) 2 = NE", {13, 1}, 3, 2, 1103, 905},
    };
    // The row name becomes the QTest row tag, so a failure names the target and the direction.
    for (const Row& r : rows) QTest::newRow(r.name) << r.target << r.n << r.d << r.near << r.far;
}

void TestSearchLogic::plantDirections() {
    QFETCH(GridCell, target);
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(int, nearElement);
    QFETCH(int, farElement);
    SumBoard board = numberedBoard();
    // Scripts a single draw that picks choice d - 1 out of n. For the middle cell, "1/8" selects
    // NW, which plantsum reports as d = 2.
    ScriptedDraws draws(QStringLiteral("%1/%2").arg(d - 1).arg(n));
    // kind 1 is addition. plantsum returns the 1-based direction it drew, which must equal d.
    QCOMPARE(plantsum(board, target, 1, draws), d);
    QCOMPARE(draws.log, QStringLiteral("F"));
    QVERIFY(!draws.overrun);
    // For addition the target receives near + far. For example, (7,7) with d = 6 (SE) gets 909 +
    // 1111 = 2020.
    QCOMPARE(board.at(target), double(nearElement + farElement));
    // Planting writes only the target. Every other number cell must keep its element number.
    for (GridCell c : SumBoard::numberCells())
        if (!(c == target)) QCOMPARE(board.at(c), double(element(c)));
}

void TestSearchLogic::plantedValues_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<double>("planted");
    // kind 1 adds, 2 subtracts, 3 multiplies and 4 divides. At (7,7), d = 1 is W (near (7,5), far
    // (7,3)) and d = 5 is E (near (7,9), far (7,11)).
    QTest::newRow("add W: 9 + 4 = 13") << 1 << 1 << "7,5=4 7,3=9" << 13.0;
    QTest::newRow("times W: 6 x 4 = 24") << 3 << 1 << "7,5=4 7,3=6" << 24.0;
    // For subtraction and division the planted value is the first operand, not the result. Here 6
    // + 15 = 21 is planted so that 21 - 6 = 15.
    QTest::newRow("subtract E: 21 - 6 = 15 reads outward") << 2 << 5 << "7,9=6 7,11=15" << 21.0;
    QTest::newRow("divide E: 20 / 4 = 5 reads outward") << 4 << 5 << "7,9=4 7,11=5" << 20.0;
    QTest::newRow("an earlier plant's 12 takes part as 12") << 1 << 1 << "7,5=12 7,3=9" << 21.0;
}

void TestSearchLogic::plantedValues() {
    QFETCH(int, kind);
    QFETCH(int, d);
    QFETCH(QString, numbers);
    QFETCH(double, planted);
    SumBoard board = boardWith(numbers);
    // "%1/8" picks choice d - 1 of the eight directions open at the middle cell (7,7).
    ScriptedDraws draws(QStringLiteral("%1/8").arg(d - 1));
    plantsum(board, {7, 7}, kind, draws);
    QCOMPARE(board.at({7, 7}), planted);
    // The planted line holds read the way the operation needs.
    const GridCell near = d == 1 ? cell(7, 5) : cell(7, 9), far = d == 1 ? cell(7, 3) : cell(7, 11);
    // For addition and multiplication the target is the result, read from the far cell inward (9 +
    // 4 = 13). For subtraction and division the target comes first and the line is read outward
    // (21 - 6 = 15, 20 / 4 = 5).
    if (kind == 1 || kind == 3) QVERIFY(rightSum(kind, board.at(far), board.at(near), planted));
    else QVERIFY(rightSum(kind, planted, board.at(near), board.at(far)));
}

void TestSearchLogic::unknownKindPlantsNothing() {
    SumBoard board = numberedBoard();
    // An empty script means any draw would overrun. The log check below proves that no draw was
    // taken at all.
    ScriptedDraws draws(QString{});
    // Kinds outside 1 to 4 make plantsum return 0 rather than a direction.
    QCOMPARE(plantsum(board, {7, 7}, 0, draws), 0);
    QCOMPARE(plantsum(board, {7, 7}, 5, draws), 0);
    QVERIFY(draws.log.isEmpty());
    // The target keeps its element number 707, so nothing was written.
    QCOMPARE(board.at({7, 7}), 707.0);
}

void TestSearchLogic::directionsComeUpEvenly() {
    // A middle, an edge and a corner cell: each allowed direction about equally often.
    struct Place {
        GridCell target;
        int n;
    };
    // The three places allow 8, 5 and 3 directions respectively.
    for (Place p : {Place{{7, 7}, 8}, Place{{1, 7}, 5}, Place{{13, 15}, 3}}) {
        std::map<int, int> seen;
        const int calls = 8000;
        for (int i = 0; i < calls; ++i) {
            // The fractions (i + 0.5) / 8000 are spread evenly over 0 to 1, and every draw in one
            // call gets the same fraction. Each direction's share of the 8000 calls therefore
            // shows how plantsum divides the range.
            FixedDraws draws((i + 0.5) / calls);
            SumBoard board = numberedBoard();
            ++seen[plantsum(board, p.target, 2, draws)];
        }
        // Every allowed direction must turn up, and no other value may appear.
        QCOMPARE(int(seen.size()), p.n);
        // calls / p.n is integer division. For n = 3 it is 2666, so counts of 2666 or 2667 pass,
        // while a direction one extra call away would fail. A failure message names the direction.
        for (auto [d, times] : seen) QVERIFY2(std::abs(times - calls / p.n) <= 1, qPrintable(QString::number(d)));
    }
}

void TestSearchLogic::slantingLineAndExtras_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("line");  // element numbers after the five random plants
    // The line starts at (start, 1) and moves two columns right per cell. Its row drops by 4 each
    // time, and wraps by adding 14 when it would fall below 1. From row 1 that gives rows 1, 11,
    // 7, 3, 13, 9, 5, 1 across columns 1 to 15. Any element numbers after column 15's are the
    // extra plants that row expects.
    QTest::newRow("start row 1") << 1 << QList<int>{101, 1103, 705, 307, 1309, 911, 513, 115, 1115};
    QTest::newRow("start row 3") << 3 << QList<int>{301, 1303, 905, 507, 109, 1111, 713, 315, 1315};
    QTest::newRow("start row 5: 15 in all") << 5 << QList<int>{501, 103, 1105, 707, 309, 1311, 913, 515, 1301, 113};
    QTest::newRow("start row 7: 13 in all") << 7 << QList<int>{701, 303, 1305, 907, 509, 111, 1113, 715};
    QTest::newRow("start row 9: 15 in all") << 9 << QList<int>{901, 503, 105, 1107, 709, 311, 1313, 915, 1303, 115};
    QTest::newRow("start row 11") << 11 << QList<int>{1101, 703, 305, 1307, 909, 511, 113, 1115, 115};
    QTest::newRow("start row 13") << 13 << QList<int>{1301, 903, 505, 107, 1109, 711, 313, 1315, 315};
}

void TestSearchLogic::slantingLineAndExtras() {
    QFETCH(int, start);
    QFETCH(QList<int>, line);
    // Every draw at 0.5 puts the five random plants on (7, 9); draw 15 is the start row.
    FixedDraws draws(0.5, {{15, ((start - 1) / 2 + 0.5) / 7}});
    SumBoard board = numberedBoard();
    std::vector<GridCell> plants;
    plantBoard(board, 1, draws, &plants);
    // The plants vector records the five random plants first, then the line and extras in order.
    QCOMPARE(int(plants.size()), 5 + int(line.size()));
    for (int i = 0; i < 5; ++i) QCOMPARE(element(plants[i]), 709);
    for (int i = 0; i < line.size(); ++i) QCOMPARE(element(plants[5 + i]), line[i]);
    // The five random plants take 3 draws each, the start row takes 1, and each line cell takes 1
    // more. For start row 7 that is 15 + 1 + 8 = 24 draws.
    QCOMPARE(draws.count, 5 * 3 + 1 + int(line.size()));
}

void TestSearchLogic::fillRanges() {
    for (int kind : {1, 2, 3, 4}) {
        // Multiplication fills with 2 to 6, and every other kind fills with 1 to 20.
        const double low = kind == 3 ? 2 : 1, high = kind == 3 ? 6 : 20;
        // The lowest fraction must give the bottom of the range, and 0.999999 must give the top.
        FixedDraws lowest(0.0), highest(0.999999);
        SumBoard a, b;
        fillBoard(a, kind, lowest);
        fillBoard(b, kind, highest);
        // 56 is one draw per number cell: 7 odd rows (1 to 13) times 8 odd columns (1 to 15).
        QCOMPARE(lowest.count, 56);
        for (GridCell c : SumBoard::numberCells()) {
            QCOMPARE(a.at(c), low);
            QCOMPARE(b.at(c), high);
        }
    }
}

void TestSearchLogic::cellUnderPointer_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<GridCell>("expected");
    // A pointer 240 right of column 2's left edge and 240 below row 1's top still falls in (1,2).
    QTest::newRow("middle of (1,2)") << 1440.0 << 1800.0 << cell(1, 2);
    QTest::newRow("top-left corner of (1,2) is inside") << 1200.0 << 1560.0 << cell(1, 2);
    // x = 1199 is one unit left of cellLeft(2), so it falls in column 1.
    QTest::newRow("just left of (1,2) is (1,1)") << 1199.0 << 1800.0 << cell(1, 1);
    QTest::newRow("band above the grid reads as row 0") << 1440.0 << 700.0 << cell(0, 2);
    // cellUnder returns rows and columns outside 1 to 13 and 1 to 15 as they are, so callers such
    // as operationFits must reject them.
    QTest::newRow("higher up reads as row -1") << 1440.0 << 500.0 << cell(-1, 2);
    QTest::newRow("right of the frame is past column 15") << 8100.0 << 1800.0 << cell(1, 16);
}

void TestSearchLogic::cellUnderPointer() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(GridCell, expected);
    QCOMPARE(cellUnder(x, y), expected);
    // Column 2's left edge and row 1's top are checked on every row. They are the coordinates a
    // tile laid in (1,2) takes, as tilePairsOfALevel checks.
    QCOMPARE(cellLeft(2), 1200);
    QCOMPARE(cellTop(1), 1560);
}

void TestSearchLogic::operationPlaces_data() {
    QTest::addColumn<GridCell>("place");
    QTest::addColumn<bool>("fits");
    // Operation tiles go on cells with an even row or column inside the grid. Number cells sit at
    // odd rows and odd columns, so (3,3) is refused.
    QTest::newRow("between row 1 numbers (1,2)") << cell(1, 2) << true;
    QTest::newRow("between column numbers (2,1)") << cell(2, 1) << true;
    QTest::newRow("diagonal (4,4)") << cell(4, 4) << true;
    QTest::newRow("on a number (3,3)") << cell(3, 3) << false;
    QTest::newRow("above the top row") << cell(0, 2) << false;
    QTest::newRow("left of the first column") << cell(2, 0) << false;
    QTest::newRow("right of the frame") << cell(2, 16) << false;
    QTest::newRow("below the last row") << cell(14, 2) << false;
    QTest::newRow("on a found sum's operation tile") << cell(6, 6) << false;
    QTest::newRow("on a found sum's equals tile") << cell(6, 8) << true;
}

void TestSearchLogic::operationPlaces() {
    QFETCH(GridCell, place);
    QFETCH(bool, fits);
    // The list holds only the operation cells of found sums, here (1,10) and (6,6). An equals cell
    // of a found sum is not in it, so (6,8) still takes an operation tile.
    QCOMPARE(operationFits(place, {cell(1, 10), cell(6, 6)}), fits);
}

void TestSearchLogic::equalsPlaces_data() {
    QTest::addColumn<GridCell>("operation");
    QTest::addColumn<GridCell>("place");
    QTest::addColumn<bool>("fits");
    // In every fitting row the equals cell lies two cells from the operation, and the cell between
    // them is a number. (4,4) to (2,2) crosses the number (3,3). (4,4) to (4,6) crosses (4,5),
    // which is no number cell.
    QTest::newRow("op (1,2): (1,4) along the row") << cell(1, 2) << cell(1, 4) << true;
    QTest::newRow("op (1,2): (1,0) off the board") << cell(1, 2) << cell(1, 0) << false;
    QTest::newRow("op (1,2): (3,2) not its row") << cell(1, 2) << cell(3, 2) << false;
    // (1,3) is only one cell from the operation, and it is itself a number.
    QTest::newRow("op (1,2): (1,3) a number") << cell(1, 2) << cell(1, 3) << false;
    QTest::newRow("op (2,1): (4,1) down the column") << cell(2, 1) << cell(4, 1) << true;
    QTest::newRow("op (2,1): (0,1) off the board") << cell(2, 1) << cell(0, 1) << false;
    QTest::newRow("op (2,1): (2,3) not its column") << cell(2, 1) << cell(2, 3) << false;
    QTest::newRow("op (4,4): (2,2)") << cell(4, 4) << cell(2, 2) << true;
    QTest::newRow("op (4,4): (2,6)") << cell(4, 4) << cell(2, 6) << true;
    QTest::newRow("op (4,4): (6,2)") << cell(4, 4) << cell(6, 2) << true;
    QTest::newRow("op (4,4): (6,6)") << cell(4, 4) << cell(6, 6) << true;
    QTest::newRow("op (4,4): (4,6) not diagonal") << cell(4, 4) << cell(4, 6) << false;
    QTest::newRow("op (4,4): (6,4) not diagonal") << cell(4, 4) << cell(6, 4) << false;
    // The far equals cell (14,16) lies past both the last row 13 and the last column 15.
    QTest::newRow("op (12,14): (14,16) off the board") << cell(12, 14) << cell(14, 16) << false;
    QTest::newRow("op (12,14): (10,12)") << cell(12, 14) << cell(10, 12) << true;
}

void TestSearchLogic::equalsPlaces() {
    QFETCH(GridCell, operation);
    QFETCH(GridCell, place);
    QFETCH(bool, fits);
    QCOMPARE(equalsFits(place, operation), fits);
}

void TestSearchLogic::marking_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<GridCell>("operation");
    QTest::addColumn<GridCell>("equals");
    QTest::addColumn<bool>("right");
    // Row 1 holds 9, 4, 5 in columns 1, 3, 5 unless said otherwise.
    QTest::newRow("5 + 4 = 9 laid right to left") << 1 << "1,1=9 1,3=4 1,5=5" << cell(1, 4) << cell(1, 2) << true;
    QTest::newRow("9 + 4 = 5 left to right is wrong") << 1 << "1,1=9 1,3=4 1,5=5" << cell(1, 2) << cell(1, 4) << false;
    // Subtraction passes when the first two numbers differ by the third in either order. 3 and 8
    // give 5 just as 8 and 3 do, so both ways along the row are right.
    QTest::newRow("3 - 8 = 5") << 2 << "1,1=3 1,3=8 1,5=5" << cell(1, 2) << cell(1, 4) << true;
    QTest::newRow("5 - 8 = 3 the other way") << 2 << "1,1=3 1,3=8 1,5=5" << cell(1, 4) << cell(1, 2) << true;
    QTest::newRow("8 - 3 = 5") << 2 << "1,1=8 1,3=3 1,5=5" << cell(1, 2) << cell(1, 4) << true;
    QTest::newRow("8 - 3 = 11 wrong") << 2 << "1,1=8 1,3=3 1,5=11" << cell(1, 2) << cell(1, 4) << false;
    // Division also passes in either order: 12 and 4 give 3, and so do 4 and 12.
    QTest::newRow("12 / 4 = 3") << 4 << "1,1=12 1,3=4 1,5=3" << cell(1, 2) << cell(1, 4) << true;
    QTest::newRow("4 / 12 = 3") << 4 << "1,1=4 1,3=12 1,5=3" << cell(1, 2) << cell(1, 4) << true;
    // 13 / 4 is 3.25, and the check does not round it down to 3.
    QTest::newRow("13 / 4 = 3 wrong") << 4 << "1,1=13 1,3=4 1,5=3" << cell(1, 2) << cell(1, 4) << false;
    QTest::newRow("6 x 4 = 24 down a column") << 3 << "1,1=6 3,1=4 5,1=24" << cell(2, 1) << cell(4, 1) << true;
    QTest::newRow("2 + 3 = 5 up a diagonal") << 1 << "5,5=2 3,7=3 1,9=5" << cell(4, 6) << cell(2, 8) << true;
    // Along the diagonal, the operation at (4,4) and the equals at (2,2) read (5,5), then (3,3),
    // then (1,1): 1 + 1 = 2.
    QTest::newRow("first 505 middle 303 third 101") << 1 << "5,5=1 3,3=1 1,1=2" << cell(4, 4) << cell(2, 2) << true;
    QTest::newRow("an unknown operation is never right") << 7 << "1,1=1 1,3=1 1,5=2" << cell(1, 2) << cell(1, 4) << false;
}

void TestSearchLogic::marking() {
    QFETCH(int, kind);
    QFETCH(QString, numbers);
    QFETCH(GridCell, operation);
    QFETCH(GridCell, equals);
    QFETCH(bool, right);
    // boardWith fills every unlisted number cell with 50, so no other line on the board can make
    // the sum right.
    QCOMPARE(checksum(boardWith(numbers), kind, operation, equals), right);
}

void TestSearchLogic::layableSumsCountsOperationCells_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<int>("layable");
    QTest::newRow("no sum among 50s") << 1 << "" << 0;
    // Only the operation at (1,4) works, reading 5 + 4 = 9. The other way, 9 + 4 = 5, is wrong.
    QTest::newRow("9 4 5: one way for addition") << 1 << "1,1=9 1,3=4 1,5=5" << 1;
    QTest::newRow("3 8 5: both ways for subtraction") << 2 << "1,1=3 1,3=8 1,5=5" << 2;
    QTest::newRow("3 12 4: both ways for division") << 4 << "1,1=3 1,3=12 1,5=4" << 2;
    // 50 - 50 = 0 never; 50 / 50 = 1 never: a lone 1 or 0 in the 50s makes no sum either.
    QTest::newRow("a 100 among 50s: 50 + 50 eight ways") << 1 << "7,7=100" << 8;
}

void TestSearchLogic::layableSumsCountsOperationCells() {
    QFETCH(int, kind);
    QFETCH(QString, numbers);
    QFETCH(int, layable);
    // 50s alone add to 100, subtract to 0 and divide to 1. None of these values is on the board,
    // which is why the 50s by themselves lay nothing.
    QCOMPARE(layableSums(boardWith(numbers), kind), layable);
}

void TestSearchLogic::tilePairsOfALevel() {
    // A tray of 15 pairs, each pair an operation tile and an equals tile. reset() leaves pair 0
    // waiting until showOperation().
    TileTray tray(15);
    tray.reset();
    // A waiting tile is not visible. The empty cell stands for "no laid cell".
    QCOMPARE(tilePlace(tray.pair(0).operation, {}).visible, false);
    tray.showOperation();
    const TilePlace ready = tilePlace(tray.pair(0).operation, {});
    QVERIFY(ready.visible && ready.enabled);
    // A ready tile sits at the pile position, visible and enabled so it can be dragged.
    QCOMPARE(ready.left, pileLeft);
    QCOMPARE(ready.top, pileTop);
    QCOMPARE(tray.pair(0).equals, TileState::Waiting);

    // Laid in cell (1, 2) by the pointer's place, the equals tile then shows.
    QCOMPARE(tray.drop(0, false, 1440, 1800), TileTray::Drop::Operation);
    const TilePlace laid = tilePlace(tray.pair(0).operation, tray.pair(0).operationCell);
    // A laid tile takes its cell's corner (cellLeft(2), cellTop(1)) and is disabled, so it can no
    // longer be dragged.
    QVERIFY(laid.visible && !laid.enabled);
    QCOMPARE(laid.left, 1200);
    QCOMPARE(laid.top, 1560);
    QCOMPARE(tray.pair(0).equals, TileState::Ready);
    // x = 2400 lies in column 4, two cells along row 1 from the operation.
    QCOMPARE(tray.drop(0, true, 2400, 1800), TileTray::Drop::Equals);
    QCOMPARE(tray.equalsCell(), cell(1, 4));
    // With both tiles laid, right() marks the pair found. pair 1's operation tile then becomes the
    // ready one.
    QVERIFY(tray.right());
    QCOMPARE(tray.tilepair(), 1);
    QCOMPARE(tray.pair(1).operation, TileState::Ready);
    QVERIFY(tray.pair(0).found);

    // The found operation cell refuses the next operation tile; its equals cell does not.
    QCOMPARE(tray.drop(1, false, 1440, 1800), TileTray::Drop::Refused);
    QCOMPARE(tray.drop(1, false, 2400, 1800), TileTray::Drop::Operation);
    QCOMPARE(tray.drop(1, true, 1440, 1800), TileTray::Drop::Equals);  // on the earlier operation tile's cell

    // The winning sum stays in play and nothing follows.
    tray.won();
    // won() keeps the current pair as the last one: tilepair stays 1, and pair 2 never becomes
    // ready.
    QCOMPARE(tray.tilepair(), 1);
    QVERIFY(tray.pair(1).found);
    QCOMPARE(tray.pair(2).operation, TileState::Waiting);
    tray.cancel();
    // A cancel after won() does not send back a found pair's tiles.
    QCOMPARE(tray.pair(1).equals, TileState::Laid);
}

void TestSearchLogic::cancelAndWrongSendThePairBack() {
    TileTray tray(15);
    tray.reset();
    // cancel() on a waiting tile has nothing to send back.
    tray.cancel();  // before anything is shown: nothing changes
    QCOMPARE(tray.pair(0).operation, TileState::Waiting);
    tray.showOperation();
    // With only the operation shown, cancel() leaves it ready at the pile.
    tray.cancel();
    QCOMPARE(tray.pair(0).operation, TileState::Ready);
    QCOMPARE(tray.pair(0).equals, TileState::Waiting);

    QCOMPARE(tray.drop(0, false, 1440, 1800), TileTray::Drop::Operation);
    // Once the operation is laid, cancel() returns it to the pile. The equals tile goes back to
    // waiting, and the same pair stays current.
    tray.cancel();
    QCOMPARE(tray.pair(0).operation, TileState::Ready);
    QCOMPARE(tray.pair(0).equals, TileState::Waiting);
    QCOMPARE(tray.tilepair(), 0);

    QCOMPARE(tray.drop(0, false, 1440, 1800), TileTray::Drop::Operation);
    QCOMPARE(tray.drop(0, true, 2400, 1800), TileTray::Drop::Equals);
    // After a wrong sum the equals tile goes hidden but enabled. The operation returns to ready,
    // and the pair does not advance.
    tray.wrong();
    const TilePlace eq = tilePlace(tray.pair(0).equals, {});
    QVERIFY(!eq.visible && eq.enabled);
    QCOMPARE(tray.pair(0).operation, TileState::Ready);
    QCOMPARE(tray.tilepair(), 0);
}

void TestSearchLogic::dropsOnlyForTheReadyTile() {
    TileTray tray(15);
    tray.reset();
    QCOMPARE(tray.drop(0, false, 1440, 1800), TileTray::Drop::Refused);  // not shown yet
    tray.showOperation();
    // Only the current pair's tile can be dropped. Pair 1 is still waiting.
    QCOMPARE(tray.drop(1, false, 1440, 1800), TileTray::Drop::Refused);  // a waiting pair
    QCOMPARE(tray.drop(0, true, 2400, 1800), TileTray::Drop::Refused);   // equals before its operation
    // x = 1800 lies in column 3, and (1,3) is a number cell.
    QCOMPARE(tray.drop(0, false, 1800, 1800), TileTray::Drop::Refused);  // on a number
    QCOMPARE(tray.drop(0, false, 1440, 1800), TileTray::Drop::Operation);
    QCOMPARE(tray.drop(0, false, 2400, 1800), TileTray::Drop::Refused);  // already laid
    QCOMPARE(tray.drop(0, true, 1440, 2800), TileTray::Drop::Refused);   // off its line
    // None of the refused drops undoes the laid operation, so the pair can still be finished.
    QCOMPARE(tray.pair(0).equals, TileState::Ready);
}

void TestSearchLogic::lastPairNeverRunsPastTheEnd() {
    // A tray of only two pairs, to check what happens after its last pair.
    TileTray tray(2);
    tray.reset();
    tray.showOperation();
    for (int pair = 0; pair < 2; ++pair) {
        // Pair 1 goes at (1,6), with its equals two columns right at (1,8).
        const double x = pair == 0 ? 1440 : 3360;
        QCOMPARE(tray.drop(pair, false, x, 1800), TileTray::Drop::Operation);
        QCOMPARE(tray.drop(pair, true, x + 960, 1800), TileTray::Drop::Equals);
        // right() returns true while a next pair exists. On the last pair it returns false and the
        // tray stays on pair 1.
        QCOMPARE(tray.right(), pair == 0);
    }
    QCOMPARE(tray.tilepair(), 1);
    // Both of pair 1's tiles are already laid and found.
    QCOMPARE(tray.drop(1, false, 5280, 1800), TileTray::Drop::Refused);
    // Pair 2 does not exist in a two-pair tray, and the drop is refused rather than read.
    QCOMPARE(tray.drop(2, false, 5280, 1800), TileTray::Drop::Refused);
    tray.cancel();
    tray.wrong();
    QCOMPARE(tray.pair(1).operation, TileState::Laid);  // a found pair is never sent back
    QCOMPARE(tray.pair(1).equals, TileState::Laid);
    QCOMPARE(tileCellCount(), 139);
}

void TestSearchLogic::turnRunningOutCoversTheEquals() {
    TileTray tray(15);
    tray.reset();
    tray.showOperation();
    QCOMPARE(tray.drop(0, false, 1440, 1800), TileTray::Drop::Operation);
    // When the turn runs out after the operation was laid, the operation goes back to the pile.
    // Unlike cancel(), which sets the equals tile back to waiting, turnOut() keeps the equals tile
    // ready.
    tray.turnOut();
    QCOMPARE(tray.pair(0).operation, TileState::Ready);
    QCOMPARE(tray.pair(0).equals, TileState::Ready);  // still shown at the pile, under the operation tile
    // The next player lays the operation tile first: the equals tile is not ready before.
    QCOMPARE(tray.drop(0, true, 2400, 1800), TileTray::Drop::Refused);
    // The operation can be laid again in the same cell it left.
    QCOMPARE(tray.drop(0, false, 1440, 1800), TileTray::Drop::Operation);
    QCOMPARE(tray.drop(0, true, 2400, 1800), TileTray::Drop::Equals);
}

void TestSearchLogic::clocks() {
    LevelClock level;
    level.start();
    // The level clock starts at 120.
    QCOMPARE(level.left(), 120);
    QVERIFY(!level.tick());
    QCOMPARE(level.left(), 119);
    for (int i = 0; i < 118; ++i) QVERIFY(!level.tick());
    // tick() returns true only on the tick that reaches 0: one tick, then 118, then this one, 120
    // ticks in all.
    QVERIFY(level.tick());
    QCOMPARE(level.left(), 0);

    TurnClock turn;
    turn.start();
    QCOMPARE(turn.left(), 30);
    // The turn clock works the same way from 30, running out on its thirtieth tick.
    QVERIFY(!turn.tick());
    QCOMPARE(turn.left(), 29);
    for (int i = 0; i < 28; ++i) QVERIFY(!turn.tick());
    QVERIFY(turn.tick());
    // Once the turn clock has run out, turnseconds() still gives the full length of 30.
    QCOMPARE(turn.turnseconds(), 30);
}

// QTEST_APPLESS_MAIN runs the slots without a QApplication, since none of these checks needs
// widgets.
QTEST_APPLESS_MAIN(TestSearchLogic)
#include "tst_searchlogic.moc"
