#include "multest.h"
#include "midquestion.h"

using namespace quillory;
using namespace quillory::ui;

namespace {

// Each form's quickest question and its right entries.
struct Quick {
    const char* form;
    int multiplicand, multiplier;
    QStringList moves;
};
const Quick quick[] = {
    {"times2", 20, 4, {"Text11=0", "Text12=8"}},
    {"times", 123, 1, {"Text11=3", "Text12=2", "Text13=1"}},
    {"t22", 41, 31,
     {"Text11=1", "Text12=4", "text10=0", "text4=3", "text1=2", "Text14=1", "text20=1", "text19=7", "text18=2", "Text21=1"}},
    {"t32", 111, 11,
     {"Text11=1", "Text12=1", "Text13=1", "text10=0", "text4=1", "text1=1", "Text14=1", "text20=1", "text19=2",
      "text18=2", "Text21=1"}},
};
const Quick& quickFor(const QString& form) {
    for (const Quick& q : quick)
        if (form == QLatin1String(q.form)) return q;
    return quick[0];
}

void answer(Form& f, const Quick& q) {
    for (const QString& move : q.moves) test::enter(f.c(move.section(u'=', 0, 0)), move.section(u'=', 1));
}

}  // namespace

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
    for (const Quick& q : quick) QTest::newRow(q.form) << q.form;
}

void TestMulGo::nextTakesTheFocusAndEnterAsksTheNextQuestion() {
    QFETCH(QString, name);
    const Quick& q = quickFor(name);
    Form& f = *FormRuntime::get().form(name);
    f.Show();
    test::click(f.c("Command11"));
    test::ask(f, MulQuestion::of(q.multiplicand, q.multiplier));
    answer(f, q);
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
