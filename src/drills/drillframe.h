#pragma once
// The frame every ten-question drill stands in: the timed go of goframe.h
// (Start, Exit, the one-second clock, the end of a go with the best-time
// check) with the Enter-only answer filter and right and wrong marking. A
// drill form hands it its screen table, its rules and its kind's table
// (drilltables.h): what it asks, how it marks, where its best time goes.

#include "frames/goframe.h"
#include "drills/drillscreen.h"
#include "drills/drilltables.h"
#include "record/module1.h"
#include "ui/runtime.h"

namespace quillory {

// Where a drill leads and what it does at the end of a go besides the check.
struct DrillRules {
    const char* menu;                   // shown by Exit, and by No to another go
    StoreAs storeAs;                    // how a new best time is kept
    bool answerOffAtEnd = false;        // the answer box is disabled once the clock stops
    bool timeBlankWhileAsking = false;  // the time label is emptied before another go is offered
};

// Start is Command11, Exit Command12; the answer box is the one the screen table names.
class DrillFrame : public GoFrame {
public:
    ui::FormDesign design() const override { return drillDesign(screen_); }

    // Shows `q` and awaits its answer (newquestion draws it first).
    void ask(const DrillQuestion& q);
    void checkanswer();
    // The clock and, where the rules say so, the answer box stop before the best-time check.
    void endround() override;

    static constexpr int questionsInAGo = 10;

protected:
    DrillFrame(const char* name, const DrillScreen& screen, const DrillRules& rules, const DrillTable& table);
    // The frame keeps its tables by reference: a temporary one would be gone before the first question.
    DrillFrame(const char*, const DrillScreen&&, const DrillRules&, const DrillTable&) = delete;
    DrillFrame(const char*, const DrillScreen&, const DrillRules&&, const DrillTable&) = delete;
    DrillFrame(const char*, const DrillScreen&, const DrillRules&, const DrillTable&&) = delete;
    void wire() override;
    // The answer box is emptied as a go starts.
    void startingGo() override;
    void newquestion() override;
    CellValue& bestcell() override;

private:
    // The Enter-only filter of the answer box, then checkanswer.
    void answerKeyPress(int& key);
    bool rightanswer();
    ui::Control& answerbox();
    const char* answerName() const;

    const DrillScreen& screen_;
    const DrillRules& rules_;
    const DrillTable& table_;
    DrillQuestion question_;
};

}  // namespace quillory
