#include "column/partialframe.h"

#include "column/columnscreen.h"
#include "common/answerentry.h"
#include "common/numbers.h"

#include <algorithm>
#include <string_view>

namespace quillory {

using namespace ui;

namespace {
constexpr const char* rowName(PartialBox::Row row) { return row == PartialBox::Row::answers ? "answers" : "answerbox"; }
}  // namespace

PartialFrame::PartialFrame(const char* name, const Go& go, Columns columns)
    : GoFrame(name, go), columns_(std::move(columns)) {}

FormDesign PartialFrame::screen(const char* caption, std::vector<ControlDesign> sum) {
    return columnScreen(caption).with(std::move(sum)).with({
        button("Command11").text("Start").at(8520, 600, 2415, 1215).font("Comic Sans MS", 36).tab(13),
        button("Command22").text("Exit").at(8520, 2280, 2415, 1215).font("Comic Sans MS", 36).tab(14),
        button("Command10").text("Next").at(8520, 4080, 2400, 1215).font("Comic Sans MS", 36).tab(15).hidden(),
        label("text17").at(120, 6240, 11655, 975).back(0x80FFFF).font("Comic Sans MS", 30, bold).bordered().centred(),
        timer("Timer1").every(1000).disabled(),
    }).with(scoreRow(7320, 1095));
}

ControlDesign PartialFrame::digit(const char* name, int left, int top) {
    return label(name).at(left, top, 840, 840).back(pink).font("Comic Sans MS", 24).centred();
}

ControlDesign PartialFrame::box(const char* array, int index, int left, int top) {
    const int tab = (std::string_view(array) == "answers" ? 0 : 9) + index;
    return textBox(array).idx(index).at(left, top, 840, 840).back(pink).fore(0x000000).font("Comic Sans MS", 24)
        .centred().tab(tab).disabled();
}

void PartialFrame::wire() {
    GoFrame::wire();
    onKeyPress("answers", [this](int index, int& keyAscii) { answers_KeyPress(index, keyAscii); });
    onKeyPress("answerbox", [this](int index, int& keyAscii) { answerbox_KeyPress(index, keyAscii); });
}

Control& PartialFrame::boxOf(PartialBox::Row row, int index) { return c(rowName(row), index); }

void PartialFrame::askBoxes(std::vector<PartialBox> order) {
    order_ = std::move(order);
    nextButton().setVisible(false);
    // Every box closed too: a question set out over one still being worked leaves none of its boxes open.
    for (const char* array : {"answers", "answerbox"})
        for (Control* b : this->array(QString::fromUtf8(array))) {
            b->setText(QString());
            b->setEnabled(false);
            b->setBackColour(pink);
        }
    c("text17").setCaption(QString::fromUtf8(columns_.prompts[0]));
    highlight(0);
    open(order_.front());
}

void PartialFrame::answers_KeyPress(int index, int& keyAscii) { enter(PartialBox::Row::answers, index, keyAscii); }

void PartialFrame::answerbox_KeyPress(int index, int& keyAscii) { enter(PartialBox::Row::answerbox, index, keyAscii); }

void PartialFrame::enter(PartialBox::Row row, int index, int keyAscii) {
    if (keyAscii != 13) return;
    Control& text = boxOf(row, index);
    if (!plainEntry(text.text(), SignsTested::AboveZeroOnly)) {
        text.setText(QString());
        return;
    }
    const auto at = std::find_if(order_.begin(), order_.end(),
                                 [&](const PartialBox& b) { return b.row == row && b.index == index; });
    if (at == order_.end()) return;  // a box this question does not ask
    // The typed value itself is compared, never stored: 7.5 is simply wrong.
    if (numval(text.text()) != at->expected) {
        addPenalty();
        text.setText(QString());
        return;
    }
    Beep();
    text.setEnabled(false);
    text.setBackColour(pink);
    switch (at->then) {
    case PartialBox::Then::Same: break;
    case PartialBox::Then::TensColumn:
    case PartialBox::Then::UnitsColumn: {
        const int column = at->then == PartialBox::Then::TensColumn ? 1 : 2;
        c("text17").setCaption(QString::fromUtf8(columns_.prompts[column]));
        highlight(column);
        break;
    }
    case PartialBox::Then::Answer:
        c("text17").setCaption(QStringLiteral("Calculate the answer to the question."));
        highlight(-1);
        break;
    }
    if (std::next(at) == order_.end()) {
        questiondone();
        return;
    }
    open(*std::next(at));
}

void PartialFrame::open(const PartialBox& b) {
    Control& text = boxOf(b.row, b.index);
    text.setEnabled(true);
    text.setFocus();
    text.setBackColour(activeColour);
}

void PartialFrame::highlight(int column) {
    for (int i = 0; i < 3; ++i)
        for (const char* name : columns_.labels[static_cast<std::size_t>(i)])
            c(name).setBackColour(i == column ? columnColour : pink);
}

void PartialFrame::questiondone() {
    for (const char* array : {"answers", "answerbox"})
        for (Control* b : this->array(QString::fromUtf8(array))) b->setBackColour(pink);
    praiseAndScore();
}

}  // namespace quillory
