/*
 * Runs a timed go for every exercise form built on GoFrame. Start zeroes the score and time
 * captions, lets the form prepare, enables Timer1 and asks the first question; each tick then adds
 * a second to the time caption. Score and time live only as label captions, read back as numbers
 * through shown, so the penalty and the score step rewrite that text in place. A written method's
 * driver reaches the frame through Host, which wires key handlers, blanks or penalises boxes, and
 * on a finished question praises, shows Next and counts the score.
 */
#include "frames/goframe.h"

#include "common/numbers.h"
#include "common/praise.h"
#include "frames/platformdraws.h"

#include <set>
#include <string>

namespace quillory {

using namespace ui;

GoFrame::GoFrame(const char* name, const Go& go) : Form(name), go_(go) {}

std::vector<ControlDesign> GoFrame::scoreRow(int top, int height, int left) {
    auto cell = [&](const char* name, const char* caption, int x, int width, Colour back) {
        return label(name).text(caption).at(left + x, top, width, height).back(back).font("Comic Sans MS", 36)
            .bordered().centred();
    };
    return {
        cell("scorelabel", "Score", 0, 3615, 0xFF8080),
        cell("score", "", 3600, 1455, 0xFFC0C0),
        cell("timelabel", "Time", 5280, 3135, 0x80FF80),
        cell("time", "", 8400, 2295, 0xC0FFC0),
    };
}

void GoFrame::wire() {
    onClick(go_.buttons.start, [this] { Start_Click(); });
    onClick(go_.buttons.exit, [this] { Exit_Click(); });
    if (go_.buttons.next) onClick(go_.buttons.next, [this] { Next_Click(); });
    onTimer("Timer1", [this] { Timer1_Timer(); });
    // A driver's wiring runs after the buttons and the timer are wired.
    for (const std::function<void()>& wire : wiredAtLoad_) wire();
}

void GoFrame::Form_Load() {
    if (go_.bestTimeOn == BestTimeOn::Load) bestTimeEvent();
}

void GoFrame::Form_Activate() {
    if (go_.bestTimeOn == BestTimeOn::Activate) bestTimeEvent();
}

void GoFrame::bestTimeEvent() {
    showBestTime(bestcell(), {Module1.msgtext, Module1.answer});
    // Start is enabled only once the best time has been offered.
    c(go_.buttons.start).setEnabled(true);
}

void GoFrame::Start_Click() {
    // Start stays disabled for the rest of the go; a Yes to another go comes back here.
    c(go_.buttons.start).setEnabled(false);
    c("score").setCaption(QStringLiteral("0"));
    c("time").setCaption(QStringLiteral("0"));
    startingGo();
    c("Timer1").setEnabled(true);
    newquestion();
}

void GoFrame::Next_Click() {
    // Under WhileScoreBelowGo, a click after the score has reached the go's count asks nothing.
    if (go_.nextRule == NextRule::WhileScoreBelowGo && shown("score") >= go_.questions) return;
    newquestion();
}

void GoFrame::Exit_Click() { switchTo(QString::fromUtf8(go_.menu), *this); }

double GoFrame::shown(const char* control) { return numval(c(control).caption()); }

void GoFrame::Timer1_Timer() { c("time").setCaption(plaintext(shown("time") + 1)); }

void GoFrame::addPenalty() { c("time").setCaption(plaintext(shown("time") + 2)); }

bool GoFrame::scoreOne() {
    c("score").setCaption(plaintext(shown("score") + 1));
    // Read back after the caption is rewritten, so on a go of 5 the fifth right answer returns
    // true.
    return shown("score") == go_.questions;
}

void GoFrame::Host::onAnswerKeys(const StepBoxes& boxes, const std::function<void(BoxId, int&)>& handler) {
    std::set<std::string> arrays;
    for (const StepBox& box : boxes.boxes()) {
        const BoxId id = box.id;
        if (id.index < 0) {
            frame_.onKeyPress(id.name, [handler, id](int& keyAscii) { handler(id, keyAscii); });
        } else if (arrays.insert(id.name).second) {
            // One handler per array: the member is found by its index.
            const char* array = id.name;
            frame_.onKeyPress(array, [handler, array](int index, int& keyAscii) { handler({array, index}, keyAscii); });
        }
    }
}

void GoFrame::Host::actOn(KeyResult result, Control& box) {
    switch (result) {
    case KeyResult::Cleared:
        box.setText(QString());
        break;
    case KeyResult::Wrong:
        // A wrong entry empties the box and costs two seconds on the clock.
        box.setText(QString());
        frame_.addPenalty();
        break;
    case KeyResult::Right:
    case KeyResult::Finished:
        Beep();
        break;
    case KeyResult::Typed:
    case KeyResult::NotMarked:
        break;
    }
}

void GoFrame::Host::questionDone() {
    // The praise is drawn from the platform source, not from the question's draws.
    frame_.c("text17").setCaption(praise(platformDraws().R(10)));
    frame_.nextButton().setVisible(true);
    if (frame_.go_.nextTakesFocus) frame_.nextButton().setFocus();
    // The score is counted after Next is shown, so on the last question endround hides Next again.
    if (frame_.scoreOne()) frame_.endround();
}

void GoFrame::endround() {
    // A drill names no Next, so there is nothing to hide.
    if (go_.buttons.next) nextButton().setVisible(false);
    endGo();
}

void GoFrame::endGo(const std::function<void()>& beforeAsking) {
    endOfGo(go_.questions, bestcell(), c("time"), c("Timer1"), go_.storeAs, {Module1.msgtext, Module1.answer},
            [this] { Start_Click(); },
            [this] { Exit_Click(); }, beforeAsking);
}

}  // namespace quillory
