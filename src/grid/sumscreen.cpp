/*
 * Runs a go of five questions. A SumEngine built by the subclass decides which box is current and
 * marks each Enter. ask resets the form for a question and opens the engine's first box. keyPress
 * filters every key, marks Enter in the current box, closes a right box in its array's resting
 * colour and opens the next one, or hands over to questiondone. The subclass hooks run at fixed
 * points in ask and keyPress.
 */
#include "grid/sumscreen.h"

#include "common/answerentry.h"
#include "frames/platformdraws.h"
#include "common/numbers.h"

namespace quillory {

using namespace ui;

namespace {
// answerbox falls out of the switch to the shared return.
const char* arrayName(SumBox::Array a) {
    switch (a) {
    case SumBox::Array::question: return "question";
    case SumBox::Array::answers: return "answers";
    case SumBox::Array::answerbox: break;
    }
    return "answerbox";
}

const char* prompt(SumPhase phase) {
    switch (phase) {
    case SumPhase::setOut: return "Set out the question.";
    case SumPhase::cells: return "Work out the answers in the grid.";
    default: return "Work out the answer to the question.";
    }
}
}  // namespace

// The frame is set to five questions, with NEXT ruled by the score against the go and NEXT taking
// focus.
SumScreen::SumScreen(const char* name, CellValue Module1Cells::*best, const SumTable& table, const Colours& colours)
    : GoFrame(name, {.menu = "mulmenu", .best = best, .buttons = {"Command1", "Command10", "Command13"},
                     .questions = 5, .nextRule = NextRule::WhileScoreBelowGo, .nextTakesFocus = true}),
      table_(table), colours_(colours) {}

void SumScreen::wire() {
    GoFrame::wire();
    onKeyPress("question", [this](int i, int& key) { question_KeyPress(i, key); });
    onKeyPress("answers", [this](int i, int& key) { answers_KeyPress(i, key); });
    onKeyPress("answerbox", [this](int i, int& key) { answerbox_KeyPress(i, key); });
}

// With engine_ empty, keyPress marks nothing until a question is asked.
void SumScreen::Form_Load() {
    engine_.reset();
    GoFrame::Form_Load();
}

Control& SumScreen::box(const SumBox& b) { return c(arrayName(b.array), b.index); }

void SumScreen::newquestion() { ask(drawOperands(table_, platformDraws())); }

// NEXT is hidden and the hook runs before the new engine exists. The first box is opened only
// after the question line and the set-out prompt are shown.
void SumScreen::ask(const Operands& q) {
    nextButton().setVisible(false);
    startingQuestion();
    q_ = q;
    engine_ = engineFor(q);
    c("questionbox").setCaption(questionText(q));
    c("text17").setCaption(QString::fromUtf8(prompt(SumPhase::setOut)));
    makeCurrent(engine_->current());
    boxesMoved();
}

void SumScreen::emptyBoxes() {
    c("questionbox").setCaption(QString());
    for (const SumBox& b : boxes()) box(b).setText(QString());
}

// A head opens in headToFill, any other box in activeColour, and it takes the focus.
void SumScreen::makeCurrent(const SumBox& b) {
    Control& it = box(b);
    it.setEnabled(true);
    it.setBackColour(b.array == SumBox::Array::question ? headToFill : activeColour);
    it.setFocus();
}

void SumScreen::question_KeyPress(int Index, int& KeyAscii) { keyPress({SumBox::Array::question, Index}, KeyAscii); }
void SumScreen::answers_KeyPress(int Index, int& KeyAscii) { keyPress({SumBox::Array::answers, Index}, KeyAscii); }
void SumScreen::answerbox_KeyPress(int Index, int& KeyAscii) { keyPress({SumBox::Array::answerbox, Index}, KeyAscii); }

// Judges the box's text as it stood before this key.
void SumScreen::keyPress(const SumBox& b, int& keyAscii) {
    Control& it = box(b);
    // The key still goes into the emptied box.
    if (!plainEntry(it.text(), SignsTested::AboveZeroOnly)) {
        it.setText(QString());
        return;
    }
    // Key 13 is Enter, and only Enter in the engine's current box is marked.
    if (keyAscii != 13 || !engine_ || !(engine_->current() == b)) return;
    const SumPhase before = engine_->phase();
    const SumMark mark = engine_->enter(numval(it.text()));
    // A wrong entry empties the box and adds a penalty; the box stays current.
    if (mark == SumMark::wrong) {
        it.setText(QString());
        addPenalty();
        return;
    }
    Beep();
    it.setEnabled(false);
    it.setBackColour(b.array == SumBox::Array::question ? colours_.heads
                     : b.array == SumBox::Array::answers ? colours_.cells
                                                         : colours_.answer);
    boxesMoved();
    if (mark == SumMark::finished) {
        questiondone();
        return;
    }
    makeCurrent(engine_->current());
    // The prompt line changes only when the right entry moved the engine to a new phase.
    if (engine_->phase() != before) c("text17").setCaption(QString::fromUtf8(prompt(engine_->phase())));
}

}  // namespace quillory
