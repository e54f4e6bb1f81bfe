#include "column/ADD333.h"
#include "column/partialframe.h"
#include "column/sub33.h"
#include "divide/divisionframe.h"
#include "fixture.h"
#include "multiply/mulform.h"

#include <optional>

using namespace quillory;
using namespace quillory::ui;

namespace {

// The answer boxes open: every enabled text box (no other text box of these screens is ever enabled).
QList<Control*> openBoxes(Form& f) {
    QList<Control*> open;
    for (Control* c : f.controls())
        if (c->kind() == ControlKind::TextBox && c->enabled()) open << c;
    return open;
}

// Whether the form's step machine has a box to fill, where the form lets a test see its machine.
std::optional<bool> stepAsked(Form& f) {
    if (auto* a = dynamic_cast<ADD333*>(&f)) return bool(a->addition().view().active);
    if (auto* s = dynamic_cast<sub33*>(&f)) return bool(s->subtraction().view().active);
    if (auto* p = dynamic_cast<PartialFrame*>(&f)) return bool(p->partials().view().active);
    if (auto* m = dynamic_cast<ShortForm*>(&f)) return bool(m->machine().view().active);
    if (auto* m = dynamic_cast<LongForm*>(&f)) return bool(m->machine().view().active);
    if (auto* d = dynamic_cast<DivisionFrame*>(&f)) return bool(d->division().view().active);
    return std::nullopt;
}

}  // namespace

// Every screen worked box by box runs its machine the same way (frames/stepdriver.h).
class TestStepScreens : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void shownAgainAfterExitMidQuestion_data();
    void shownAgainAfterExitMidQuestion();
};

void TestStepScreens::shownAgainAfterExitMidQuestion_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"ADD333", "sub33", "ADD333b", "sub33b", "times2", "times", "t22", "t32",
                             "div1into3withremsum", "div1into3dec", "div1into3frac", "grid21", "grid32", "italian21",
                             "italian32"})
        QTest::newRow(name) << name;
}

// A form left mid-question and shown again is built afresh: no box open and
// its machine with no question until Start, which sets one out as the first visit did.
void TestStepScreens::shownAgainAfterExitMidQuestion() {
    QFETCH(QString, name);
    auto& f = dynamic_cast<GoFrame&>(*FormRuntime::get().form(name));
    const GoFrame::Buttons buttons = f.go().buttons;
    f.Show();
    QVERIFY(openBoxes(f).isEmpty());
    test::click(f.c(buttons.start));
    QCOMPARE(openBoxes(f).size(), 1);
    QVERIFY(openBoxes(f).front()->hasFocus());
    QCOMPARE(stepAsked(f).value_or(true), true);
    f.c("Timer1").fireTimer();
    test::click(f.c(buttons.exit));
    QVERIFY(!f.loaded());

    f.Show();
    QVERIFY(openBoxes(f).isEmpty());
    QCOMPARE(stepAsked(f).value_or(false), false);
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
