#pragma once
// The frame every timed exercise stands in (the drills and the written
// methods): Start, the one-second clock, two seconds for a wrong entry, the
// score, Exit, and the end of a go with the best-time check. A written method
// also has Next and praises each finished question. A form names its buttons,
// its best cell and its number of questions in a GoFrame::Go and gives its
// newquestion.

#include "frames/besttime.h"
#include "frames/stephost.h"
#include "record/module1.h"
#include "ui/runtime.h"

#include <functional>
#include <vector>

namespace quillory {

class GoFrame : public ui::Form {
public:
    // When the best time is shown and Start enabled: as the form becomes
    // active (most forms), or as it is loaded, before it is drawn.
    enum class BestTimeOn { Activate, Load };
    // When Next sets a question: always, or only while the score is below the
    // go's number of questions (a click that slips in after the last question
    // then does nothing).
    enum class NextRule { Always, WhileScoreBelowGo };

    // The frame's buttons, by control name; a drill has no Next.
    struct Buttons {
        const char* start = "Command11";
        const char* next = "Command10";
        const char* exit = "Command22";
    };

    // What sets one exercise apart within the frame.
    struct Go {
        const char* menu;                         // shown by Exit and by No to another go
        CellValue Module1Cells::*best = nullptr;  // its best-time cell, unless the form chooses one (bestcell)
        Buttons buttons = {};
        int questions = 5;                        // questions in a go
        StoreAs storeAs = StoreAs::Double;
        BestTimeOn bestTimeOn = BestTimeOn::Activate;
        NextRule nextRule = NextRule::Always;
        bool nextTakesFocus = false;              // Next gets the focus when a question is finished
    };

    // Wired to the buttons named in the Go and to Timer1.
    void Start_Click();
    void Next_Click();
    void Exit_Click();
    void Timer1_Timer();

    // The window's close button leaves as Exit does.
    void closeRequested() override { Exit_Click(); }

    // The end of a go: Next hidden, then the best-time check and its
    // another-go question. A frame with more to close as a go ends overrides it.
    virtual void endround();

    const Go& go() const { return go_; }

protected:
    GoFrame(const char* name, const Go& go);

    // Screens call these first and then wire or load their own. wire() also
    // runs the wiring a step driver asked for (StepHost::wireAtLoad).
    void wire() override;
    void Form_Load() override;
    void Form_Activate() override;

    // What a written method's StepDriver (stepdriver.h) works the frame through.
    StepHost& stepHost() { return host_; }

    // The best cell of this go: the Go's, unless the form chooses one (a drill does, by level and options).
    virtual CellValue& bestcell() { return Module1.*go_.best; }
    // Draws and sets out the next question.
    virtual void newquestion() = 0;
    // Run by Start once score and time read 0, before the first question.
    virtual void startingGo() {}

    // A wrong entry costs two seconds.
    void addPenalty();
    // One more right: the score goes up; true when that was the go's last question.
    bool scoreOne();
    // The clock stops, the best-time check runs and another go is offered:
    // Yes runs Start, No runs Exit. `beforeAsking` runs once the best is stored.
    void endGo(const std::function<void()>& beforeAsking = {});
    // A caption read as a number.
    double shown(const char* control);

    // The score and time labels along the foot of a written method's screen,
    // as rows to add to a design: formDesign(...).with({...}).with(scoreRow(6840, 1215)).
    static std::vector<ui::ControlDesign> scoreRow(int top, int height, int left = 720);

private:
    // The frame as a written method's driver meets it.
    class Host final : public StepHost {
    public:
        explicit Host(GoFrame& frame) : frame_(frame) {}
        ui::Form& form() override { return frame_; }
        void wireAtLoad(std::function<void()> wire) override { frame_.wiredAtLoad_.push_back(std::move(wire)); }
        void onAnswerKeys(const StepBoxes& boxes, const std::function<void(BoxId, int&)>& handler) override;
        void hideNext() override { frame_.nextButton().setVisible(false); }
        void actOn(KeyResult result, ui::Control& box) override;
        void questionDone() override;

    private:
        GoFrame& frame_;
    };

    void bestTimeEvent();
    // The Next button, whatever the form names it; a drill has none.
    ui::Control& nextButton() { return c(go_.buttons.next); }

    Go go_;
    Host host_{*this};
    std::vector<std::function<void()>> wiredAtLoad_;  // a driver's wiring, run at every load after the buttons'
};

}  // namespace quillory
