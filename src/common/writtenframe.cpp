#include "common/writtenframe.h"

#include "common/besttime.h"
#include "common/numbers.h"
#include "common/praise.h"

namespace quillory {

using namespace ui;

WrittenFrame::WrittenFrame(const char* name, const Setup& setup) : Form(name), setup_(setup) {}

std::vector<ControlDesign> WrittenFrame::scoreRow(int top, int height) {
    return {
        label("scorelabel").text("Score").at(720, top, 3615, height).back(0xFF8080).font("Comic Sans MS", 36).bordered().centred(),
        label("score").at(4320, top, 1455, height).back(0xFFC0C0).font("Comic Sans MS", 36).bordered().centred(),
        label("timelabel").text("Time").at(6000, top, 3135, height).back(0x80FF80).font("Comic Sans MS", 36).bordered().centred(),
        label("time").at(9120, top, 2295, height).back(0xC0FFC0).font("Comic Sans MS", 36).bordered().centred(),
    };
}

void WrittenFrame::wire() {
    onClick("Command11", [this] { Command11_Click(); });
    onClick("Command10", [this] { Command10_Click(); });
    onClick("Command22", [this] { Command22_Click(); });
    onTimer("Timer1", [this] { Timer1_Timer(); });
}

void WrittenFrame::Form_Activate() {
    showBestTime(Module1.*setup_.best);
    c("Command11").setEnabled(true);
}

void WrittenFrame::Command11_Click() {
    c("Command11").setEnabled(false);
    c("score").setCaption(QStringLiteral("0"));
    c("time").setCaption(QStringLiteral("0"));
    c("Timer1").setEnabled(true);
    newquestion();
}

void WrittenFrame::Command10_Click() { newquestion(); }

void WrittenFrame::Command22_Click() { switchTo(QString::fromUtf8(setup_.menu), *this); }

void WrittenFrame::Timer1_Timer() { c("time").setCaption(plaintext(numval(c("time").caption()) + 1)); }

void WrittenFrame::addPenalty() { c("time").setCaption(plaintext(numval(c("time").caption()) + 2)); }

void WrittenFrame::praiseAndScore() {
    c("text17").setCaption(praise(static_cast<int>(truncof(freshrandom() * 10))));
    c("Command10").setVisible(true);
    if (setup_.nextTakesFocus) c("Command10").setFocus();
    c("score").setCaption(plaintext(numval(c("score").caption()) + 1));
    if (numval(c("score").caption()) == questionsPerGo) endround();
}

void WrittenFrame::endround() {
    c("Command10").setVisible(false);
    endOfGo(questionsPerGo, Module1.*setup_.best, c("time"), c("Timer1"), StoreAs::Double,
            [this] { Command11_Click(); }, [this] { Command22_Click(); });
}

}  // namespace quillory
