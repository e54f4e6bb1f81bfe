/*
 * Builds the frame shared by every written-method form on top of GoFrame, passing the Setup's
 * menu, buttons, question count and best-time rule down. praiseAndScore ends each finished
 * question and ends the go once scoreOne reports the last one.
 */
#include "common/writtenframe.h"

#include "common/drawsource.h"
#include "common/numbers.h"
#include "common/praise.h"

namespace quillory {

using namespace ui;

WrittenFrame::WrittenFrame(const char* name, const Setup& setup)
    : GoFrame(name, {setup.menu, setup.buttons.start, setup.buttons.exit, setup.questions, StoreAs::Double,
                     setup.bestTimeOn}),
      setup_(setup) {}

std::vector<ControlDesign> WrittenFrame::scoreRow(int top, int height, int left) {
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

void WrittenFrame::wire() {
    GoFrame::wire();
    onClick(setup_.buttons.next, [this] { Next_Click(); });
}

void WrittenFrame::Next_Click() {
    // With WhileScoreBelowGo, a Next click is ignored once the score shown reaches the go's
    // question count.
    if (setup_.nextRule == NextRule::WhileScoreBelowGo && shown("score") >= setup_.questions) return;
    newquestion();
}

void WrittenFrame::praiseAndScore() {
    // The drawn index goes through praiseTexts.at, so a draw outside 0-9 throws std::out_of_range.
    c("text17").setCaption(praise(platformDraws().R(10)));
    nextButton().setVisible(true);
    if (setup_.nextTakesFocus) nextButton().setFocus();
    if (scoreOne()) endround();
}

void WrittenFrame::endround() {
    nextButton().setVisible(false);
    endGo();
}

}  // namespace quillory
