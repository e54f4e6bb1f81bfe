/*
 * Checks the answer handling and timing that every drill shares, using the addition form. init()
 * resets its cells to level 1 with no options before each test. Each test opens add11 through
 * addition(), starts a go with Command11, advances the clock with tick(), and answers with enter()
 * or with typed keys followed by Enter.
 */
#include "drillplay.h"
#include "drills/leveldrills.h"

using namespace quillory;
using namespace quillory::ui;
using namespace quillory::test;

// The frame that every drill shares, driven through the addition drill (a
// whole go, the best-time check, another go and Exit mid-go are
// tests/frames/tst_endofgo).
class TestDrillFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new Screens for each test gives it its own scripted platform; cleanup() drops it.
    void init() {
        screens_ = std::make_unique<Screens>();
        Module1.addlevel = CellValue::int16(1);
        Module1.addneg = CellValue::int16(0);
        Module1.adddec = CellValue::int16(0);
    }
    void cleanup() { screens_.reset(); }

    void enterOnlyFilter_data();
    void enterOnlyFilter();
    void aWrongAnswerCostsTwoSecondsOnTopOfTheTicks();

private:
    ScriptedPlatform& platform() { return screens_->platform(); }
    Form& addition() {
        Form& f = drill(QStringLiteral("add11"));
        f.Show();
        return f;
    }
    std::unique_ptr<Screens> screens_;
};

void TestDrillFrame::enterOnlyFilter_data() {
    QTest::addColumn<QString>("typed");
    // 0 means the entry is only cleared with no time added; 2 means it is marked wrong.
    QTest::addColumn<int>("timeAdded");  // -1: right
    // Text not in plain form is wiped without being judged: a leading zero, blanks, a sign on
    // zero, a plus sign, a trailing zero or point, or letters.
    QTest::newRow("07 cleared without cost") << "07" << 0;
    QTest::newRow("blank before 7 cleared") << " 7" << 0;
    QTest::newRow("blank after 7 cleared") << "7 " << 0;
    QTest::newRow("-0 cleared") << "-0" << 0;
    QTest::newRow("0.0 cleared") << "0.0" << 0;
    QTest::newRow("empty box cleared") << "" << 0;
    QTest::newRow("12a cleared") << "12a" << 0;
    QTest::newRow("+3 cleared") << "+3" << 0;
    QTest::newRow("1.50 cleared") << "1.50" << 0;
    QTest::newRow("3. cleared") << "3." << 0;
    QTest::newRow("0 marked wrong") << "0" << 2;
    QTest::newRow("12 marked wrong") << "12" << 2;
    QTest::newRow("-3 marked wrong") << "-3" << 2;
    QTest::newRow("0.7 marked wrong") << "0.7" << 2;
    QTest::newRow("8 marked right") << "8" << -1;
}

void TestDrillFrame::enterOnlyFilter() {
    QFETCH(QString, typed);
    QFETCH(int, timeAdded);
    Form& f = addition();
    click(f.c("Command11"));
    // Forces the question 4 + 4, so only 8 is right.
    static_cast<add11&>(f).ask({4, 4});
    QCOMPARE(f.c("text1").caption() + u'+' + f.c("text3").caption(), QStringLiteral("4+4"));
    platform().draws({0.5 / 4, 6.5 / 9});  // the question after a right answer, kind 1: 7 + 1
    tick(f, 3);
    typeInto(f.c("Text5"), typed);
    QCOMPARE(f.c("Text5").text(), typed);  // keys other than Enter are left alone
    pressEnter(f.c("Text5"));
    QCOMPARE(f.c("Text5").text(), QString());
    // Three ticks plus the cost: 3 when the entry is cleared or right, 5 when it is wrong.
    QCOMPARE(f.c("time").caption(), QString::number(3 + std::max(timeAdded, 0)));
    QCOMPARE(f.c("score").caption(), timeAdded < 0 ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(platform().beeps, timeAdded < 0 ? 1 : 0);
    // Only a right answer moves on, to the queued 7 + 1.
    QCOMPARE(f.c("text1").caption(), timeAdded < 0 ? QStringLiteral("7") : QStringLiteral("4"));
    QVERIFY(f.c("Text5").hasFocus());
}

void TestDrillFrame::aWrongAnswerCostsTwoSecondsOnTopOfTheTicks() {
    Form& f = addition();
    click(f.c("Command11"));
    const QString question = f.c("text1").caption() + u'+' + f.c("text3").caption();
    tick(f, 3);
    // Three ticks plus 2 reads 5. One more tick and another 2 give 8, while the question and the
    // score of 0 stay.
    enter(f, QStringLiteral("99"));
    QCOMPARE(f.c("time").caption(), QStringLiteral("5"));
    tick(f, 1);
    enter(f, QStringLiteral("98"));
    QCOMPARE(f.c("time").caption(), QStringLiteral("8"));
    QCOMPARE(f.c("text1").caption() + u'+' + f.c("text3").caption(), question);
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
}

QTEST_MAIN(TestDrillFrame)
#include "tst_drillframe.moc"
