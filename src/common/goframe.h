#pragma once
// The timed go every exercise frame runs (the drills and the written methods):
// Start, the one-second clock, two seconds for a wrong entry, the score, Exit,
// and the end of a go with the best-time check. A frame names its buttons and
// its number of questions in a GoFrame::Go; the form gives its best cell and
// its newquestion.

#include "common/besttime.h"
#include "ui/runtime.h"

#include <functional>

namespace quillory {

class GoFrame : public ui::Form {
public:
    // When the best time is shown and Start enabled: as the form becomes
    // active (most forms), or as it is loaded, before it is drawn.
    enum class BestTimeOn { Activate, Load };

    struct Go {
        const char* menu;   // shown by Exit and by No to another go
        const char* start;  // the Start button
        const char* exit;   // the Exit button
        int questions;      // questions in a go
        StoreAs storeAs = StoreAs::Double;
        BestTimeOn bestTimeOn = BestTimeOn::Activate;
    };

    // Wired to the buttons named in the Go and to Timer1.
    void Start_Click();
    void Exit_Click();
    void Timer1_Timer();

    // The window's close button leaves as Exit does.
    void closeRequested() override { Exit_Click(); }

    const Go& go() const { return go_; }

protected:
    GoFrame(const char* name, const Go& go);

    // Frames call these first and then wire or load their own.
    void wire() override;
    void Form_Load() override;
    void Form_Activate() override;

    // The best cell of this go (a drill chooses it by level and options).
    virtual CellValue& bestcell() = 0;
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

private:
    void bestTimeEvent();

    Go go_;
};

}  // namespace quillory
