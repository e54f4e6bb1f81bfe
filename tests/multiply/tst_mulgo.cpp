#include "multest.h"
#include "screenshot.h"

using namespace quillory;
using namespace quillory::ui;

Q_DECLARE_METATYPE(quillory::CellValue)

namespace {

CellValue& bestOf(const QString& form) {
    if (form == u"times2") return Module1.best2x1;
    if (form == u"times") return Module1.best3x1;
    if (form == u"t22") return Module1.best2x2;
    return Module1.best3x2;
}

// Each form's quickest question and its right entries.
struct Quick {
    const char* form;
    const char* button;  // on mulmenu
    int multiplicand, multiplier;
    QStringList moves;
    const char* focusOnShow;
};
const Quick quick[] = {
    {"times2", "Command5", 20, 4, {"Text11=0", "Text12=8"}, "Command11"},
    {"times", "Command6", 123, 1, {"Text11=3", "Text12=2", "Text13=1"}, "Command22"},
    {"t22", "Command1", 41, 31,
     {"Text11=1", "Text12=4", "text10=0", "text4=3", "text1=2", "Text14=1", "text20=1", "text19=7", "text18=2", "Text21=1"},
     "Command11"},
    {"t32", "Command2", 111, 11,
     {"Text11=1", "Text12=1", "Text13=1", "text10=0", "text4=1", "text1=1", "Text14=1", "text20=1", "text19=2",
      "text18=2", "Text21=1"},
     "Command22"},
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

// A go on each multiplication form as the pupil meets it: opened by its
// mulmenu button, five questions, the shared best cell at the end, and back.
class TestMulGo : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void aGoFromTheMenuButton_data();
    void aGoFromTheMenuButton();
    void nextTakesTheFocusAndEnterAsksTheNextQuestion_data();
    void nextTakesTheFocusAndEnterAsksTheNextQuestion();
    void exitMidGoStoresNothing_data();
    void exitMidGoStoresNothing();
    void midQuestionScreens_data();
    void midQuestionScreens();
};

void TestMulGo::aGoFromTheMenuButton_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<CellValue>("best");
    QTest::addColumn<int>("reply");
    QTest::addColumn<QString>("message");
    QTest::addColumn<CellValue>("stored");
    const QString done = QStringLiteral("You completed 5 questions in 15 seconds.");
    const QString again = QStringLiteral("Do you want another go ?");
    const QString beaten = QStringLiteral(" You have beaten your best time!!! ");
    for (const Quick& q : quick) {
        QTest::addRow("%s first go, Yes", q.form) << q.form << CellValue() << vbYes << done + again << CellValue::number(15);
        QTest::addRow("%s beats 20, No", q.form) << q.form << CellValue::number(20) << vbNo << done + beaten + again
                                                << CellValue::number(15);
    }
    QTest::newRow("t32 equal to the best stores nothing, Yes") << "t32" << CellValue::number(15) << vbYes << done + again
                                                              << CellValue::number(15);
    QTest::newRow("times2 a best of 0 after NEW counts as none, No") << "times2" << CellValue::int16(0) << vbNo
                                                                    << done + again << CellValue::number(15);
}

void TestMulGo::aGoFromTheMenuButton() {
    QFETCH(QString, name);
    QFETCH(CellValue, best);
    QFETCH(int, reply);
    QFETCH(QString, message);
    QFETCH(CellValue, stored);
    const Quick& q = quickFor(name);
    bestOf(name) = best;
    if (best.num() > 0) platform().answerOk(QStringLiteral("Your best time is  %1 seconds.").arg(best.num()));
    Form& menu = *FormRuntime::get().form(QStringLiteral("mulmenu"));
    menu.Show();
    test::click(menu.c(q.button));
    Form& f = *FormRuntime::get().form(name);
    QVERIFY(f.active() && !menu.loaded());
    QVERIFY(f.c(q.focusOnShow).hasFocus());
    test::click(f.c("Command11"));
    for (int question = 1; question <= 5; ++question) {
        test::ask(f, MulQuestion::of(q.multiplicand, q.multiplier));
        for (int tick = 0; tick < 3; ++tick) f.c("Timer1").fireTimer();
        if (question == 5) {
            platform().answer(reply, message);
            platform().whileShown = [&](const test::ScriptedPlatform::Box&) {
                QVERIFY(!f.c("Command10").visible());
                QVERIFY(!f.c("Timer1").enabled());
                QCOMPARE(f.c("score").caption(), QStringLiteral("5"));
                QCOMPARE(bestOf(name), stored);
            };
        }
        answer(f, q);
        if (question < 5) test::click(f.c("Command10"));
    }
    QVERIFY(platform().scriptUsed());
    QCOMPARE(bestOf(name), stored);
    QCOMPARE(Module1.answer, CellValue::int32(reply));
    // The Enter that ended the go marked nothing more.
    QCOMPARE(platform().beeps, 5 * int(q.moves.size()));
    if (reply == vbNo) {
        QVERIFY(!f.loaded());
        QVERIFY(FormRuntime::get().form(QStringLiteral("mulmenu"))->active());
        return;
    }
    // Yes: a new go at once, its first box empty and waiting.
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
    QCOMPARE(f.c("time").caption(), QStringLiteral("0"));
    QVERIFY(f.c("Timer1").enabled() && !f.c("Command11").enabled() && !f.c("Command10").visible());
    QCOMPARE(f.c("text17").caption(), QStringLiteral("Enter the units."));
    QVERIFY(f.c("Text11").enabled() && f.c("Text11").hasFocus());
    QCOMPARE(f.c("Text11").text(), QString());
    QVERIFY(!f.c("Text12").visible());
}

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

