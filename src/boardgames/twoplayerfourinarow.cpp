/*
 * Runs a two-player four in a row game on one screen, on top of FourScreen's board, number picks
 * and cell checks. Start deals a pair game of the menu's kind and level, and while Text1 is empty
 * it asks each player's name in turn; the second name opens play with player 1. whoseturn, 1 or 2,
 * holds the mover. A cell click is marked and claimed, and it then wins, fills the board for a
 * draw, or hands the turn over through playerturn. At the end of each game the players are asked
 * about another: yes starts a new game without asking the names, no goes to the pair menu.
 */
#include "boardgames/twoplayerfourinarow.h"

#include "boardgames/playername.h"
#include "frames/platformdraws.h"
#include "common/numbers.h"
#include "record/module1.h"

namespace quillory {

using namespace ui;
using namespace fourcolour;
using four::Side;

namespace {
constexpr Colour rose = 0xC0C0FF;  // #FFC0C0
constexpr Colour mint = 0xC0FFC0;  // #C0FFC0
const QString yourNumbers = QStringLiteral(" choose your two numbers.");
// Any player but 1 maps to Green, so player 2 plays green.
Side sideOf(int player) { return player == 1 ? Side::Red : Side::Green; }
}  // namespace

FormDesign twoplayerfourinarow::design() const {
    const FontStyle nameFont = font("Comic Sans MS", 18, bold);
    const FontStyle gamesFont = font("Comic Sans MS", 24);
    return formDesign("Four in a row").at(0, 735).client(11880, 8595).back(0xFF8080)
        .with({
            button("Command1").text("Start").at(600, 120, 1695, 855).font("Comic Sans MS", 18, bold),
            button("exit").text("Exit").at(2640, 120, 1695, 855).font("Comic Sans MS", 18, bold),
            // The name boxes stay disabled through play, lit yellow for the mover: black
            // text keeps the names legible there, where the greyed disabled text was not.
            textBox("player1").at(240, 1200, 3495, 735).back(red).fore(0x000000).font(nameFont).centred()
                .disabled(),
            textBox("player2").at(240, 2040, 3495, 735).back(green).fore(0x000000).font(nameFont).centred()
                .disabled(),
            label("p1").at(3720, 1200, 975, 735).back(rose).font(gamesFont).bordered().centred(),
            label("p2").at(3720, 2040, 975, 735).back(mint).font(gamesFont).bordered().centred(),
        })
        .with(boardRows(3000));
}

void twoplayerfourinarow::wire() {
    FourScreen::wire();
    onClick("Command1", [this] { Command1_Click(); });
    onClick("exit", [this] { exit_Click(); });
    onKeyPress("player1", [this](int& key) { player1_KeyPress(key); });
    onKeyPress("player2", [this](int& key) { player2_KeyPress(key); });
}

four::Kind twoplayerfourinarow::kind() const {
    const double k = Module1.fourrowkind.num();
    // Reads the stored menu choice: 1 gives Subtract, 2 gives Multiply and any other value gives
    // Add.
    return k == 1 ? four::Kind::Subtract : k == 2 ? four::Kind::Multiply : four::Kind::Add;
}

// The name is read back from the player's name box, so it is whatever was typed there.
QString twoplayerfourinarow::name(int player) { return c(player == 1 ? "player1" : "player2").text(); }

void twoplayerfourinarow::Command1_Click() {
    c("Command1").setEnabled(false);
    board_.start();
    // An unset level plays as "LEVEL 1".
    const int level = static_cast<int>(Module1.fourrowlevel.num());
    deal(four::pairGame(kind(), level, platformDraws()));
    // A non-empty Text1 means the names were already taken, so a new game after another one starts
    // without asking them again.
    if (!c("Text1").text().isEmpty()) return;
    c("Text1").setText(QStringLiteral("Player 1, please enter your name."));
    c("player1").setEnabled(true);
    c("player1").setFocus();
}

void twoplayerfourinarow::player1_KeyPress(int& key) {
    // Nothing moves on until acceptname takes the name; then entry passes to player 2 and player
    // 1's box is locked again.
    if (!acceptname(c("player1"), key)) return;
    c("Text1").setText(QStringLiteral("Player 2, please enter your name."));
    c("player2").setEnabled(true);
    c("player2").setFocus();
    c("player1").setEnabled(false);
}

void twoplayerfourinarow::player2_KeyPress(int& key) {
    if (!acceptname(c("player2"), key)) return;
    c("player2").setEnabled(false);
    // Both games-won counts start at 0 once both names are in.
    c("p1").setCaption(QStringLiteral("0"));
    c("p2").setCaption(QStringLiteral("0"));
    whoseturn = 1;
    c("Text1").setText(name(1) + yourNumbers);
    c("player1").setBackColour(lamp);
    c("Label4").setBackColour(lamp);
    enableNumbers("xvalue", true);
}

void twoplayerfourinarow::Label1_Click(int index) {
    // The clicked cell's index packs two board coordinates, so 305 is read as 3 and 5; a click on
    // a taken cell is ignored.
    if (!board_.isFree(index / 100, index % 100)) return;
    const int mover = whoseturn;
    const int other = 3 - mover;
    // A wrong cell costs the mover the turn without claiming anything.
    if (!rightcell(index, kind())) {
        MsgBox(QStringLiteral("That is not correct! Your turn is passed to ") + name(other) + QStringLiteral("."));
        endpicks();
        handover();
        return;
    }
    // The win test is taken before claim marks the cell for the mover.
    const bool won = board_.status(sideOf(mover), index / 100, index % 100) == four::winning;
    claim(sideOf(mover), index);
    c("Label6").setBackColour(freeCell);
    c("pass").setVisible(false);
    if (won) {
        // If the players decline another game, the screen has already gone to the pair menu, so
        // nothing more is done here.
        if (!anothergame(name(mover) + QStringLiteral(" has won! Do you want another game?"))) return;
        Control& games = c(mover == 1 ? "p1" : "p2");
        // The winner's count goes up by one, so a caption of 2 becomes 3.
        games.setCaption(QString::number(numval(games.caption()) + 1));
        // The loser moves first.
        whoseturn = other;
        c(mover == 1 ? "player1" : "player2").setBackColour(mover == 1 ? red : green);
        c(other == 1 ? "player1" : "player2").setBackColour(lamp);
        c("Text1").setText(name(other) + yourNumbers);
        c("Label4").setBackColour(lamp);
        enableNumbers("xvalue", true);
        return;
    }
    // A board with every cell filled and no win is a draw.
    if (board_.moves() == four::cellsOnBoard) {
        gamedrawn();
        return;
    }
    endpicks();
    handover();
}

void twoplayerfourinarow::pass_Click() {
    endpicks();
    handover();
}

void twoplayerfourinarow::handover() {
    // 3 - whoseturn swaps 1 and 2.
    whoseturn = 3 - whoseturn;
    if (whoseturn == 1) player1turn();
    else player2turn();
}

void twoplayerfourinarow::player1turn() { playerturn(1); }
void twoplayerfourinarow::player2turn() { playerturn(2); }

void twoplayerfourinarow::playerturn(int player) {
    // The board is evaluated before the next mover's box is lit.
    board_.evaluate();
    c("player1").setBackColour(player == 1 ? lamp : red);
    c("player2").setBackColour(player == 2 ? lamp : green);
    c("Text1").setText(name(player) + yourNumbers);
    c("Label4").setBackColour(lamp);
    c("Label7").setBackColour(lamp);
    enableNumbers("xvalue", true);
}

bool twoplayerfourinarow::anothergame(const QString& question) {
    const int reply = MsgBox(question, Buttons::YesNo);
    // The reply is kept in Module1.answer whichever button was pressed.
    Module1.answer = CellValue::int32(reply);
    if (reply != vbYes) {
        exit_Click();
        return false;
    }
    resetboard();
    // Yes clears the board, reloads the form and runs Start again, which deals a new game.
    Form_Load();
    Command1_Click();
    return true;
}

void twoplayerfourinarow::gamedrawn() {
    if (!anothergame(QStringLiteral("The game is drawn. Do you want another go?"))) return;
    // After a draw the first mover comes from platformDraws, not from who lost as it does after a
    // win.
    whoseturn = platformDraws().R(2) + 1;
    playerturn(whoseturn);
}

void twoplayerfourinarow::exit_Click() { switchTo(QStringLiteral("pairmenu"), *this); }

}  // namespace quillory
