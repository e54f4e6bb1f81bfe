/*
 * Runs the two-player Sum Search on SearchFrame with a 30-second TurnClock. Form_Activate clears
 * the games won, asks for any missing name and colours the screen by operation. START calls
 * newgame, which picks the first mover, clears both sum counts, deals and starts the clock. A
 * wrong sum, a timed-out turn and a right sum short of four each end in switchturn, so a turn gets
 * one attempt. The mover's count reaching sumstowin calls win.
 */
#include "levelgames/search2.h"

#include "frames/platformdraws.h"
#include "levelgames/gamecolours.h"
#include "common/numbers.h"
#include "record/module1.h"

#include <QPalette>
#include <QWidget>

namespace quillory {

using namespace ui;
using namespace gamecolour;

namespace {
constexpr int gamePairs = 15;  // a game ends after at most seven right sums

constexpr Colour lightCyan = 0xFFFFC0;  // until the operation is known

// The screen's colour for each operation.
const Colour kindColours[] = {0xC0C000, 0xFF8080, 0x00C000, 0x00C0C0};

// Asks until the answer has 1 to 8 characters; an empty or longer answer is asked again.
QString askname(const QString& prompt) {
    QString name;
    // Once the program has ended every box answers "" at once: stop asking then.
    while ((name.isEmpty() || name.size() > 8) && !FormRuntime::get().ended()) name = InputBox(prompt);
    return name;
}
}  // namespace

search2::search2() : SearchFrame(formName, gamePairs, font("Arial", 18, bold)) {}

FormDesign search2::design() const {
    const FontStyle names = font("Comic Sans MS", 18);
    const FontStyle big = font("Comic Sans MS", 20.25);
    std::vector<ControlDesign> rows = {
        at(shape("Shape1"), 8400, 1800, 3615, 5775).fill(0xC0C0FF).outline(sysWindowText, 2),
        at(label("Label2"), 480, 360, 2535, 615).back(0xFF8080).font(names).bordered().centred(),
        at(label("pl1score"), 3000, 360, 855, 615).back(0xFFC0C0).font(names).bordered().centred(),
        at(label("scorelabel"), 4800, 360, 2535, 615).back(0xFF8080).font(names).bordered().centred(),
        at(label("pl2score"), 7320, 360, 855, 615).back(0xFFC0C0).font(names).bordered().centred(),
        at(button("Command1").text("START"), 9120, 2160, 1935, 855).font(big),
        at(button("exit").text("EXIT"), 9120, 3600, 1935, 855).font(big),
        at(button("Command3").text("CANCEL"), 9120, 5040, 1935, 855).font(big),
        at(label("timelabel").text("Time"), 8640, 6480, 1695, 735).back(0x80FF80).font("Comic Sans MS", 24).bordered().centred(),
        at(label("time"), 10320, 6480, 1455, 735).back(0xC0FFC0).font("Comic Sans MS", 24).bordered().centred(),
        timer("Timer1").every(1000).disabled(),
    };
    for (ControlDesign& row : boardRows()) rows.push_back(row);
    return formDesign("Sum Search").at(600, 600).client(11910, 8520).back(lightCyan).with(std::move(rows));
}

void search2::Form_Load() {
    paintboard();
    tray_.reset();
}

// Label2 and scorelabel carry each name with games won, while pl1score and pl2score carry the sums
// found in the current game.
void search2::shownames() {
    c("Label2").setCaption(player1name + QStringLiteral(": ") + numtext(gameswon1));
    c("scorelabel").setCaption(player2name + QStringLiteral(": ") + numtext(gameswon2));
}

void search2::Form_Activate() {
    // Names survive an activation only while they are 1 to 8 characters long; exit_Click clears
    // them, so the next visit asks again.
    gameswon1 = gameswon2 = 0;
    if (player1name.isEmpty() || player1name.size() > 8)
        player1name = askname(QStringLiteral("Player 1 please enter your name (maximum 8 letters)."));
    c("Label2").setCaption(player1name + QStringLiteral(": ") + numtext(gameswon1));
    if (player2name.isEmpty() || player2name.size() > 8)
        player2name = askname(QStringLiteral("Player 2 please enter your name (maximum 8 letters)."));
    shownames();
    sumstowin = 4;
    const SearchKind kind = Module1.searchkind;
    if (kind >= 1 && kind <= 4) {
        captionTiles(kind);
        // Kind 2 paints kindColours[1]; other kinds keep the light cyan of the design.
        paintback(kindColours[kind - 1]);
    }
    c("Command1").setEnabled(true);
}

void search2::paintback(Colour colour) {
    QWidget* w = window();
    if (!w) return;
    QPalette pal = w->palette();
    // Colours hold red in the low byte: 0xFF8080 becomes red 0x80, green 0x80, blue 0xFF.
    pal.setColor(QPalette::Window, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    w->setPalette(pal);
}

void search2::Command1_Click() {
    c("Command1").setEnabled(false);
    newgame();
}

void search2::colourturn() {
    c(sumlabel(mover)).setBackColour(yellow);
    // 3 - mover is the other player: with mover 1, label 1 turns yellow and label 2 green.
    c(sumlabel(3 - mover)).setBackColour(green);
}

void search2::newgame() {
    // Truncating twice a draw and adding 1 picks the mover: 0.3 gives player 1, 0.7 gives player
    // 2.
    mover = static_cast<int>(truncof(2 * platformDraws().fresh())) + 1;
    c("pl1score").setCaption(QStringLiteral("0"));
    c("pl2score").setCaption(QStringLiteral("0"));
    putTilesAway();
    colourturn();
    MsgBox((mover == 1 ? player1name : player2name) + QStringLiteral(" to go first, you need 4 sums to win."));
    clock_.start();
    dealboard(Module1.searchkind);
    showNumbers();
    showFirstTile();
    c("time").setCaption(QStringLiteral("30"));
    // The timer is enabled only after dealing, so the 30 seconds count once the board is shown.
    c("Timer1").setEnabled(true);
}

void search2::Timer1_Timer() {
    const bool ranOut = clock_.tick();
    c("time").setCaption(plaintext(clock_.left()));
    if (!ranOut) return;
    tray_.turnOut();
    showpair(tray_.tilepair());
    // The timed-out pair's operation tile is raised over anything on its cell before play passes
    // on.
    if (QWidget* w = c("operation", tray_.tilepair()).widget()) w->raise();
    switchturn();
}

void search2::switchturn() {
    c("Timer1").setEnabled(false);
    // A tile still held belongs to the turn that ended.
    cancelDrag();
    clock_.start();
    mover = mover == 1 ? 2 : 1;
    colourturn();
    c("time").setCaption(QStringLiteral("30"));
    c("Timer1").setEnabled(true);
    Beep();
}

void search2::checksum() {
    if (!quillory::checksum(board_, Module1.searchkind, tray_.operationCell(), tray_.equalsCell())) {
        tray_.wrong();
        showpair(tray_.tilepair());
        switchturn();
        return;
    }
    Beep();
    Control& sums = c(sumlabel(mover));
    const double count = numval(sums.caption()) + 1;
    sums.setCaption(plaintext(count));
    // sumstowin is 4, so the fourth right sum of either player ends the game without a switchturn.
    if (count == sumstowin) {
        tray_.won();
        win();
        return;
    }
    const int found = tray_.tilepair();
    if (tray_.right()) showpair(tray_.tilepair());
    showpair(found);
    switchturn();
}

void search2::win() {
    c("Timer1").setEnabled(false);
    cancelDrag();
    const int reply = MsgBox((mover == 1 ? player1name : player2name) + QStringLiteral(" wins! Do you want another game?"),
                             Buttons::YesNo);
    // The games-won count grows only after the box is answered, and shownames shows it before the
    // new game or the exit.
    ++(mover == 1 ? gameswon1 : gameswon2);
    shownames();
    if (reply == vbYes) newgame();
    else exit_Click();
}

void search2::exit_Click() {
    player1name.clear();
    player2name.clear();
    for (const char* caption : {"time", "pl1score", "pl2score"}) c(caption).setCaption(QString());
    c("Timer1").setEnabled(false);
    for (int i = 0; i < tray_.size(); ++i)
        for (const char* array : {"operation", "equals"}) {
            // Tiles return to the pile, converted from screen twips to client twips as at() does.
            c(array, i).move(pileLeft - screenOrigin, pileTop - screenOrigin);
            c(array, i).setVisible(false);
        }
    // Each number label's index is 100 * row + col, the same index the board rows were designed
    // with.
    for (GridCell cell : SumBoard::numberCells()) c("text1", 100 * cell.row + cell.col).setCaption(QString());
    switchTo(QStringLiteral("pairmenu"), *this);
}

}  // namespace quillory
