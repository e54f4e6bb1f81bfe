/*
 * Runs the factor race screen. design lays out the buttons, labels, two car pictures, a road of
 * line strokes and eight factor boxes, and wire routes clicks, keys and the timer to the handlers.
 * START begins a race through newrace, clearboxes and newquestion, and ask opens one box per
 * factor of the number, one at a time. Each Enter goes to checkfactor, which marks the entry with
 * markFactor: a right factor steps the pupil's car, a wrong one steps the computer's car, and the
 * compmover timer steps the computer's car as well. Whichever car finishes first leads to wonlevel
 * or lostlevel, which offer another race or the way back to divmenu.
 */
#include "levelgames/factor.h"

#include "common/answerentry.h"
#include "frames/levelofferbox.h"
#include "common/numbers.h"
#include "record/module1.h"
#include "frames/platformdraws.h"
#include "levelgames/gamecolours.h"

#include <cmath>

namespace quillory {

using namespace ui;
using namespace gamecolour;

namespace {
// Fill colour of the road surface painted by drawroad.
constexpr Colour silver = 0xC0C0C0;

// One straight line of the road picture, from (x1,y1) to (x2,y2), drawn with the given pen width
// and colour.
struct Stroke {
    int x1, y1, x2, y2, width;
    Colour colour;
};

// The road's edges, its centre line, the finish line and the word FINISH.
const Stroke road[] = {
    {600, 7860, 2925, 840, 3, sysWindowText}, {6660, 7860, 4320, 840, 3, sysWindowText},
    {600, 7860, 6660, 7860, 2, sysWindowText}, {2910, 840, 4315, 840, 2, sysWindowText},
    {3600, 1080, 3600, 1320, 5, white}, {3600, 1680, 3600, 2160, 5, white}, {3600, 2520, 3600, 3240, 5, white},
    {3600, 3720, 3600, 4800, 5, white}, {3600, 5400, 3600, 7080, 5, white}, {3615, 840, 3615, 855, 5, white},
    {960, 7080, 6240, 7080, 8, white},
    // F
    {1560, 7200, 1320, 7680, 3, yellow}, {1800, 7200, 1560, 7200, 3, yellow}, {1680, 7440, 1440, 7440, 3, yellow},
    // I
    {2280, 7680, 2400, 7200, 3, yellow}, {2520, 7200, 2280, 7200, 3, yellow}, {2400, 7680, 2160, 7680, 3, yellow},
    // N
    {3000, 7680, 3070, 7200, 3, yellow}, {3120, 7200, 3360, 7680, 3, yellow}, {3360, 7680, 3390, 7200, 3, yellow},
    // I
    {3960, 7680, 3945, 7200, 3, yellow}, {4065, 7200, 3825, 7200, 3, yellow}, {4080, 7680, 3840, 7680, 3, yellow},
    // S
    {4680, 7200, 4440, 7200, 3, yellow}, {4500, 7440, 4440, 7200, 3, yellow}, {4740, 7440, 4500, 7440, 3, yellow},
    {4815, 7680, 4755, 7440, 3, yellow}, {4800, 7680, 4560, 7680, 3, yellow},
    // H
    {5320, 7680, 5160, 7200, 3, yellow}, {5695, 7680, 5475, 7200, 3, yellow}, {5600, 7440, 5280, 7440, 3, yellow},
};

// Top-left corners of factorbox 1 to 8, looked up at index k-1. Eight boxes are enough because the
// numbers asked run from 2 to 31, and the most divisors any of them has is eight (24 and 30).
const int boxPlaces[8][2] = {{6960, 3480}, {8160, 3480}, {9360, 3480}, {6960, 4680},
                             {8160, 4680}, {9360, 4680}, {8160, 5880}, {9360, 5880}};
}  // namespace

FormDesign factor::design() const {
    const FontStyle buttons = font("Comic Sans MS", 18, bold);
    const FontStyle board = font("Comic Sans MS", 24);
    std::vector<ControlDesign> rows = {
        button("start").text("START").at(360, 240, 1575, 975).font(buttons).tab(0),
        button("exit").text("EXIT").at(360, 1560, 1575, 975).font(buttons).tab(1),
        label("Label1").text("Level").at(6720, 240, 1695, 735).back(0xFF8080).font(board).bordered().centred(),
        label("level").at(8400, 240, 1455, 735).back(0xFFC0C0).font(board).bordered().centred(),
        label("Label2").text("Find the factors of").at(6240, 1200, 2175, 2055).back(0xC0E0FF).font(board).bordered().centred(),
        label("Questionno").at(8400, 1200, 2055, 2055).back(0x80C0FF).font("Comic Sans MS", 72).bordered().centred(),
        picture("compcar").image(":/pictures/compcar.svg").at(2955, 945, 495, 495),
        picture("youcar").image(":/pictures/youcar.svg").at(3765, 945, 495, 495),
        timer("compmover").every(1500).disabled(),
    };
    int i = 0;
    // Every stroke becomes one member of the "road" control array, with indexes from 0 in table
    // order.
    for (const Stroke& s : road) rows.push_back(line("road").idx(i++).from(s.x1, s.y1, s.x2, s.y2).outline(s.colour, s.width));
    // Black ink also once a box is disabled: the factors found stay readable on red.
    for (int k = 1; k <= 8; ++k)
        rows.push_back(textBox("factorbox").idx(k).at(boxPlaces[k - 1][0], boxPlaces[k - 1][1], 975, 975).back(red).fore(0x000000)
                           .font("Comic Sans MS", 32.25, bold).centred().hidden().disabled().tab(1 + k));
    // The form's own background and default font; all controls above are added in the order built.
    return formDesign("").at(1035, 1035).client(11880, 8490).back(0x80FF80).font(font("Comic Sans MS", 8.25)).with(std::move(rows));
}

void factor::wire() {
    onClick("start", [this] { start_Click(); });
    onClick("exit", [this] { exit_Click(); });
    onKeyPress("factorbox", [this](int index, int& key) { factorbox_KeyPress(index, key); });
    onTimer("compmover", [this] { compmover_Timer(); });
}

void factor::drawroad() {
    Cls();
    int xl = 600, xr = 6650;
    for (int y = 7845; y >= 825; y -= 15, xl += 5, xr -= 5) drawLine(xl, y, xr, y, silver);
}

// Repaints the road and offers a level from Module1.levelfactor each time the screen is shown.
// START is enabled again only here.
void factor::Form_Activate() {
    drawroad();
    c("level").setCaption(levelOffer(Module1.levelfactor));
    c("start").setEnabled(true);
}

// START disables itself, so a race cannot be restarted while one is running.
void factor::start_Click() {
    c("start").setEnabled(false);
    newrace();
    clearboxes();
    newquestion();
}

// Rounds to whole twips (lround rounds halves away from zero) and passes the width for both width
// and height, so the car picture stays square.
void factor::place(const char* car, const Car& at) {
    const int width = static_cast<int>(std::lround(at.width));
    c(car).move(static_cast<int>(std::lround(at.left)), static_cast<int>(std::lround(at.top)), width, width);
}

// Both step counters go back to 1 because each car's step grows with its step number. The timer
// interval is read from the level caption, so that caption must already hold the level to race.
void factor::newrace() {
    yourstep = compstep = 1;
    c("compmover").setInterval(compInterval(numval(c("level").caption())));
    c("compmover").setEnabled(true);
    you_ = youStart;
    comp_ = compStart;
    place("compcar", comp_);
    place("youcar", you_);
}

// Hides and empties all eight boxes, not just the ones the last number used, so no box left over
// from a number with more factors stays visible.
void factor::clearboxes() {
    for (int k = 1; k <= 8; ++k) {
        box(k).setVisible(false);
        box(k).setText(QString());
    }
    c("Questionno").setCaption(QString());
}

void factor::newquestion() { ask(drawFactorNumber(platformDraws())); }

// wrongcount restarts with each number, so the three-wrong rule counts per question. For 12 the
// factors are 1, 2, 3, 4, 6 and 12, so boxes 1 to 6 are shown red, and only box 1 is enabled, lit
// yellow.
void factor::ask(int number) {
    wrongcount = 0;
    questionnum = number;
    c("Questionno").setCaption(plaintext(questionnum));
    factorcount = factorCount(questionnum);
    for (int k = 1; k <= factorcount; ++k) {
        box(k).setBackColour(red);
        box(k).setVisible(true);
    }
    boxstep = 1;
    box(1).setEnabled(true);
    box(1).setFocus();
    box(1).setBackColour(yellow);
}

// Text that plainEntry rejects is wiped on every key. Only Enter (key 13) marks the entry, and
// checkfactor always marks the box at boxstep.
void factor::factorbox_KeyPress(int index, int& key) {
    if (!plainEntry(box(index).text(), SignsTested::AboveZeroOnly)) {
        box(index).setText(QString());
        return;
    }
    if (key == 13) checkfactor();
}

void factor::checkfactor() {
    // Once every box for this number is done, further Enters do nothing.
    if (boxstep > factorcount) return;
    Control& current = box(boxstep);
    QStringList earlier;
    // Texts of the boxes already marked right for this number, so that typing one of them again is
    // marked Wrong as a repeat.
    for (int k = 1; k < boxstep; ++k) earlier << box(k).text();
    switch (markFactor(questionnum, current.text(), earlier)) {
    // An empty or zero entry gets no mark and keeps its text, and neither car moves.
    case FactorMark::Nothing: return;
    case FactorMark::Right: {
        current.setBackColour(red);
        current.setEnabled(false);
        ++boxstep;
        const CarStep step = youStep(you_, yourstep);
        you_ = step.to;
        place("youcar", you_);
        // A finishing step ends the race at once, without advancing yourstep or opening another
        // box.
        if (step.finish) {
            wonlevel();
            return;
        }
        ++yourstep;
        // With all factors found, a new number is asked while the race goes on; the cars keep
        // their places and step counts.
        if (boxstep > factorcount) {
            clearboxes();
            newquestion();
        } else {
            box(boxstep).setBackColour(yellow);
            box(boxstep).setEnabled(true);
            box(boxstep).setFocus();
        }
        return;
    }
    case FactorMark::Wrong: break;
    }
    // A wrong entry is cleared and moves the computer's car one step. A false result means the
    // race ended and the screen was left, so nothing more is touched.
    current.setText(QString());
    if (!movecompcar()) return;
    // The third wrong entry on the same number sends the pupil's car back to the start with a new
    // number.
    if (++wrongcount < 3) return;
    // The computer's car keeps running while this message is open.
    MsgBox(QStringLiteral("You have typed three wrong answers - go back to the start!"));
    // If loaded() reports false once the message closes, the method stops here.
    if (!loaded()) return;
    clearboxes();
    newquestion();
    // Only the pupil's car and step go back to the start; the computer's car keeps its place and
    // step number.
    you_ = youStart;
    place("youcar", you_);
    yourstep = 1;
}

void factor::compmover_Timer() { movecompcar(); }

// A finishing step stops the timer before lostlevel. The return value of loaded() after lostlevel
// tells checkfactor whether the screen is still there.
bool factor::movecompcar() {
    const CarStep step = compStep(comp_, compstep);
    if (step.finish) {
        c("compmover").setEnabled(false);
        lostlevel();
        return loaded();
    }
    comp_ = step.to;
    place("compcar", comp_);
    ++compstep;
    return true;
}

// The timer stops first so the computer's car cannot finish while the message is open.
void factor::wonlevel() {
    c("compmover").setEnabled(false);
    const double level = numval(c("level").caption());
    const QString message = QStringLiteral("Well done, you have won level ") + numtext(level) +
                            QStringLiteral(". Do you want to try the next level ?");
    // The level just won is stored in the record before the question, so it is kept even if the
    // pupil chooses to leave.
    Module1.levelfactor = CellValue::text(c("level").caption());
    if (MsgBox(message, Buttons::YesNo) != vbYes) {
        exit_Click();
        return;
    }
    // The caption must hold the next level before newrace, because newrace reads the timer
    // interval from it.
    c("level").setCaption(plaintext(level + 1));
    newrace();
    clearboxes();
    newquestion();
}

// Declining leaves for divmenu; accepting races the same level again, because the caption is left
// unchanged.
void factor::lostlevel() {
    const QString message = QStringLiteral("You have lost on level ") + numtext(numval(c("level").caption())) +
                            QStringLiteral(". Do you want to try again ?");
    if (MsgBox(message, Buttons::YesNo) != vbYes) {
        exit_Click();
        return;
    }
    newrace();
    clearboxes();
    newquestion();
}

// Used by EXIT, by a close request, and when the pupil declines to go on after a race.
void factor::exit_Click() { switchTo(QStringLiteral("divmenu"), *this); }

}  // namespace quillory
