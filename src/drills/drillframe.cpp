#include "drills/drillframe.h"

#include "common/answerentry.h"
#include "common/numbers.h"

namespace quillory {

using namespace ui;

DrillFrame::DrillFrame(const char* name, const DrillScreen& screen, const DrillRules& rules)
    : GoFrame(name, {.menu = rules.menu,
                     .buttons = {.start = "Command11", .next = nullptr, .exit = "Command12"},
                     .questions = questionsInAGo,
                     .storeAs = rules.storeAs}), screen_(screen),
      rules_(rules) {}

Control& DrillFrame::answerbox() { return c(screen_.box == AnswerBox::Text5 ? "Text5" : "text3"); }

void SumDrill::wire() {
    DrillFrame::wire();
    onKeyPress("Text5", [this](int& key) { Text5_KeyPress(key); });
}

void MissingNumberDrill::wire() {
    DrillFrame::wire();
    onKeyPress("text3", [this](int& key) { text3_KeyPress(key); });
}

void DrillFrame::startingGo() { answerbox().setText(QString()); }

void DrillFrame::awaitanswer() {
    answerbox().setEnabled(true);
    answerbox().setFocus();
}

void DrillFrame::answerKeyPress(int& key) {
    if (key != 13) return;
    // A text that is not a plain number is cleared at no cost; the key itself is never cancelled.
    if (!plainEntry(answerbox().text(), SignsTested::All)) {
        answerbox().setText(QString());
        return;
    }
    checkanswer();
}

void DrillFrame::checkanswer() {
    if (rightanswer()) {
        Beep();
        // The last answer stays in the box while the end of the go is shown.
        if (scoreOne()) {
            endround();
            return;
        }
        newquestion();
    } else {
        addPenalty();
    }
    answerbox().setText(QString());
}

void DrillFrame::endround() {
    c("Timer1").setEnabled(false);
    if (rules_.answerOffAtEnd) answerbox().setEnabled(false);
    std::function<void()> beforeAsking;
    if (rules_.timeBlankWhileAsking) beforeAsking = [this] { c("time").setCaption(QString()); };
    endGo(beforeAsking);
}

}  // namespace quillory
