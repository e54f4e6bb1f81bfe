/*
 * Builds the controls every darts screen shares and runs the steps they share. A drag over the
 * form enables the swing bar and its timer, each tick moves the bar through swingTick, and each
 * screen lands its drop through landDart. The thrower then types the new remaining score:
 * scoreTyped filters the keys and, on Enter, calls checkTyped. checkTyped accepts or rejects the
 * typed value, may call the screen's legWon, and then shows the next marker or calls turnOver.
 * readyTurn and gatherMarkers put the markers back home between turns.
 */
#include "darts/dartscreen.h"

#include "common/answerentry.h"
#include "common/numbers.h"
#include "darts/rules.h"

namespace quillory::dartplay {

using namespace ui;

namespace {

// The numbers are listed in Label order, so entry i becomes Label(i+1).
struct NumberLabel {
    const char* caption;
    int left, top;
};
// Label1 to Label20 round the board.
constexpr NumberLabel numbers[] = {
    {"20", 5760, 840},  {"6", 8520, 3600},  {"3", 5760, 6360},  {"11", 3000, 3615}, {"1", 6600, 960},
    {"18", 7320, 1320}, {"4", 8040, 2040},  {"13", 8400, 2760}, {"17", 6600, 6240}, {"2", 7320, 5880},
    {"15", 7920, 5280}, {"10", 8355, 4485}, {"5", 4920, 960},   {"12", 4125, 1365}, {"9", 3480, 2040},
    {"14", 3120, 2760}, {"19", 4920, 6240}, {"8", 3165, 4530},  {"16", 3555, 5250}, {"7", 4200, 5880},
};

constexpr Colour black = 0x000000;

}  // namespace

void addBoardControls(Rows& rows, const BoardPlaces& places) {
    static constexpr const char* labelNames[20] = {
        "Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",  "Label7",  "Label8",  "Label9",  "Label10",
        "Label11", "Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19", "Label20"};
    // Label2, the 6 at the right, is 495 twips tall; every other number is 375 square.
    for (int i = 0; i < 20; ++i) {
        rows.push_back(label(labelNames[i]).text(numbers[i].caption)
                           .at(numbers[i].left, numbers[i].top, 375, i == 1 ? 495 : 375)
                           .back(darkGrey).fore(yellow).font("Comic Sans MS", 15.75, bold).centred());
    }
    // The three markers share the name arrow with indexes 0 to 2, so dartsthrown_ selects the next
    // one directly.
    for (int i = 0; i < 3; ++i)
        rows.push_back(label("arrow").idx(i).text("X").at(markerHomeX, places.markerTop, 135, 135).back(yellow).fore(red)
                           .font("Small Fonts", 3.75).bordered().centred().dragAuto().hidden());
    rows.push_back(label("Label21").text("^").at(places.caretLeft, places.caretTop, 495, 615).fore(red)
                       .font("Arial", 30, bold).clear());
    // The swing runs from -swingEnd to swingEnd in steps of 1 and stays disabled until a drag over
    // the form.
    rows.push_back(hScrollBar("scroller").at(places.scrollerLeft, places.scrollerTop, 3495, 255).range(-swingEnd, swingEnd).steps(1, 1)
                       .disabled());
    rows.push_back(timer("Timer1").every(50).disabled());
}

void drawBoard(Form& form, const Board& board) {
    form.Cls();
    const int x = int(centreX), y = int(centreY);
    for (const Disc& disc : board.discs) {
        // Each disc is first filled whole in its even colour, so an unsliced disc shows as one
        // plain ring over the larger discs drawn before it.
        form.drawCircle(x, y, disc.radius, sysWindowText, disc.even);
        if (!disc.sliced) continue;
        // Slice 1 spans boardPi/20 to 3·boardPi/20 and slice 19 ends at 39·boardPi/20, which
        // leaves the wedge around angle 0 in the even colour.
        double a = boardPi / 20;
        for (int i = 1; i <= 19; ++i) {
            form.drawPie(x, y, disc.radius, a, a + boardPi / 10, black, i % 2 ? disc.odd : disc.even);
            a += boardPi / 10;
        }
    }
}

void DartScreen::wire() {
    onTimer("Timer1", [this] { Timer1_Timer(); });
    onDragOver([this](Control& source, int x, int y, int state) { Form_DragOver(source, x, y, state); });
    onDragDrop([this](Control& source, int x, int y) { Form_DragDrop(source, x, y); });
}

// Any drag over the form starts the swing, so the scatter applied at the drop depends on the bar's
// value when the marker is released.
void DartScreen::Form_DragOver(Control&, double, double, int) {
    c("scroller").setEnabled(true);
    // Enabling the running timer does not restart it: the swing keeps its beat.
    c("Timer1").setEnabled(true);
}

void DartScreen::Timer1_Timer() {
    Control& scroller = c("scroller");
    // swingTick takes the bar's value and the step and returns both, so wobblestep_ carries the
    // swing's direction from tick to tick.
    const Swing next = swingTick({.value = scroller.value(), .wobblestep = wobblestep_});
    scroller.setValue(next.value);
    wobblestep_ = next.wobblestep;
}

// find gives null on a screen designed without a dummy, and then the focus stays where it is.
void DartScreen::focusDummy() {
    if (Control* dummy = find(QStringLiteral("dummy"))) dummy->setFocus();
}

void DartScreen::scoreTyped(const Side& side, int& keyAscii) {
    // entryStands runs on every key and may empty the box; only Enter (13) on a text that stands
    // goes on to the check.
    if (!entryStands(c(side.box)) || keyAscii != 13) return;
    focusDummy();
    checkTyped(side);
    // "No" to another game has closed the screen.
    if (loaded()) c(side.box).setEnabled(false);
}

void DartScreen::checkTyped(const Side& side) {
    // The dart is counted before the check, so a wrongly typed score still uses up the dart.
    ++dartsthrown_;
    Control& box = c(side.box);
    Control& target = c(side.target);
    if (rightRemaining(box.text(), numval(target.caption()), dartscore_)) {
        Beep();
        target.setCaption(plaintext(numval(box.text())));
        box.setText(QString());
        // The leg is tested on the new remaining with the dart's score and multiplier. legWon may
        // close the screen, after which no control may be touched.
        if (finishesLeg(numval(target.caption()), dartscore_, multiplier_)) {
            legWon(side);
            if (!loaded()) return;
        }
    } else {
        MsgBox(QStringLiteral("You worked your score out wrong. That dart doesn't count!"));
        box.setText(QString());
    }
    for (const char* name : {side.result.word, side.result.number}) {
        c(name).setCaption(QString());
        c(name).setBackColour(magenta);
    }
    // The first and second checks reveal markers 1 and 2, and the third ends the turn. When legWon
    // has started a new turn, dartsthrown_ is back to 0 and only marker 0 is shown.
    if (dartsthrown_ <= 2) c("arrow", dartsthrown_).setVisible(true);
    else turnOver();
}

// The labels turn yellow before the hit is written, marking the dart being scored.
Hit landDart(Form& form, Control& marker, Point at, const Board& board, ResultLabels labels) {
    marker.move(qRound(at.x), qRound(at.y));
    form.c(labels.word).setBackColour(yellow);
    form.c(labels.number).setBackColour(yellow);
    const Hit hit = hitTest(board, at.x, at.y);
    form.c(labels.word).setCaption(hit.word);
    form.c(labels.number).setCaption(hit.number);
    return hit;
}

bool entryStands(Control& box) {
    if (plainEntry(box.text(), SignsTested::AboveZeroOnly)) return true;
    box.setText(QString());
    return false;
}

// Every marker goes to markerHomeX and markerHomeY, whatever markerTop the design used.
void gatherMarkers(Form& form, Markers use) {
    for (int i = 0; i < 3; ++i) {
        Control& marker = form.c("arrow", i);
        marker.move(markerHomeX, markerHomeY);
        marker.setEnabled(use == Markers::Throwable);
    }
}

// Emptying all four labels clears both sides' last dart.
void readyTurn(Form& form) {
    gatherMarkers(form, Markers::Throwable);
    for (int i = 0; i < 3; ++i) form.c("arrow", i).setVisible(i == 0);
    for (const char* name : {"text1", "text2", "text3", "text4"}) form.c(name).setCaption(QString());
}

}  // namespace quillory::dartplay
