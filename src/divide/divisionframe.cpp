/*
 * Builds the screen every division form shares and joins it to a StepDriver running ShortDivision.
 * The driver calls back with each view to show the finish mark and the decimal zeros. After each
 * marked key it calls back to check whether to take more care, and at the question's end it calls
 * back for the form's own addition. Questions come in through ask, which Start and Next feed from
 * the form's draw.
 */
#include "divide/divisionframe.h"

#include "common/numbers.h"

namespace quillory {

using namespace ui;

// division_ is declared before driver_, so it is set before the driver and its callbacks can read
// it.
DivisionFrame::DivisionFrame(const char* name, CellValue Module1Cells::*best, Division division)
    : GoFrame(name, {.menu = "divmenu", .best = best, .bestTimeOn = division.bestTimeOn,
                     .nextRule = NextRule::WhileScoreBelowGo, .nextTakesFocus = true}),
      division_(division),
      driver_(stepHost(), ShortDivision(division.finish), boxesAlike({.idle = lightPink}),
             {.show = [this](const DivisionView& v) { showFinish(v); },
              .marked =
                  [this] {
                      // Checked after every marked key; takemorecare draws a fresh question, which
                      // resets the machine.
                      if (driver_.machine().takeMoreCare()) takemorecare();
                  },
              .done = [this] { questiondone(); }}) {}

ControlDesign DivisionFrame::digitBox(const char* name, int left, int top, int side) {
    return textBox(name).at(left, top, side, side).back(lightPink).fore(0x000000).font("Comic Sans MS", 50.25, bold)
        .centred().disabled();
}

ControlDesign DivisionFrame::smallBox(const char* name, int left, int top) {
    return textBox(name).at(left, top, 495, 495).back(litColour).fore(0x000000).font("Comic Sans MS", 14.25, bold)
        .centred().hidden().disabled();
}

FormDesign DivisionFrame::screen(const Layout& at, std::vector<ControlDesign> finish) {
    // Column 0 is the hundreds; with the fraction form's 2160 and 1560 the columns stand at 2160,
    // 3720 and 5280.
    const auto column = [&at](int i) { return at.firstColumn + i * at.spacing; };
    const auto question = [&at](const char* name, int offset) {
        return textBox(name).at(at.questionLeft + offset, at.questionTop, 495, 495).back(litColour).fore(0x000000)
            .font("Arial", 15, bold).centred().hidden().disabled();
    };
    // Start, Exit and Next one under the other; Start takes the focus when the screen opens.
    const auto frameButton = [&at](const char* name, const char* caption, int row, int width) {
        // With buttonsTop 360, Start stands at 360, Exit at 2160 and Next at 3960; the row is also
        // the tab index.
        return button(name).text(caption).at(9600, at.buttonsTop + row * 1800, width, 975)
            .font("Comic Sans MS", 21.75, bold).tab(row);
    };
    const int side = at.side;
    // The bar over the dividend sits 60 twips above it, and the upright of the bus stop runs one
    // spacing down at its left.
    return formDesign("Division practice").client(at.clientWidth, at.clientHeight).back(0x0080FF)
        .with({
            shape("Shape1").at(120, at.buttonsTop, at.panelWidth, 4575).fill(lightPink).outline(0x000000, 2),
            line("Line1").from(at.firstColumn, at.dividendTop - 60, at.lineEnd, at.dividendTop - 60)
                .outline(0x000000, 8),
            line("Line3").from(at.firstColumn - 45, at.dividendTop, at.firstColumn - 45, at.dividendTop + at.spacing)
                .outline(0x000000, 10),
            digitBox("text2", at.divisorLeft, at.dividendTop, side),
            digitBox("text1", column(0), at.dividendTop, side),
            digitBox("text3", column(1), at.dividendTop, side),
            digitBox("Text5", column(2), at.dividendTop, side),
            digitBox("Text11", column(0), at.quotientTop, side).hidden(),
            digitBox("Text12", column(1), at.quotientTop, side).hidden(),
            digitBox("Text13", column(2), at.quotientTop, side).hidden(),
        })
        .with(std::move(finish))
        // The small boxes come after the digit boxes, so they lie over their top-left corners.
        .with({
            smallBox("Text15", column(1), at.dividendTop),
            smallBox("Text16", column(2), at.dividendTop),
            question("text4", 0), question("text10", 480), question("text18", 960), question("text19", 1800),
            frameButton("Command11", "Start", 0, 2175),
            frameButton("Command22", "Exit", 1, 2175),
            frameButton("Command10", "Next", 2, 2160).hidden(),
            label("text17").at(120, at.promptTop, 11655, 975).back(0xC0FFFF).font("Comic Sans MS", 30, bold)
                .bordered().centred(),
            timer("Timer1").every(1000).disabled(),
        })
        .with(scoreRow(at.scoreTop, 1215));
}

void DivisionFrame::ask(const DivisionQuestion& q) {
    // q is taken by reference, so the callback is good only while this call lasts.
    driver_.ask(q, [this, &q] {
        // The question kept in the hidden question boxes; nothing reads them back (the set-out prompt is the machine's).
        c("text4").setText(plaintext(q.hundreds));
        c("text10").setText(plaintext(q.tens));
        c("text18").setText(plaintext(q.units));
        c("text19").setText(plaintext(q.divisor));
    });
}

void DivisionFrame::showFinish(const DivisionView& v) {
    // No box is active before a question or after it ends, so the mark and zeros keep what they
    // last showed.
    if (!v.active) return;
    c(division_.mark).setVisible(v.finishMark);
    if (division_.finish == Finish::Decimals) {
        // The zeros show only once the set-out is done, because the view flags them from then on.
        const QString zero = v.zeros ? QStringLiteral("0") : QString();
        c("Text22").setText(zero);
        c("Text21").setText(zero);
    }
}

void DivisionFrame::takemorecare() {
    MsgBox(QStringLiteral("Take more care. Continue with a new question"));
    // newquestion uses the form's own draw, so the pupil gets a question of the same kind.
    newquestion();
}

}  // namespace quillory
