/*
 * Builds the control designs the multiplication screens share, and sets a question's digits and
 * highlight on a live form. The design functions return chained descriptions: a green form, a
 * column of three buttons, a bordered prompt label with a timer, and square digit labels and
 * answer boxes sized from a Face. Answer boxes differ only in their back colour, so digit and
 * carry boxes share one builder. showDigits and highlight reach each control through the form by
 * name.
 */
#include "multiply/mulscreen.h"

#include "common/numbers.h"

namespace quillory::mulscreen {

using namespace ui;

FormDesign screen() {
    return formDesign("Multiplication practice").at(60, 1185).client(12000, 9000).back(0x00C000);
}

std::vector<ControlDesign> buttons(const FrameButtons& b) {
    const FontStyle f = font("Comic Sans MS", 21.75, bold);
    // Start and Exit share one size; Next is 15 twips narrower and starts hidden.
    return {
        button("Command11").text("Start").at(b.left, b.startTop, 2175, 975).font(f).tab(b.startTab),
        button("Command22").text("Exit").at(b.left, b.exitTop, 2175, 975).font(f).tab(b.exitTab),
        button("Command10").text("Next").at(b.left, b.nextTop, 2160, 975).font(f).tab(b.nextTab).hidden(),
    };
}

// The timer is set to tick every 1000 ms but starts disabled, so it does not tick until it is
// enabled.
std::vector<ControlDesign> promptAndClock(int left, int top) {
    return {
        label("text17").at(left, top, 11535, 975).back(0xC0FFFF).font("Comic Sans MS", 30, bold).bordered().centred(),
        timer("Timer1").every(1000).disabled(),
    };
}

ControlDesign digitLabel(const char* name, int left, int top, const Face& face) {
    return label(name).at(left, top, face.side, face.side).back(lightPink).font("Comic Sans MS", face.points, face.bold)
        .centred();
}

namespace {
// Every answer box starts hidden and disabled with black text; only the back colour, light pink or
// the lit colour, tells a digit box from a carry box.
ControlDesign answerBox(const char* name, int left, int top, const Face& face, int tab, Colour back) {
    return textBox(name).at(left, top, face.side, face.side).back(back).fore(0x000000)
        .font("Comic Sans MS", face.points, face.bold).centred().tab(tab).hidden().disabled();
}
}  // namespace

ControlDesign digitBox(const char* name, int left, int top, const Face& face, int tab) {
    return answerBox(name, left, top, face, tab, lightPink);
}

ControlDesign carryBox(const char* name, int left, int top, const Face& face, int tab) {
    return answerBox(name, left, top, face, tab, litColour);
}

void showDigits(Form& form, const OperandLabels& labels, const MulQuestion& q) {
    const std::pair<const char*, int> digits[] = {{labels.hundreds1, q.hundreds1}, {labels.tens1, q.tens1},
                                                  {labels.units1, q.units1},       {labels.tens2, q.tens2},
                                                  {labels.units2, q.units2}};
    // A null name, such as hundreds1 on the two-digit forms, is skipped, so one table of five
    // pairs serves every form.
    for (const auto& [name, digit] : digits)
        if (name) form.c(name).setCaption(plaintext(digit));
}

void highlight(Form& form, const OperandLabels& labels, Phase phase) {
    // In First the multiplicand and units2 are magenta, in Second the multiplicand and tens2, and
    // in Sum every label set here is light pink.
    const Colour multiplicand = phase == Phase::Sum ? lightPink : magenta;
    for (const char* name : {labels.hundreds1, labels.tens1, labels.units1})
        if (name) form.c(name).setBackColour(multiplicand);
    form.c(labels.units2).setBackColour(phase == Phase::First ? magenta : lightPink);
    form.c(labels.tens2).setBackColour(phase == Phase::Second ? magenta : lightPink);
}

}  // namespace quillory::mulscreen
