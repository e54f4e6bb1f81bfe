/*
 * Runs a frame's timed go. wire connects Start, Exit and Timer1. Start zeroes the score and time,
 * runs startingGo, starts the clock and asks the first question. Score and time live only in their
 * captions, read back through numval, and endGo hands the finish to endOfGo.
 */
#include "common/goframe.h"

#include "common/numbers.h"
#include "record/module1.h"

namespace quillory {

using namespace ui;

GoFrame::GoFrame(const char* name, const Go& go) : Form(name), go_(go) {}

void GoFrame::wire() {
    onClick(go_.start, [this] { Start_Click(); });
    onClick(go_.exit, [this] { Exit_Click(); });
    onTimer("Timer1", [this] { Timer1_Timer(); });
}

void GoFrame::Form_Load() {
    if (go_.bestTimeOn == BestTimeOn::Load) bestTimeEvent();
}

void GoFrame::Form_Activate() {
    if (go_.bestTimeOn == BestTimeOn::Activate) bestTimeEvent();
}

void GoFrame::bestTimeEvent() {
    // Start is enabled only here, after the best time is shown, on the event the Go names.
    showBestTime(bestcell(), {Module1.msgtext, Module1.answer});
    c(go_.start).setEnabled(true);
}

void GoFrame::Start_Click() {
    // Start stays disabled through the go, so a second click cannot restart it.
    c(go_.start).setEnabled(false);
    c("score").setCaption(QStringLiteral("0"));
    c("time").setCaption(QStringLiteral("0"));
    startingGo();
    c("Timer1").setEnabled(true);
    newquestion();
}

void GoFrame::Exit_Click() { switchTo(QString::fromUtf8(go_.menu), *this); }

double GoFrame::shown(const char* control) { return numval(c(control).caption()); }

// Each tick adds one second to the caption. addPenalty adds two the same way.
void GoFrame::Timer1_Timer() { c("time").setCaption(plaintext(shown("time") + 1)); }

void GoFrame::addPenalty() { c("time").setCaption(plaintext(shown("time") + 2)); }

bool GoFrame::scoreOne() {
    c("score").setCaption(plaintext(shown("score") + 1));
    // Compared after the increment: with 10 questions, the tenth right answer makes the score 10
    // and returns true.
    return shown("score") == go_.questions;
}

void GoFrame::endGo(const std::function<void()>& beforeAsking) {
    endOfGo(go_.questions, bestcell(), c("time"), c("Timer1"), go_.storeAs, {Module1.msgtext, Module1.answer},
            [this] { Start_Click(); },
            [this] { Exit_Click(); }, beforeAsking);
}

}  // namespace quillory
