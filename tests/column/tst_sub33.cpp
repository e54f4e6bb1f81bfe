#include "column/sub33.h"
#include "columntest.h"

#include <QApplication>

using namespace quillory;
using namespace quillory::ui;

namespace {
const QStringList boxes = {"Text11", "Text12", "Text13"};
const QStringList marks = {"text14", "text15", "text16", "text18", "text19"};
const QString prompts[] = {"Enter the units.", "Enter the tens.", "Enter the hundreds."};
// Boxes each shown once its step comes, Next taking the focus.
const test::ScreenWalk subtractionWalk = {
    .hiddenUntilAsked = true,
    .prompt = [](const QString& box) { return prompts[boxes.indexOf(box)]; },
};
}  // namespace

// Column subtraction with exchanging, worked through the real boxes and clicks.
class TestSub33 : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:

    void walk_data();
    void walk();
    void clicksWithNoExchangeDueChangeNothing_data();
    void clicksWithNoExchangeDueChangeNothing();
    void clicksBeforeStartChangeNothing();
    void nextIntoAWaitingBoxLeavesTheFocusWithNothing();

private:
    sub33& start(int top, int bottom) {
        sub33& f = form<sub33>();
        f.Show();
        test::click(f.c("Command11"));
        f.ask(TwoNumbers::of(top, bottom));
        return f;
    }
    // "text16=4 text14": exactly these marks are shown, with these captions where given.
    void checkMarks(sub33& f, const QString& where) {
        const QStringList wanted = where.split(u' ', Qt::SkipEmptyParts);
        for (const QString& name : marks) {
            const auto it = std::find_if(wanted.begin(), wanted.end(),
                                         [&](const QString& w) { return w.section(u'=', 0, 0) == name; });
            QVERIFY2(f.c(name).visible() == (it != wanted.end()), qPrintable(name));
            if (it != wanted.end() && it->contains(u'=')) QCOMPARE(f.c(name).caption(), it->section(u'=', 1));
        }
    }
    // The boxes as the step shows them: earlier boxes shown and closed, later ones hidden.
    void checkStep(sub33& f, const QString& box, bool held) {
        const int step = int(boxes.indexOf(box)) + 1;
        QCOMPARE(f.machine().step(), step);
        for (int i = 0; i < boxes.size(); ++i) {
            Control& b = f.c(boxes[i]);
            QCOMPARE(b.visible(), i < step);
            QCOMPARE(b.enabled(), i + 1 == step && !held);
            const StepBox& look = test::stepBox(f.stepBoxes(), boxes[i]);
            QCOMPARE(b.backColour(), i + 1 == step ? look.lit : look.idle);
        }
        // A box waiting for an exchange leaves the focus with nothing, so an Enter cannot reach Exit.
        if (held) QCOMPARE(f.window()->focusWidget(), nullptr);
        else QVERIFY(f.c(box).hasFocus());
        QCOMPARE(f.c("text17").caption(), prompts[step - 1]);
    }
};

void TestSub33::walk_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    // The screen walker's moves (screenwalk.h): "click Label2" clicks a top digit to exchange, "held Text12 Text11"
    // is a box waiting for one, with the boxes before it shown; "marks ..." checks exactly which exchange marks are shown, with their captions where given.
    QTest::addColumn<QStringList>("moves");
    QTest::newRow("587-123 no exchange") << 587 << 123 << QStringList{"Text11=4", "Text12=6", "Text13=4 finished", "marks "};
    QTest::newRow("582-127 exchange a ten") << 582 << 127
        << QStringList{"held Text11", "click Label2", "marks text15=7 text18", "Text11=4 wrong", "Text11=5", "Text12=5",
                       "Text13=4 finished", "marks text15=7 text18"};
    QTest::newRow("527-183 exchange a hundred") << 527 << 183
        << QStringList{"Text11=4", "held Text12 Text11", "click Label1", "marks text16=4 text14=1", "Text12=4", "Text13=3 finished"};
    QTest::newRow("522-189 a ten, then a hundred") << 522 << 189
        << QStringList{"held Text11", "click Label2", "marks text15=1 text18", "Text11=3", "held Text12 Text11", "click Label1",
                       "marks text15=1 text18 text16=4 text19", "Text12=3", "Text13=3 finished"};
    QTest::newRow("502-137 hundred first, then ten") << 502 << 137
        << QStringList{"held Text11", "click Label2", "marks ", "held Text11", "click Label1", "marks text16=4 text14=1",
                       "held Text11", "click Label2", "marks text16=4 text15=9 text18", "Text11=5", "Text12=6",
                       "Text13=3 finished"};
    QTest::newRow("301-298 the hundreds box takes 0") << 301 << 298
        << QStringList{"click Label1", "click Label2", "Text11=3", "Text12=0", "Text13=0 finished", "marks text16=2 text15=9 text18"};
    QTest::newRow("a second click on the tens repeats the exchange") << 582 << 127
        << QStringList{"click Label2", "click Label2", "marks text15=7 text18", "Text11=5", "Text12=5", "Text13=4 finished"};
    QTest::newRow("negative entries are wrong") << 587 << 123
        << QStringList{"Text11=4", "Text12=-6 wrong", "Text12=6", "Text13=4 finished"};
}

