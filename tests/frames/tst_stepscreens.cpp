#include "column/ADD333.h"
#include "column/ADD333b.h"
#include "column/sub33.h"
#include "column/sub33b.h"
#include "divide/div1into3dec.h"
#include "divide/div1into3frac.h"
#include "divide/div1into3withremsum.h"
#include "fixture.h"
#include "grid/gridforms.h"
#include "grid/latticeforms.h"
#include "multiply/t22.h"
#include "multiply/t32.h"
#include "multiply/times.h"
#include "multiply/times2.h"

#include <functional>

using namespace quillory;
using namespace quillory::ui;

namespace {

// A step screen as the test meets it: the form, and whether its machine has a box to fill.
struct StepScreen {
    GoFrame& form;
    std::function<bool()> asked;
};
using OpenScreen = StepScreen (*)();

template <class F>
StepScreen open() {
    F& f = ui::form<F>();
    return {f, [&f] { return bool(f.machine().view().active); }};
}

template <class... F>
void rows() {
    ((QTest::newRow(F::formName) << OpenScreen(&open<F>)), ...);
}

// The answer boxes open: every enabled text box (no other text box of these screens is ever enabled).
QList<Control*> openBoxes(Form& f) {
    QList<Control*> open;
    for (Control* c : f.controls())
        if (c->kind() == ControlKind::TextBox && c->enabled()) open << c;
    return open;
}

// A step screen's answer boxes with their looks.
using BoxesOf = const StepBoxes& (*)();

template <class F>
const StepBoxes& boxesOf() {
    return ui::form<F>().stepBoxes();
}

// "question 0000FF 8080FF": the boxes of the array question rest in 0000FF and
// are lit 8080FF while they are the box to fill; "*" stands for every box.
using Looks = QStringList;

}  // namespace

Q_DECLARE_METATYPE(OpenScreen)
Q_DECLARE_METATYPE(BoxesOf)

// Every screen worked box by box runs its machine the same way (frames/stepdriver.h).
class TestStepScreens : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void shownAgainAfterExitMidQuestion_data();
    void shownAgainAfterExitMidQuestion();
    void everyBoxRestsAndLightsInItsColours_data();
    void everyBoxRestsAndLightsInItsColours();
};

void TestStepScreens::shownAgainAfterExitMidQuestion_data() {
    QTest::addColumn<OpenScreen>("screen");
    rows<ADD333, sub33, ADD333b, sub33b, times2, times, t22, t32, div1into3withremsum, div1into3dec, div1into3frac,
         grid21, grid32, italian21, italian32>();
}

// A form left mid-question and shown again is built afresh: no box open and
// its machine with no question until Start, which sets one out as the first visit did.
void TestStepScreens::shownAgainAfterExitMidQuestion() {
    QFETCH(OpenScreen, screen);
    const StepScreen step = screen();
    GoFrame& f = step.form;
    const GoFrame::Buttons buttons = f.go().buttons;
    f.Show();
    QVERIFY(openBoxes(f).isEmpty());
    test::click(f.c(buttons.start));
    QCOMPARE(openBoxes(f).size(), 1);
    QVERIFY(openBoxes(f).front()->hasFocus());
    QVERIFY(step.asked());
    f.c("Timer1").fireTimer();
    test::click(f.c(buttons.exit));
    QVERIFY(!f.loaded());

    f.Show();
    QVERIFY(openBoxes(f).isEmpty());
    QVERIFY(!step.asked());
    QVERIFY(f.c(buttons.start).enabled());
    test::click(f.c(buttons.start));
    QCOMPARE(openBoxes(f).size(), 1);
    QVERIFY(openBoxes(f).front()->hasFocus());
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
    QCOMPARE(f.c("time").caption(), QStringLiteral("0"));
    QVERIFY(platform().scriptUsed());
}

void TestStepScreens::everyBoxRestsAndLightsInItsColours_data() {
    QTest::addColumn<BoxesOf>("boxes");
    QTest::addColumn<Looks>("looks");
    const Looks lightPinkBoxes{"* C0C0FF 00FFFF"}, pinkBoxes{"* 8080FF 00FFFF"};
    const Looks grid{"question 0000FF 8080FF", "answers 80FFFF 00FFFF", "answerbox FFFF80 00FFFF"};
    const Looks lattice{"question 0000FF 8080FF", "answers 80C0FF 00FFFF", "answerbox FFFF80 00FFFF"};
    QTest::newRow("ADD333") << BoxesOf(&boxesOf<ADD333>) << pinkBoxes;
    QTest::newRow("sub33") << BoxesOf(&boxesOf<sub33>) << lightPinkBoxes;
    QTest::newRow("ADD333b") << BoxesOf(&boxesOf<ADD333b>) << pinkBoxes;
    QTest::newRow("sub33b") << BoxesOf(&boxesOf<sub33b>) << pinkBoxes;
    QTest::newRow("times2") << BoxesOf(&boxesOf<times2>) << lightPinkBoxes;
    QTest::newRow("times") << BoxesOf(&boxesOf<times>) << lightPinkBoxes;
    QTest::newRow("t22") << BoxesOf(&boxesOf<t22>) << lightPinkBoxes;
    QTest::newRow("t32") << BoxesOf(&boxesOf<t32>) << lightPinkBoxes;
    QTest::newRow("div1into3withremsum") << BoxesOf(&boxesOf<div1into3withremsum>) << lightPinkBoxes;
    QTest::newRow("div1into3dec") << BoxesOf(&boxesOf<div1into3dec>) << lightPinkBoxes;
    QTest::newRow("div1into3frac") << BoxesOf(&boxesOf<div1into3frac>) << lightPinkBoxes;
    QTest::newRow("grid21") << BoxesOf(&boxesOf<grid21>) << grid;
    QTest::newRow("grid31") << BoxesOf(&boxesOf<grid31>) << grid;
    QTest::newRow("grid22") << BoxesOf(&boxesOf<grid22>) << grid;
    QTest::newRow("grid32") << BoxesOf(&boxesOf<grid32>) << grid;
    QTest::newRow("italian21") << BoxesOf(&boxesOf<italian21>) << lattice;
    QTest::newRow("italian31") << BoxesOf(&boxesOf<italian31>) << lattice;
    QTest::newRow("italian22") << BoxesOf(&boxesOf<italian22>) << lattice;
    QTest::newRow("italian32") << BoxesOf(&boxesOf<italian32>) << lattice;
}

// The walkers take each box's colours from its screen (stepBoxes()); these are
// the colours the screens were designed with, box by box.
void TestStepScreens::everyBoxRestsAndLightsInItsColours() {
    QFETCH(BoxesOf, boxes);
    QFETCH(Looks, looks);
    const StepBoxes& all = boxes();
    QVERIFY(!all.boxes().empty());
    for (const StepBox& box : all.boxes()) {
        const QString name = QString::fromUtf8(box.id.name);
        const QString where = box.id.index < 0 ? name : name + QString::number(box.id.index);
        QStringList look;
        for (const QString& l : looks)
            if (l.section(u' ', 0, 0) == name || l.startsWith(u'*')) look = l.split(u' ');
        QVERIFY2(look.size() == 3, qPrintable(where));
        QVERIFY2(box.idle == look[1].toUInt(nullptr, 16), qPrintable(where));
        QVERIFY2(box.lit == look[2].toUInt(nullptr, 16), qPrintable(where));
    }
}

QTEST_MAIN(TestStepScreens)
#include "tst_stepscreens.moc"
