#include "goplay.h"
#include "midquestion.h"
#include "multest.h"

using namespace quillory;
using namespace quillory::ui;

// Each multiplication form as the pupil meets it: Next and the screen
// mid-question (the end of a go and Exit mid-go are tests/frames/tst_endofgo).
class TestMulGo : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void nextTakesTheFocusAndEnterAsksTheNextQuestion_data();
    void nextTakesTheFocusAndEnterAsksTheNextQuestion();
    void midQuestionScreens_data();
    void midQuestionScreens();
};

void TestMulGo::nextTakesTheFocusAndEnterAsksTheNextQuestion_data() {
    QTest::addColumn<QString>("name");
    for (const char* form : {"times2", "times", "t22", "t32"}) QTest::newRow(form) << form;
}

void TestMulGo::nextTakesTheFocusAndEnterAsksTheNextQuestion() {
    QFETCH(QString, name);
    const test::Player& player = test::playerFor(name);
    Form& f = *FormRuntime::get().form(name);
    f.Show();
    test::queue(platform(), player.draws);
    test::click(f.c("Command11"));
    for (const QString& move : player.moves)
        test::enter(f.c(move.section(u'=', 0, 0)), move.section(u'=', 1).section(u' ', 0, 0));
    Control& next = f.c("Command10");
    QVERIFY(next.visible() && next.hasFocus());
    f.c("Timer1").fireTimer();  // the clock runs on while Next waits
    QCOMPARE(f.c("time").caption(), QStringLiteral("1"));
    QTest::keyClick(next.widget(), Qt::Key_Return);
    QVERIFY(!next.visible());
    QCOMPARE(f.c("score").caption(), QStringLiteral("1"));
    QCOMPARE(f.c("text17").caption(), QStringLiteral("Enter the units."));
    QVERIFY(f.c("Text11").hasFocus());
    QCOMPARE(f.c("Text11").text(), QString());
    for (const QString& label : test::operandLabelsOf(name)) QVERIFY(!f.c(label).caption().isEmpty());
}

void TestMulGo::midQuestionScreens_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("carry");  // a carry box shown over its digit box
    QTest::newRow("times2") << "times2" << "Text15";
    QTest::newRow("times") << "times" << "Text15";
    QTest::newRow("t22") << "t22" << "Text15";
    QTest::newRow("t32") << "t32" << "Text31";
}

// Each form rendered mid-question, the yellow box to fill where the design puts it.
void TestMulGo::midQuestionScreens() {
    QFETCH(QString, name);
    QFETCH(QString, carry);
    const test::MidQuestion& m = test::midQuestion(name);
    Form& f = test::playMidQuestion(platform(), m);
    // A carry lies over the digit box it sits in, not under it.
    Control& c = f.c(carry);
    QWidget* atCarry = f.window()->childAt(c.widget()->geometry().center());
    QVERIFY(atCarry == c.widget() || c.widget()->isAncestorOf(atCarry));
    test::checkOpenBox(f, f.c(m.open), QColor(Qt::yellow), 4);
}

QTEST_MAIN(TestMulGo)
#include "tst_mulgo.moc"
