/*
 * Runs the two-player match screen, with player 1's remaining score, typing box and result labels
 * on the left, player 2's on the right, and the shared board controls between them. START asks for
 * both names and the legs to win, then nextturn hands the throw to the side that `thrower` derives
 * from p2turn_. A dropped marker is scattered, scored and judged. A dart that counts waits for its
 * remaining score to be typed and checked by DartScreen, which calls back legWon or turnOver; a
 * bust restores the turn's starting score and passes the throw.
 */
#include "darts/dartmatch.h"

#include "frames/platformdraws.h"
#include "common/numbers.h"
#include "darts/dartscreen.h"
#include "darts/rules.h"

namespace quillory::dartplay {

using namespace ui;

// Each player names the labels of its half of the screen; legs and otherLegs let the match message
// quote both players' leg counts.
struct DartMatch::Player {
    Side side;
    const char* name;
    const char* legs;
    const char* otherLegs;
};

namespace {

// The left half, which throws first after START.
constexpr DartMatch::Player playerOne{
    .side = {.target = "targetcom", .box = "newtargetcom", .result = {.word = "text4", .number = "text3"}},
    .name = "player1",
    .legs = "player1score",
    .otherLegs = "player2score",
};
constexpr DartMatch::Player playerTwo{
    .side = {.target = "target", .box = "newtarget", .result = {.word = "text1", .number = "text2"}},
    .name = "player2",
    .legs = "player2score",
    .otherLegs = "player1score",
};

// The player whose side it is.
const DartMatch::Player& playerOf(const Side& side) { return &side == &playerOne.side ? playerOne : playerTwo; }

// These builders fix each kind of control's size, colours and font, so the design lists only names
// and places.
ControlDesign remaining(const char* name, int left) {
    return label(name).at(left, 120, 2775, 975).back(0xC0FFC0).font("Comic Sans MS", 27.75).bordered().centred();
}
ControlDesign result(const char* name, int left, int width) {
    return label(name).at(left, 1080, width, 495).back(0xFF80FF).font("Comic Sans MS", 15.75, bold).bordered()
        .centred();
}
ControlDesign typing(const char* name, int left) {
    return textBox(name).at(left, 1560, 2775, 975).back(0x80FF80).font("Comic Sans MS", 27.75).centred().disabled();
}
ControlDesign playerName(const char* name, int left) {
    return label(name).at(left, 3000, 2535, 615).back(red).font("Comic Sans MS", 18, bold).bordered().centred();
}
ControlDesign scoreHeading(const char* name, int left) {
    return label(name).text("Score").at(left, 4080, 1335, 495).back(0xFFC0C0).font("Comic Sans MS", 15.75, bold);
}
ControlDesign legs(const char* name, int left) {
    return label(name).at(left, 4560, 1335, 855).back(0xFFFFC0).font("Comic Sans MS", 24, bold).bordered()
        .centred();
}
ControlDesign bigButton(const char* name, const char* caption, int left) {
    return button(name).text(caption).at(left, 6480, 2055, 855).font("Comic Sans MS", 24, bold);
}

}  // namespace

FormDesign DartMatch::design() const {
    FormDesign d = formDesign("Darts").at(1035, 1035).client(11880, 8490).back(lightBlue);
    // `dummy` only takes the focus: first in the design, it lies behind EXIT, wholly hidden.
    if (setup_.hasDummy) d.controls.push_back(button("dummy").text("Command2").at(10080, 6720, 375, 255).tab(4));
    // The halves mirror each other: the left column starts at 120 and the right at 8880. Tab order
    // runs newtargetcom 0, newtarget 1, START 2, EXIT 3, then the dummy at 4 when present.
    d.controls.insert(d.controls.end(), {
        remaining("targetcom", 120), remaining("target", 8880),
        result("text4", 120, 2055), result("text3", 2160, 735),
        result("text1", 8880, 2055), result("text2", 10920, 735),
        typing("newtargetcom", 120).tab(0), typing("newtarget", 8880).tab(1),
        playerName("player1", 120), playerName("player2", 9120),
        scoreHeading("Label22", 720), scoreHeading("Label23", 9720),
        legs("player1score", 720), legs("player2score", 9720),
        bigButton("Command1", "START", 360).tab(2), bigButton("Command14", "EXIT", 9480).tab(3),
    });
    // markerTop is markerHomeY here, the same top that gatherMarkers returns the markers to, so
    // they start where every later turn puts them.
    addBoardControls(d.controls, {.scrollerLeft = 4080, .scrollerTop = 7440, .caretLeft = 5655, .caretTop = 7560,
                                  .markerTop = markerHomeY});
    return d;
}

// DartScreen::wire adds the drag, drop and swing timer; this adds the two buttons and the two
// typing boxes, each box feeding its own side's check.
void DartMatch::wire() {
    DartScreen::wire();
    onClick("Command1", [this] { Command1_Click(); });
    onClick("Command14", [this] { Command14_Click(); });
    onKeyPress("newtarget", [this](int& key) { newtarget_KeyPress(key); });
    onKeyPress("newtargetcom", [this](int& key) { newtargetcom_KeyPress(key); });
}

void DartMatch::Form_Activate() {
    drawBoard(*this, *setup_.board);
    c("Command1").setEnabled(true);
}

QString DartMatch::askName(const QString& prompt) {
    QString name;
    do name = InputBox(prompt);
    while (!acceptableName(name));
    return name;
}

// gamestowin_ stays 0 while the questions are open, so gamestowin() reports no match on until the
// legs are agreed.
void DartMatch::Command1_Click() {
    focusDummy();
    gamestowin_ = 0;
    c("player1").setCaption(askName(QStringLiteral("Player 1 please enter your name (maximum 8 letters).")));
    c("player2").setCaption(askName(QStringLiteral("Player 2 please enter your name (maximum 8 letters).")));
    // Asked again until it is a whole number of legs, so that a match can always be won.
    std::optional<long long> games;
    do games = gamesToWin(InputBox(QStringLiteral("What number of games will be needed to win ?.")));
    while (!games);
    gamestowin_ = *games;
    c("Command1").setEnabled(false);
    // With p2turn_ at 1, nextturn flips the turn to player 1, who opens the first leg.
    p1turn_ = 0;
    p2turn_ = 1;
    nextturn();
    c("target").setCaption(QString::number(legStart));
    c("targetcom").setCaption(QString::number(legStart));
    c("player1score").setCaption(QStringLiteral("0"));
    c("player2score").setCaption(QStringLiteral("0"));
}

// Ends any match by setting gamestowin_ to 0, then leaves for the pair menu; closing the window
// takes the same path.
void DartMatch::Command14_Click() {
    gamestowin_ = 0;
    switchTo(QStringLiteral("pairmenu"), *this);
}

// p2turn_ alone decides the thrower; nextturn keeps p1turn_ as its complement.
const DartMatch::Player& DartMatch::thrower() const { return p2turn_ == 1 ? playerTwo : playerOne; }

// Flips the turn and colours the thrower's name yellow and the other red. It records the thrower's
// remaining score as turnstart_ for a bust to restore, then readies the three markers.
void DartMatch::nextturn() {
    p1turn_ = p1turn_ == 1 ? 0 : 1;
    p2turn_ = 1 - p1turn_;
    c(thrower().name).setBackColour(yellow);
    c(p2turn_ == 1 ? playerOne.name : playerTwo.name).setBackColour(red);
    turnstart_ = numval(c(thrower().side.target).caption());
    dartsthrown_ = 0;
    readyTurn(*this);
}

// nextturn passes the throw from the leg's thrower to the other player before both remaining
// scores go back to legStart.
void DartMatch::newleg() {
    nextturn();
    c("target").setCaption(QString::number(legStart));
    c("targetcom").setCaption(QString::number(legStart));
}

void DartMatch::bustturn() { nextturn(); }

// The drop point is scattered by the swing bar's current value before landing, so the scattered
// point is scored, not the drop point.
void DartMatch::Form_DragDrop(Control& source, double x, double y) {
    const Side& side = thrower().side;
    const Point at = scatter({x, y}, c("scroller").value(), matchScatter, platformDraws());
    const Hit hit = landDart(*this, source, at, *setup_.board, side.result);
    multiplier_ = hit.multiplier;
    // The timer stops the swing, and the thrown marker is disabled so it cannot be dragged again
    // this turn.
    c("Timer1").setEnabled(false);
    c("arrow", dartsthrown_).setEnabled(false);
    // The score is rebuilt from the number label that landDart just wrote; for example, a treble
    // 20 writes "20" with multiplier 3, giving 60.
    dartscore_ = multiplier_ * int(numval(c(side.result.number).caption()));

    const double rem = numval(c(side.target).caption());
    switch (judgeDart(dartscore_, multiplier_, rem)) {
    case Verdict::Bust:
        MsgBox(QStringLiteral("You've bust !!. Your darts will not count."));
        break;
    case Verdict::NotOnADouble:
        MsgBox(QStringLiteral("You've bust !!. You must finish on a double. The darts will not count."));
        break;
    // A counting dart stops here with the side's box enabled and focused; the next marker waits
    // until the new remaining score is typed and checked.
    case Verdict::Counts:
        c(side.box).setEnabled(true);
        c(side.box).setFocus();
        return;
    }
    // After either bust, the thrower's remaining returns to its value at the start of the turn, so
    // the turn's earlier darts are dropped too, and the throw passes.
    c(side.target).setCaption(plaintext(turnstart_));
    bustturn();
}

void DartMatch::newtarget_KeyPress(int& keyAscii) { scoreTyped(playerTwo.side, keyAscii); }
void DartMatch::newtargetcom_KeyPress(int& keyAscii) { scoreTyped(playerOne.side, keyAscii); }

void DartMatch::checkscore() { checkTyped(playerTwo.side); }
void DartMatch::checkscorecom() { checkTyped(playerOne.side); }

void DartMatch::legWon(const Side& side) {
    // playerOf compares addresses, so the side must be the one held in playerOne or playerTwo, as
    // every caller here passes; any other Side maps to player 2.
    const Player& player = playerOf(side);
    const QString name = c(player.name).caption();
    MsgBox(name + QStringLiteral(" is the winner of that leg!!"));
    Control& won = c(player.legs);
    // The legs label holds the count: it is read with numval, raised by one and written back.
    won.setCaption(plaintext(numval(won.caption()) + 1));
    // The match ends when the winner's legs equal the agreed number exactly.
    if (numval(won.caption()) == double(gamestowin_)) {
        MsgBox(name + QStringLiteral(" has won by ") + won.caption() + QStringLiteral(" games to ") +
               c(player.otherLegs).caption());
        // No leaves for the pair menu and returns at once, since the screen's controls are then
        // gone; Yes starts a new match by asking for the names and legs again.
        if (MsgBox(QStringLiteral("Do you want another game ?"), Buttons::YesNo) != vbYes) {
            Command14_Click();
            return;
        }
        Command1_Click();
    }
    // newleg runs after every leg that does not close the screen, including one that has just
    // started a new match.
    newleg();
}

}  // namespace quillory::dartplay
