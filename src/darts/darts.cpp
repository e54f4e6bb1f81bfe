/*
 * Runs the tournament screen, where the pupil throws on the right and types each new remaining
 * score for DartScreen to check. The computer throws on the left in computerturn, aiming with
 * chooseaim and scattered by comspread_, which is set from the round number. START begins round 1
 * with both remaining scores at legStart. A pupil's bust, or the end of the pupil's three darts
 * through turnOver, hands over to computerturn, which throws its darts and gives the turn back. A
 * leg won by the pupil moves to the next round and stores its name in bestdarts, and winning the
 * last round makes the pupil champion.
 */
#include "darts/darts.h"

#include "frames/platformdraws.h"
#include "common/numbers.h"
#include "darts/dartscreen.h"
#include "darts/rounds.h"
#include "darts/rules.h"
#include "record/module1.h"

namespace quillory {

using namespace ui;
using namespace dartplay;

namespace {

// 0.00001 of a day.
constexpr double computerPause = 0.864;

// Control builders with this screen's sizes, colours and fonts; unlike the match screen's, each
// takes its own top.
ControlDesign remaining(const char* name, int left, int top) {
    return label(name).at(left, top, 2775, 975).back(0xC0FFC0).font("Comic Sans MS", 27.75).bordered().centred();
}
ControlDesign result(const char* name, int left, int top, int width) {
    return label(name).at(left, top, width, 495).back(0xFF80FF).font("Comic Sans MS", 15.75, bold).bordered()
        .centred();
}
ControlDesign who(const char* name, const char* caption, int left, int top) {
    return label(name).text(caption).at(left, top, 2175, 615).back(red).font("Comic Sans MS", 18, bold).bordered()
        .centred();
}
enum class Weight { Regular, Bold };
ControlDesign roundLabel(const char* name, const char* caption, int top, Weight weight) {
    return label(name).text(caption).at(480, top, 2055, 735).back(0xFFFFC0)
        .font("Comic Sans MS", 20.25, weight == Weight::Bold).bordered().centred();
}
ControlDesign bigButton(const char* name, const char* caption, int left, int top) {
    return button(name).text(caption).at(left, top, 2055, 855).font("Comic Sans MS", 24, bold);
}

// The pupil's side, and the only one with a typing box; computerturn writes the computer's
// remaining score itself.
constexpr Side pupil{.target = "target", .box = "newtarget", .result = {.word = "text1", .number = "text2"}};

}  // namespace

// Tab order puts the pupil's box first at 0, then START, EXIT and the hidden dummy.
FormDesign darts::design() const {
    FormDesign d = formDesign("Darts").at(1035, 1035).client(11880, 8490).back(lightBlue);
    d.controls = {
        // `dummy` only takes the focus: first in the design, it lies behind EXIT, wholly hidden.
        button("dummy").text("Command2").at(9840, 6720, 375, 255).tab(3),
        remaining("targetcom", 360, 360),
        result("text4", 360, 1320, 2055), result("text3", 2400, 1320, 735),
        who("com", "COMPUTER", 600, 2040),
        roundLabel("text5", "ROUND", 3840, Weight::Bold), roundLabel("text6", "", 4560, Weight::Regular),
        bigButton("Command1", "START", 480, 6360).tab(1),
        remaining("target", 9000, 120),
        result("text1", 9000, 1080, 2055), result("text2", 11040, 1080, 735),
        textBox("newtarget").at(9000, 1560, 2775, 975).back(0x80FF80).font("Comic Sans MS", 27.75).centred()
            .disabled().tab(0),
        who("you", "YOU", 9360, 2760),
        bigButton("Command14", "EXIT", 9480, 6480).tab(2),
    };
    // The markers start hidden at top 600, and readyTurn moves them to markerHomeY before the
    // first one is shown.
    addBoardControls(d.controls,
                     {.scrollerLeft = 4200, .scrollerTop = 7320, .caretLeft = 5775, .caretTop = 7440, .markerTop = 600});
    return d;
}

void darts::wire() {
    DartScreen::wire();
    onClick("Command1", [this] { Command1_Click(); });
    onClick("Command14", [this] { Command14_Click(); });
    onKeyPress("newtarget", [this](int& key) { newtarget_KeyPress(key); });
}

// An earlier best is announced through Module1.msgtext before the board is drawn; an empty
// bestdarts shows no message.
void darts::Form_Activate() {
    if (!Module1.bestdarts.str().isEmpty()) {
        Module1.msgtext = QStringLiteral("Your best performance was to get past the ") + Module1.bestdarts.str() +
                          QStringLiteral(" round");
        MsgBox(Module1.msgtext);
    }
    drawBoard(*this, standardBoard());
    c("Command1").setEnabled(true);
}

// Round 1 takes its spread and name before the pupil's turn is readied, and the dummy takes the
// focus last.
void darts::Command1_Click() {
    c("Command1").setEnabled(false);
    roundno_ = 1;
    comspread_ = dartplay::comspread(roundno_);
    showround();
    pupilturn();
    c("target").setCaption(QString::number(legStart));
    c("targetcom").setCaption(QString::number(legStart));
    focusDummy();
}

void darts::Command14_Click() { switchTo(QStringLiteral("submenu"), *this); }

// A round with no name leaves the previous caption in text6.
void darts::showround() {
    const QString name = roundName(roundno_);
    if (!name.isEmpty()) c("text6").setCaption(name);
}

void darts::pupilturn() {
    c("you").setBackColour(yellow);
    c("com").setBackColour(red);
    dartsthrown_ = 0;
    turnstart_ = numval(c("target").caption());
    readyTurn(*this);
}

// Called once roundno_ has been advanced. It takes the new round's spread and name, and starts a
// fresh leg from legStart with the pupil throwing.
void darts::nextround() {
    comspread_ = dartplay::comspread(roundno_);
    showround();
    pupilturn();
    c("target").setCaption(QString::number(legStart));
    c("targetcom").setCaption(QString::number(legStart));
}

// The pupil's drop is scattered with tournamentScatter and scored on the standard board. The
// typing box opens before the verdict, so a counting dart simply waits for the typed score.
void darts::Form_DragDrop(Control& source, double x, double y) {
    const Point at = scatter({x, y}, c("scroller").value(), tournamentScatter, platformDraws());
    multiplier_ = landDart(*this, source, at, standardBoard(), pupil.result).multiplier;
    c("Timer1").setEnabled(false);
    c("arrow", dartsthrown_).setEnabled(false);
    dartscore_ = multiplier_ * int(numval(c("text2").caption()));
    c("newtarget").setEnabled(true);
    c("newtarget").setFocus();

    // A bust restores the pupil's turn start and hands straight to the computer, whose turn
    // disables the box again.
    const Verdict verdict = judgeDart(dartscore_, multiplier_, numval(c("target").caption()));
    if (verdict != Verdict::Counts) {
        MsgBox(verdict == Verdict::Bust
                   ? QStringLiteral("You've bust !!. Your darts will not count.")
                   : QStringLiteral("You've bust !!. You must finish on a double. The darts will not count."));
        c("target").setCaption(plaintext(turnstart_));
        computerturn();
    }
    // The computer's win answered No has closed the screen.
    if (loaded()) c("scroller").setEnabled(false);
}

void darts::newtarget_KeyPress(int& keyAscii) { scoreTyped(pupil, keyAscii); }

void darts::checkscore() { checkTyped(pupil); }

// bestdarts is read from text6 after nextround has shown the new round there, so it records the
// round just reached.
void darts::legWon(const Side&) {
    if (roundno_ < finalRound) {
        MsgBox(QStringLiteral("Well done. You have won a place in the next round!!"));
        ++roundno_;
        nextround();
        Module1.bestdarts = CellValue::text(c("text6").caption());
        return;
    }
    // Winning the final stores the text from bestAfterWinning instead of a round name.
    Module1.bestdarts = CellValue::text(bestAfterWinning(finalRound));
    if (MsgBox(QStringLiteral("That's fantastic. You are the champion!!. Do you want another game ?"),
               Buttons::YesNo) != vbYes) {
        Command14_Click();
        return;
    }
    Command1_Click();
}

// After the wait, input that arrived during it is dropped, so clicks or keys made while the
// computer throws have no effect afterwards.
void darts::pause() {
    FormRuntime::get().platform().pause(computerPause);
    dropPendingInput();
}

// The pupil's box closes and the markers are held, disabled, at home. Markers already shown stay
// visible, and each is shown again as the computer throws it.
void darts::computerturn() {
    c("newtarget").setEnabled(false);
    c("you").setBackColour(red);
    c("com").setBackColour(yellow);
    turnstart_ = numval(c("targetcom").caption());
    gatherMarkers(*this, Markers::Held);
    pause();
    for (int k = 0; k < 3; ++k) {
        Control& marker = c("arrow", k);
        marker.setVisible(true);
        // chooseaim reads the computer's current remaining score and writes the aim into aim_.
        // computerLanding scatters that aim by comspread_, and aim_ keeps the landing point, so
        // scorecomdart tests where the marker sits.
        chooseaim(numval(c("targetcom").caption()), aim_);
        const Point landing = computerLanding({aim_.comx, aim_.comy}, comspread_, platformDraws());
        aim_.comx = landing.x;
        aim_.comy = landing.y;
        marker.move(qRound(aim_.comx), qRound(aim_.comy));
        Beep();
        c("text3").setBackColour(yellow);
        c("text4").setBackColour(yellow);
        scorecomdart();
        // Scored as in the pupil's drop: "20" in text3 with multiplier 2 gives 40, while a miss
        // has multiplier 0 and gives 0.
        dartscore_ = int(numval(c("text3").caption())) * multiplier_;

        Control& targetcom = c("targetcom");
        const double r = numval(targetcom.caption());
        const Verdict verdict = judgeDart(dartscore_, multiplier_, r);
        // A bust puts the computer's remaining back to its turn start and gives the pupil the
        // throw at once; the computer's remaining darts are not thrown.
        if (verdict != Verdict::Counts) {
            MsgBox(QStringLiteral("The computer has bust !!. The darts will not count."));
            targetcom.setCaption(plaintext(turnstart_));
            pupilturn();
            return;
        }
        // Only a dart that judgeDart lets count reaches here, so scoring exactly the remaining
        // wins the leg; for example, 40 left and a double 20.
        if (dartscore_ == r) {
            if (MsgBox(QStringLiteral("The computer has won in the ") + c("text6").caption() +
                           QStringLiteral(" round!! Do you want another game ?"),
                       Buttons::YesNo) == vbYes) {
                // Yes restarts at round 1 with the pupil throwing; No leaves for the submenu, and
                // the return keeps the loop away from the closed screen's controls.
                Command1_Click();
                pupilturn();
            } else {
                Command14_Click();
            }
            return;
        }
        // Otherwise the remaining drops by the dart's score. Between two pauses, both labels turn
        // magenta and are emptied for the next dart.
        targetcom.setCaption(plaintext(r - dartscore_));
        pause();
        for (const char* name : {"text3", "text4"}) c(name).setBackColour(magenta);
        for (const char* name : {"text4", "text3"}) c(name).setCaption(QString());
        pause();
    }
    pupilturn();
}

// The word is always written, but the number only when the hit is not a miss; multiplier_ takes
// the hit's value for computerturn's score.
void darts::scorecomdart() {
    const Hit hit = hitTest(standardBoard(), aim_.comx, aim_.comy);
    c("text4").setCaption(hit.word);
    // A miss writes no number: the label stays as the turn emptied it.
    if (!hit.missed()) c("text3").setCaption(hit.number);
    multiplier_ = hit.multiplier;
}

}  // namespace quillory
