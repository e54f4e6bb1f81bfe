#include "frames/goframe.h"
#include "frames/stepdriver.h"
#include "fixture.h"

#include <QScopeGuard>

using namespace quillory;
using namespace quillory::ui;

namespace {

constexpr Colour headIdle = 0x0000FF, headLit = 0x8080FF, cellIdle = 0x80FFFF, answerIdle = 0xFFFF80;

// Four steps in four boxes, each right with the step's own number. `stray`
// names a box for the view that the form does not have (every copy of the
// machine, the driver's included, reads it).
class CountingSteps {
public:
    static constexpr BoxId boxes_[] = {{"question", 1}, {"question", 2}, {"answers", 11}, {"answerbox"}};
    static inline const char* stray = nullptr;

    void ask(int) {
        step_ = 1;
        finished_ = false;
    }
    KeyResult key(BoxId box, const QString& text, bool enter) {
        if (!enter || !(box == view().active)) return KeyResult::Typed;
        if (text.toInt() != step_) return KeyResult::Wrong;
        if (step_ == 4) {
            finished_ = true;
            return KeyResult::Finished;
        }
        ++step_;
        return KeyResult::Right;
    }
    StepView view() const {
        if (step_ == 0) return {};
        if (stray) return {.active = {stray}, .shown = {{"answerbox"}}, .prompt = QStringLiteral("step")};
        return {.active = boxes_[step_ - 1], .shown = {}, .prompt = QStringLiteral("step")};
    }
    bool finished() const { return finished_; }
    std::vector<BoxId> boxes() const { return {std::begin(boxes_), std::end(boxes_)}; }

private:
    int step_ = 0;
    bool finished_ = false;
};

// A written form set up the way the grid forms are: its own button names,
// Next only while the score is below the go, a go of two questions, the best
// time shown on load, and boxes (two of them array members) resting in three
// colours.
class frametest final : public GoFrame {
public:
    static constexpr const char* formName = "frametest";
    frametest()
        : GoFrame(formName, {.menu = "mulmenu", .best = &Module1Cells::best2x1,
                             .buttons = {"Command1", "Command10", "Command13"}, .questions = 2,
                             .bestTimeOn = BestTimeOn::Load, .nextRule = NextRule::WhileScoreBelowGo,
                             .nextTakesFocus = true}),
          driver(stepHost(), CountingSteps(), [](const std::vector<BoxId>&) {
              return StepBoxes({{.id = {"question", 1}, .idle = headIdle, .lit = headLit},
                                {.id = {"question", 2}, .idle = headIdle, .lit = headLit},
                                {.id = {"answers", 11}, .idle = cellIdle},
                                {.id = {"answerbox"}, .idle = answerIdle}});
          }) {}
    StepDriver<CountingSteps> driver;
    const CountingSteps& machine() const { return driver.machine(); }

    FormDesign design() const override {
        auto box = [](const char* name, int index, int left) {
            return textBox(name).idx(index).at(left, 600, 840, 840).disabled();
        };
        return formDesign("Frame test").at(0, 0).client(11880, 8490)
            .with({
                box("question", 1, 120), box("question", 2, 1080), box("answers", 11, 2040),
                textBox("answerbox").at(3000, 600, 840, 840).disabled(),
                button("Command1").text("START").at(9480, 720, 2175, 855).disabled(),
                button("Command13").text("EXIT").at(9480, 2640, 2175, 855),
                button("Command10").text("NEXT").at(9480, 4440, 2160, 855).hidden(),
                label("text17").at(120, 5520, 11655, 975),
            })
            .with(scoreRow(6960, 1215, 840))
            .add(timer("Timer1").every(1000).disabled());
    }

protected:
    void newquestion() override { driver.ask(0); }
};

void enter(Control& box, const QString& text) {
    test::typeInto(box, text);
    test::pressEnter(box);
}

}  // namespace

// The timed go's options and the one rule that shows a step, on a form that
// sets every one of them.
class TestFrameOptions : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:

    void bestTimeOnLoadAndTheNamedButtons();
    void eachBoxRestsInItsOwnColour();
    void aGoOfTwoQuestionsAndNextOnlyBelowIt();
    void theScoreRowFollowsTheFormsOwnRows();
    void aStepNamingNoBoxFailsOneTest();

private:
    frametest& started() {
        frametest& f = form<frametest>();
        f.Show();
        test::click(f.c("Command1"));
        return f;
    }
    void answerQuestion(frametest& f) {
        enter(f.c("question", 1), "1");
        enter(f.c("question", 2), "2");
        enter(f.c("answers", 11), "3");
        platform().draws({0.05});
        enter(f.c("answerbox"), "4");
    }
};

