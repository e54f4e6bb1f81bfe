/*
 * Turns a DrillScreen table into a form design. Colours and fonts are shared by every drill, while
 * places, captions, font sizes and tab order come from the table. inRow and scoreRow give the
 * question row and the score row their common look. drillDesign makes one of text3 and Text5 the
 * answer text box and the other a label.
 */
#include "drills/drillscreen.h"

namespace quillory {

using namespace ui;

namespace {

constexpr Colour formBack = 0x8080FF;
constexpr Colour rowBack = 0x80FFFF;
constexpr Colour answerInk = 0x0000C0;
const char* const comic = "Comic Sans MS";

// Takes the design by value and returns it at the place's left, top, width and height.
ControlDesign placed(ControlDesign c, const Place& p) { return c.at(p.left, p.top, p.width, p.height); }

// A box of the question row: text1 to Text5.
ControlDesign inRow(ControlDesign c, const Place& p, double points) {
    // Every question row box takes the row colour that Label1 also uses, so the row sits on one
    // band.
    return placed(std::move(c), p).back(rowBack).font(comic, points).centred();
}

// The score and time labels and their values share one 36-point, bordered, centred look; only the
// name, caption, place and colour differ.
ControlDesign scoreRow(const char* name, const char* caption, const Place& p, Colour back) {
    return placed(label(name).text(caption), p).back(back).font(comic, 36).bordered().centred();
}

}  // namespace

// When Text5 is the answer, text3 is a blank label for the second number. Otherwise Text5 is a
// label holding the screen's result text, such as 10 on a Make 10 screen.
FormDesign drillDesign(const DrillScreen& s) {
    const bool sums = s.box == AnswerBox::Text5;
    // The answer box starts disabled and in the answer ink, with the same row styling as the
    // labels beside it.
    ControlDesign answer = inRow(textBox(sums ? "Text5" : "text3"), sums ? s.Text5 : s.text3, s.numberPoints)
                               .fore(answerInk).tab(s.boxTab).disabled();
    // Labels are stacked in this order, so the band comes first to lie behind the question row.
    return formDesign(s.caption).at(s.left, s.top).client(s.clientWidth, s.clientHeight).back(formBack)
        .fore(sysWindowText).font(font("MS Sans Serif", 8.25, s.boldFormFont))
        .with({
            placed(label("Label1"), s.Label1).back(rowBack).bordered(),
            placed(button("Command12").text("Exit"), s.Command12).font(comic, 36).tab(s.exitTab),
            placed(button("Command11").text("Start"), s.Command11).font(comic, 36).tab(s.startTab),
            answer,
            timer("Timer1").every(1000).disabled(),
            inRow(label("text1"), s.text1, s.numberPoints),
            inRow(label("text2").text(s.sign), s.text2, 60),
            inRow(label("text4").text("="), s.text4, 60),
            sums ? inRow(label("text3"), s.text3, s.numberPoints)
                 : inRow(label("Text5").text(s.result), s.Text5, s.numberPoints),
            scoreRow("scorelabel", "Score", s.scorelabel, 0xFF8080),
            scoreRow("score", "", s.score, 0xFFC0C0),
            scoreRow("timelabel", "Time", s.timelabel, 0x80FF80),
            scoreRow("time", "", s.time, 0xC0FFC0),
        });
}

}  // namespace quillory
