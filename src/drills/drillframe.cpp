#include "drills/drillframe.h"

#include "common/answerentry.h"
#include "common/numbers.h"

namespace quillory {

using namespace ui;

DrillFrame::DrillFrame(const char* name, const DrillScreen& screen, const DrillRules& rules)
    : Form(name), screen_(screen), rules_(rules) {}

DrawSource& DrillFrame::draws() { return platformDraws(); }

Control& DrillFrame::answerbox() { return c(screen_.box == AnswerBox::Text5 ? "Text5" : "text3"); }

double DrillFrame::shown(const char* control) { return numval(c(control).caption()); }

void DrillFrame::wire() {
    onClick("Command11", [this] { Command11_Click(); });
    onClick("Command12", [this] { Command12_Click(); });
    onTimer("Timer1", [this] { Timer1_Timer(); });
}

void SumDrill::wire() {
    DrillFrame::wire();
    onKeyPress("Text5", [this](int& key) { Text5_KeyPress(key); });
}

void MissingNumberDrill::wire() {
    DrillFrame::wire();
    onKeyPress("text3", [this](int& key) { text3_KeyPress(key); });
}

void DrillFrame::Form_Activate() {
    showBestTime(bestcell());
    c("Command11").setEnabled(true);
}

void DrillFrame::Command11_Click() {
    c("Command11").setEnabled(false);
    c("score").setCaption(QStringLiteral("0"));
    c("time").setCaption(QStringLiteral("0"));
    answerbox().setText(QString());
    c("Timer1").setEnabled(true);
    newquestion();
}

void DrillFrame::Command12_Click() { switchTo(QString::fromUtf8(rules_.menu), *this); }

void DrillFrame::Timer1_Timer() { c("time").setCaption(plaintext(shown("time") + 1)); }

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
        c("score").setCaption(plaintext(shown("score") + 1));
        // The last answer stays in the box while the end of the go is shown.
        if (shown("score") == questionsInAGo) {
            endround();
            return;
        }
        newquestion();
    } else {
        c("time").setCaption(plaintext(shown("time") + 2));
    }
    answerbox().setText(QString());
}

void DrillFrame::endround() {
    c("Timer1").setEnabled(false);
    if (rules_.answerOffAtEnd) answerbox().setEnabled(false);
    std::function<void()> beforeAsking;
    if (rules_.timeBlankWhileAsking) beforeAsking = [this] { c("time").setCaption(QString()); };
    endOfGo(questionsInAGo, bestcell(), c("time"), c("Timer1"), rules_.storeAs, [this] { Command11_Click(); },
            [this] { Command12_Click(); }, beforeAsking);
}

}  // namespace quillory