void TestFrameOptions::bestTimeOnLoadAndTheNamedButtons() {
    Module1.best2x1 = CellValue::number(12);
    frametest& f = form<frametest>();
    platform().answerOk(QStringLiteral("Your best time is  12 seconds."));
    // On load, the message comes before the form is on the screen (on
    // activation it would come over the drawn form).
    bool drawn = true;
    platform().whileShown = [&](const test::ScriptedPlatform::Box&) { drawn = f.window() && f.window()->isVisible(); };
    f.Show();
    platform().whileShown = nullptr;
    QVERIFY(!drawn);
    QVERIFY(f.c("Command1").enabled());
    test::click(f.c("Command1"));
    QVERIFY(!f.c("Command1").enabled());
    QVERIFY(f.c("Timer1").enabled());
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
    QVERIFY(f.c("question", 1).hasFocus());
    test::click(f.c("Command13"));
    QVERIFY(!f.loaded());
    QVERIFY(FormRuntime::get().form(QStringLiteral("mulmenu"))->loaded());
}

void TestFrameOptions::eachBoxRestsInItsOwnColour() {
    frametest& f = started();
    const QList<Control*> boxes = {&f.c("question", 1), &f.c("question", 2), &f.c("answers", 11), &f.c("answerbox")};
    const Colour idle[] = {headIdle, headIdle, cellIdle, answerIdle};
    const Colour lit[] = {headLit, headLit, litColour, litColour};
    for (int step = 0; step < 4; ++step) {
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(boxes[i]->backColour(), i == step ? lit[i] : idle[i]);
            QCOMPARE(boxes[i]->enabled(), i == step);
        }
        QVERIFY(boxes[step]->hasFocus());
        // A wrong entry first: cleared, two seconds, the same box again.
        enter(*boxes[step], "9");
        QCOMPARE(boxes[step]->text(), QString());
        QCOMPARE(f.c("time").caption(), QString::number(2 * (step + 1)));
        QVERIFY(boxes[step]->hasFocus());
        if (step == 3) platform().draws({0.05});
        enter(*boxes[step], QString::number(step + 1));
    }
    QVERIFY(f.machine().finished());
    for (int i = 0; i < 4; ++i) QCOMPARE(boxes[i]->backColour(), idle[i]);
    QVERIFY(f.c("Command10").hasFocus());
    QCOMPARE(platform().beeps, 4);
}

void TestFrameOptions::aGoOfTwoQuestionsAndNextOnlyBelowIt() {
    frametest& f = started();
    answerQuestion(f);
    QCOMPARE(f.c("score").caption(), QStringLiteral("1"));
    // Below the go, Next sets a new question.
    test::click(f.c("Command10"));
    QVERIFY(!f.machine().finished());
    QVERIFY(!f.c("Command10").visible());
    platform().answer(vbNo, QStringLiteral("You completed 2 questions in 0 seconds.Do you want another go ?"));
    answerQuestion(f);
    QCOMPARE(Module1.best2x1.num(), 0.0);
    QVERIFY(!f.loaded());
    // A Next that slips in once the score has reached the go sets nothing.
    frametest& g = started();
    answerQuestion(g);
    g.c("score").setCaption(QStringLiteral("2"));
    g.Next_Click();
    QVERIFY(g.machine().finished());
}

void TestFrameOptions::theScoreRowFollowsTheFormsOwnRows() {
    const FormDesign d = frametest().design();
    QStringList names;
    for (const ControlDesign& row : d.controls) names << row.name;
    QCOMPARE(names, (QStringList{"question", "question", "answers", "answerbox", "Command1", "Command13", "Command10",
                                 "text17", "scorelabel", "score", "timelabel", "time", "Timer1"}));
    QCOMPARE(d.controls[9].left, 840 + 3600);
}

// A view that names a box the form lacks is a programming error: it fails the
// test it happens in (were it let pass, the expected failure would be an
// XPASS), the run goes on and the screen is left as it was.
void TestFrameOptions::aStepNamingNoBoxFailsOneTest() {
    frametest& f = form<frametest>();
    f.Show();
    CountingSteps::stray = "Text99";
    // Every machine reads it: put back however the test ends, so no later test meets it.
    const auto putBack = qScopeGuard([] { CountingSteps::stray = nullptr; });
    QEXPECT_FAIL("", "a box the form does not have fails the test", Continue);
    test::click(f.c("Command1"));
    QVERIFY(f.c("Timer1").enabled());
    QVERIFY(!f.c("answerbox").enabled());
    QVERIFY(!f.c("answers", 11).enabled());
}

QTEST_MAIN(TestFrameOptions)
#include "tst_frameoptions.moc"
