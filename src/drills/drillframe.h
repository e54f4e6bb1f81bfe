#pragma once
// The frame every ten-question drill stands in: the timed go of goframe.h
// (Start, Exit, the one-second clock, the end of a go with the best-time
// check) with the Enter-only answer filter and right and wrong marking. A
// drill adds its screen table, its newquestion, its answer test and its
// choice of best cell.

#include "frames/goframe.h"
#include "drills/options.h"
#include "drills/drillscreen.h"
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

// A result cell of the pupil record.
using Cell = CellValue Module1Cells::*;

// An option cell counts as ticked only when it holds exactly 1.
inline bool ticked(const CellValue& cell) { return cell.num() == 1; }
inline Options optionsOf(const CellValue& negatives, const CellValue& decimals) {
    return {ticked(negatives), ticked(decimals)};
}
// The column of a drill's best cells: none, Negatives, Decimals, both.
inline int column(Options o) { return (o.negatives ? 1 : 0) + (o.decimals ? 2 : 0); }

// Start is Command11, Exit Command12.
class DrillFrame : public GoFrame {
public:
    ui::FormDesign design() const override { return drillDesign(screen_); }

    void checkanswer();
    void endround();

    static constexpr int questionsInAGo = 10;

protected:
    DrillFrame(const char* name, const DrillScreen& screen, const DrillRules& rules);
    // The answer box is emptied as a go starts.
    void startingGo() override;

    // The form's test of the typed answer.
    virtual bool rightanswer() = 0;

    // The Enter-only filter of the answer box, then checkanswer.
    void answerKeyPress(int& key);
    // The end of newquestion: the answer box enabled and focused.
    void awaitanswer();
    ui::Control& answerbox();

private:
    const DrillScreen& screen_;
    const DrillRules& rules_;
};

// The drills that set a sum and take its result in Text5.
class SumDrill : public DrillFrame {
public:
    void Text5_KeyPress(int& key) { answerKeyPress(key); }

protected:
    using DrillFrame::DrillFrame;
    void wire() override;
};

// The drills that show the result and take the missing number in text3.
class MissingNumberDrill : public DrillFrame {
public:
    void text3_KeyPress(int& key) { answerKeyPress(key); }

protected:
    using DrillFrame::DrillFrame;
    void wire() override;
};

}  // namespace quillory