void TestMulGo::exitMidGoStoresNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("closeButton");
    for (const Quick& q : quick) {
        QTest::addRow("%s Exit", q.form) << q.form << false;
        QTest::addRow("%s window closed", q.form) << q.form << true;
    }
}

void TestMulGo::exitMidGoStoresNothing() {
    QFETCH(QString, name);
    QFETCH(bool, closeButton);
    Form& f = *FormRuntime::get().form(name);
    f.Show();
    test::click(f.c("Command11"));
    f.c("Timer1").fireTimer();
    test::enter(f.c("Text11"), QStringLiteral("0"));
    if (closeButton) f.window()->close();
    else test::click(f.c("Command22"));
    QVERIFY(!f.loaded());
    QVERIFY(FormRuntime::get().form(QStringLiteral("mulmenu"))->active());
    QVERIFY(bestOf(name).isEmpty());
    // Shown again: the designed screen, nothing of the last go.
    f.Show();
    QVERIFY(f.c("Command11").enabled() && !f.c("Command10").visible() && !f.c("Text11").visible());
    for (const char* label : {"score", "time", "text17"}) QCOMPARE(f.c(label).caption(), QString());
}

void TestMulGo::midQuestionScreens_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QStringList>("moves");  // the entries before the picture
    QTest::addColumn<QString>("open");       // the box to fill then
    QTest::addColumn<QString>("carry");      // a carry box shown over its digit box
    QTest::newRow("times2") << "times2" << 76 << 8 << QStringList{"Text11=8", "Text15=4"} << "Text12" << "Text15";
    QTest::newRow("times") << "times" << 487 << 6 << QStringList{"Text11=2", "Text15=4", "Text12=2"} << "Text16"
                           << "Text15";
    QTest::newRow("t22") << "t22" << 68 << 47
        << QStringList{"Text11=6", "Text15=5", "Text12=7", "Text13=4", "text10=0", "text4=2", "Text16=3"} << "text1"
        << "Text15";
    QTest::newRow("t32") << "t32" << 347 << 68
        << QStringList{"Text11=6", "Text15=5", "Text12=7", "Text30=3", "Text13=7", "Text28=2", "text10=0", "text4=2",
                       "Text16=4", "text1=8", "Text31=2", "Text14=0", "Text29=2", "text20=6", "text19=9"}
        << "text18" << "Text31";
}

// Each form rendered mid-question, the yellow box to fill where the design
// puts it. With QUILLORY_SCREENS set to a folder, the images are saved there.
void TestMulGo::midQuestionScreens() {
    QFETCH(QString, name);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(QStringList, moves);
    QFETCH(QString, open);
    QFETCH(QString, carry);
    Form& f = *FormRuntime::get().form(name);
    f.Show();
    test::click(f.c("Command11"));
    test::ask(f, MulQuestion::of(multiplicand, multiplier));
    for (int tick = 0; tick < 23; ++tick) f.c("Timer1").fireTimer();
    for (const QString& move : moves) test::enter(f.c(move.section(u'=', 0, 0)), move.section(u'=', 1));
    // A carry lies over the digit box it sits in, not under it.
    Control& c = f.c(carry);
    QWidget* atCarry = f.window()->childAt(c.widget()->geometry().center());
    QVERIFY(atCarry == c.widget() || c.widget()->isAncestorOf(atCarry));
    test::checkOpenBoxAndSave(f, f.c(open), name);
}

QTEST_MAIN(TestMulGo)
#include "tst_mulgo.moc"