void TestSub33::walk() {
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(QStringList, moves);
    sub33& f = start(top, bottom);
    QCOMPARE(f.c("text10").caption(), QString::number(bottom / 100));
    test::ScreenWalk w = subtractionWalk;
    w.beforeKey = [&](const QString& box) { QCOMPARE(f.machine().step(), int(boxes.indexOf(box)) + 1); };
    w.own = [&](const QString& move) { checkMarks(f, move.mid(5)); };
    test::walkScreen(f, platform(), w, moves);
    QVERIFY(f.machine().finished());
    QVERIFY(f.c("Command10").hasFocus());
}

void TestSub33::clicksWithNoExchangeDueChangeNothing_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<QStringList>("before");  // right entries first
    QTest::addColumn<QString>("label");
    QTest::newRow("tens digit when the units need none") << 587 << 123 << QStringList{} << "Label2";
    QTest::newRow("hundreds digit when the units need a ten") << 582 << 127 << QStringList{} << "Label1";
    QTest::newRow("hundreds digit when the tens need none") << 587 << 123 << QStringList{"4"} << "Label1";
    QTest::newRow("tens digit at the tens step") << 527 << 183 << QStringList{"4"} << "Label2";
    QTest::newRow("hundreds digit at the hundreds step") << 587 << 123 << QStringList{"4", "6"} << "Label1";
    QTest::newRow("tens digit at the hundreds step") << 587 << 123 << QStringList{"4", "6"} << "Label2";
}

void TestSub33::clicksWithNoExchangeDueChangeNothing() {
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(QStringList, before);
    QFETCH(QString, label);
    sub33& f = start(top, bottom);
    for (const QString& typed : before) test::enter(f.c(boxes[before.indexOf(typed)]), typed);
    const int step = f.machine().step();
    const QString box = boxes[step - 1];
    const bool open = f.c(box).enabled();
    test::click(f.c(label));
    QCOMPARE(f.machine().step(), step);
    QCOMPARE(f.c(box).enabled(), open);
    QCOMPARE(f.machine().exchanges().tenexchanged, std::int16_t(0));
    QCOMPARE(f.machine().exchanges().hundredexchanged, std::int16_t(0));
    checkMarks(f, QString());
}

// A form shown again still holds the question of its earlier visit; a click before Start must not act on it.
void TestSub33::clicksBeforeStartChangeNothing() {
    sub33& f = start(502, 137);
    test::click(f.c("Command22"));
    QVERIFY(!f.loaded());
    f.Show();
    for (const char* label : {"Label1", "Label2", "Label1"}) test::click(f.c(label));
    // As designed: the reduced digits empty, the written ones hidden.
    for (const char* mark : {"text15", "text16"}) QCOMPARE(f.c(mark).caption(), QString());
    for (const char* mark : {"text14", "text18", "text19"}) QVERIFY(!f.c(mark).visible());
    for (const QString& box : boxes) QVERIFY(!f.c(box).visible() && !f.c(box).enabled());
    QCOMPARE(f.machine().exchanges().hundredexchanged, std::int16_t(0));
    QVERIFY(f.c("Command11").hasFocus());
}

// Hiding the focused Next handed the focus to Exit, and the next Enter ended the go.
void TestSub33::nextIntoAWaitingBoxLeavesTheFocusWithNothing() {
    sub33& f = start(587, 123);
    QApplication::setActiveWindow(f.window());
    test::enter(f.c("Text11"), QStringLiteral("4"));
    test::enter(f.c("Text12"), QStringLiteral("6"));
    test::scriptPraise(platform(), 0);
    test::enter(f.c("Text13"), QStringLiteral("4"));
    QVERIFY(f.c("Command10").hasFocus());
    // Next draws the next question: 582 - 127, whose units wait for a ten.
    test::scriptColumnSubtraction(platform(), 582, 127);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    checkStep(f, QStringLiteral("Text11"), true);
    QCOMPARE(QApplication::focusWidget(), nullptr);
}

QTEST_MAIN(TestSub33)
#include "tst_sub33.moc"
