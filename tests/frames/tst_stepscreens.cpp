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

}  // namespace

Q_DECLARE_METATYPE(OpenScreen)

// Every screen worked box by box runs its machine the same way (frames/stepdriver.h).
class TestStepScreens : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void shownAgainAfterExitMidQuestion_data();
    void shownAgainAfterExitMidQuestion();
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

QTEST_MAIN(TestStepScreens)
#include "tst_stepscreens.moc"
