/*
 * Drives the ADD333 column-addition screen through its real boxes. walk starts a question with
 * Command11 and then sets the row's chosen numbers with ask. It replays the row's moves with the
 * screen walker, under the settings in additionWalk, and finally requires the machine to report
 * finished. A second test lets the screen draw its own question from scripted draws and checks
 * which row each number lands in.
 */
#include "column/ADD333.h"
#include "columntest.h"

using namespace quillory;
using namespace quillory::ui;

namespace {
// Gives the prompt the walker expects while a box waits: Text15 and Text16 for carries, Text11 to
// Text13 for units, tens and hundreds. Any other box, here Text14, gets the thousands prompt.
QString promptOf(const QString& box) {
    if (box == u"Text15" || box == u"Text16") return QStringLiteral("Enter the number to carry.");
    if (box == u"Text11") return QStringLiteral("Enter the units.");
    if (box == u"Text12") return QStringLiteral("Enter the tens.");
    if (box == u"Text13") return QStringLiteral("Enter the hundreds.");
    return QStringLiteral("Enter the thousands.");
}
// Boxes shown only once their step comes, Next left without the focus.
const test::ScreenWalk additionWalk = {
    .praise = 7, .hiddenUntilAsked = true, .nextTakesFocus = false, .prompt = promptOf,
};
}  // namespace

// Column addition worked through the real boxes, step by step.
class TestADD333 : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:

    void walk_data();
    void walk();
    void firstNumberDrawnStandsInTheMiddleRow();
};

// Each row lists three numbers to add and the moves the screen must accept in turn. For 999 x 3,
// the units make 27 (7, carry 2), the tens make 29 (9, carry 2), the hundreds 29 (9) and the
// thousands 2.
void TestADD333::walk_data() {
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QStringList>("moves");  // the screen walker's moves (screenwalk.h)
    QTest::newRow("100+100+100 no carry, no thousands") << QList<int>{100, 100, 100}
        << QStringList{"Text11=0", "Text12=0", "Text13=3 finished"};
    QTest::newRow("999+999+999 every step") << QList<int>{999, 999, 999}
        << QStringList{"Text11=7", "Text15=2", "Text12=9", "Text16=2", "Text13=9", "Text14=2 finished"};
    QTest::newRow("units exactly 10: a carry of 0 is wrong") << QList<int>{145, 125, 100}
        << QStringList{"Text11=0", "Text15=0 wrong", "Text15=1", "Text12=7", "Text13=3 finished"};
    QTest::newRow("wrong hundreds stays, right one before the thousands") << QList<int>{500, 400, 100}
        << QStringList{"Text11=0", "Text12=0", "Text13=1 wrong", "Text13=0", "Text14=1 finished"};
    QTest::newRow("wrong units and a carry too large for 16 bits") << QList<int>{199, 199, 199}
        << QStringList{"Text11=6 wrong", "Text11=7", "Text15=65538 wrong", "Text15=2", "Text12=9", "Text16=2",
                       "Text13=5 finished"};
}

void TestADD333::walk() {
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, moves);
    ADD333& f = form<ADD333>();
    f.Show();
    test::click(f.c("Command11"));
    // ask comes after the click, so the boxes are worked against this row's numbers.
    f.ask(ThreeNumbers::of(numbers[0], numbers[1], numbers[2]));
    test::walkScreen(f, platform(), additionWalk, moves);
    QVERIFY(f.machine().finished());
}

// The screen draws 123, 456 and 789 in that order. The top row must show 789, the middle row 123
// and the bottom row 456.
void TestADD333::firstNumberDrawnStandsInTheMiddleRow() {
    ADD333& f = form<ADD333>();
    f.Show();
    test::scriptAddition(platform(), 123, 456, 789);
    test::click(f.c("Command11"));
    // Each row lists its boxes in hundreds, tens and units order, so shown[row][column] is the
    // digit due. For example, row 1, column 2 is Text5, which shows 3.
    const QStringList rows[] = {{"text20", "text19", "text18"}, {"text1", "text3", "Text5"}, {"text10", "text4", "text2"}};
    const QString shown[] = {"789", "123", "456"};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            QCOMPARE(f.c(rows[row][column]).caption(), QString(shown[row][column]));
}

QTEST_MAIN(TestADD333)
#include "tst_ADD333.moc"
