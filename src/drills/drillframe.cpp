/*
 * Runs one drill inside GoFrame's timed go. newquestion draws through the kind's table and ask
 * shows the numbers. Enter in the answer box passes the plain-number filter and then checkanswer,
 * which marks through the table's right and either scores and moves on or adds a penalty. endround
 * stops the clock before endGo.
 */
#include "drills/drillframe.h"

#include "common/answerentry.h"
#include "common/numbers.h"
#include "frames/platformdraws.h"

namespace quillory {

using namespace ui;

// Start is Command11 and Exit Command12, with no name for a next button. The screen, rules and
// table are kept by reference, so they must outlive the frame.
DrillFrame::DrillFrame(const char* name, const DrillScreen& screen, const DrillRules& rules, const DrillTable& table)
    : GoFrame(name, {.menu = rules.menu,
                     .buttons = {.start = "Command11", .next = nullptr, .exit = "Command12"},
                     .questions = questionsInAGo,
                     .storeAs = rules.storeAs}), screen_(screen),
      rules_(rules), table_(table) {}

const char* DrillFrame::answerName() const { return screen_.box == AnswerBox::Text5 ? "Text5" : "text3"; }

Control& DrillFrame::answerbox() { return c(answerName()); }

void DrillFrame::wire() {
    GoFrame::wire();
    onKeyPress(answerName(), [this](int& key) { answerKeyPress(key); });
}

void DrillFrame::startingGo() { answerbox().setText(QString()); }

void DrillFrame::newquestion() {
    // The kind held in the table decides how the question is drawn, always from the platform's
    // draw source.
    ask(std::visit([](const auto& kind) { return kind.draw(platformDraws()); }, table_));
}

void DrillFrame::ask(const DrillQuestion& q) {
    question_ = q;
    c("text1").setCaption(plaintext(q.first));
    // The second number goes into whichever of text3 and Text5 is not the answer box. On the
    // missing-number drills that is Text5, which replaces its starting caption.
    c(screen_.box == AnswerBox::Text5 ? "text3" : "Text5").setCaption(plaintext(q.second));
    answerbox().setEnabled(true);
    answerbox().setFocus();
}

bool DrillFrame::rightanswer() {
    // The row is read from what the screen shows, so a table's right sees the typed answer beside
    // the displayed numbers.
    const OnScreen row{shown("text1"), shown("text3"), shown("Text5")};
    return std::visit([&](const auto& kind) { return kind.right(question_, row); }, table_);
}

CellValue& DrillFrame::bestcell() {
    return std::visit([](const auto& kind) -> CellValue& { return kind.bestcell(); }, table_);
}

void DrillFrame::answerKeyPress(int& key) {
    // 13 is the Enter key code; every other key passes through untouched.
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
        // A wrong answer costs a penalty and the box is cleared, so the same question is tried
        // again.
        addPenalty();
    }
    answerbox().setText(QString());
}

void DrillFrame::endround() {
    c("Timer1").setEnabled(false);
    if (rules_.answerOffAtEnd) answerbox().setEnabled(false);
    std::function<void()> beforeAsking;
    // Without that rule the callback stays empty, and the time label keeps the finished go's time.
    if (rules_.timeBlankWhileAsking) beforeAsking = [this] { c("time").setCaption(QString()); };
    endGo(beforeAsking);
}

}  // namespace quillory
