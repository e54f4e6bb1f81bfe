/*
 * Runs the one-player Sum Search screen on top of SearchFrame. START calls newlevel, which resets
 * the tiles and the score, deals and reveals a board and starts the clock; Timer1 counts it down
 * and calls lostlevel when it runs out. Each equals-tile drop reaches checksum, which counts right
 * sums in the score label and calls wonlevel at level + 2. Level and score live only as label
 * captions, while Module1 carries the operation, the level cells, the answer and the message text.
 */
#include "levelgames/search.h"

#include "frames/levelofferbox.h"
#include "common/numbers.h"
#include "record/module1.h"

namespace quillory {

using namespace ui;

// Each operation has its own level cell in the pupil record, so passing a level at addition writes
// only the addition cell.
CellValue* levelcell(SearchKind kind) {
    switch (kind) {
    case 1: return &Module1.leveladdsearch;
    case 2: return &Module1.levelsubsearch;
    case 3: return &Module1.leveltimessearch;
    case 4: return &Module1.leveldivsearch;
    default: return nullptr;
    }
}

// Kind 3 reads menus[2], mulmenu; kinds outside 1 to 4 give null, and exit_Click then unloads
// instead.
const char* searchmenu(SearchKind kind) {
    static const char* const menus[] = {"addmenu", "submenu", "mulmenu", "divmenu"};
    return kind >= 1 && kind <= 4 ? menus[kind - 1] : nullptr;
}

namespace {
// At this level wonlevel stops raising the level and offers the same level again.
constexpr int topLevel = 15;
// No level can lay more sums than the board has tile cells, since no two
// found sums share an operation cell: with a pair for each, every level has
// enough.
const int searchPairs = tileCellCount();
}  // namespace

search::search() : SearchFrame(formName, searchPairs, font("Comic Sans MS", 15.75)) {}

FormDesign search::design() const {
    const FontStyle big = font("Comic Sans MS", 20.25);
    const FontStyle board = font("Comic Sans MS", 24);
    std::vector<ControlDesign> rows = {
        at(shape("Shape1"), 8400, 720, 3615, 7455).fill(0xFFC0FF).outline(sysWindowText, 2),
        at(button("Command1").text("START"), 9240, 960, 1935, 855).font(big),
        at(button("exit").text("EXIT"), 9240, 2280, 1935, 855).font(big),
        at(button("Command3").text("CANCEL"), 9240, 3600, 1935, 855).font(big),
        at(label("timelabel").text("Time"), 8640, 5040, 1695, 735).back(0x80FF80).font(board).bordered().centred(),
        at(label("time"), 10320, 5040, 1455, 735).back(0xC0FFC0).font(board).bordered().centred(),
        at(label("scorelabel").text("Score"), 8640, 6120, 1695, 735).back(0xFF8080).font(board).bordered().centred(),
        at(label("score"), 10320, 6120, 1455, 735).back(0xFFC0C0).font(board).bordered().centred(),
        at(label("Label1").text("Level"), 8640, 7200, 1695, 735).back(0x8080FF).font(board).bordered().centred(),
        at(label("level"), 10320, 7200, 1455, 735).back(0xC0C0FF).font(board).bordered().centred(),
        timer("Timer1").every(1000).disabled(),
    };
    for (ControlDesign& row : boardRows()) rows.push_back(row);
    return formDesign("Sum Search").at(600, 600).client(11910, 8520).back(0xC0E0FF).with(std::move(rows));
}

void search::Form_Load() {
    c("level").setCaption(QStringLiteral("1"));
    paintboard();
    tray_.reset();
}

void search::Form_Activate() {
    const SearchKind kind = Module1.searchkind;
    if (CellValue* cell = levelcell(kind)) {
        captionTiles(kind);
        // The level label takes levelOffer's caption only when levelToOffer accepts the stored
        // cell; otherwise it keeps what it showed.
        if (levelToOffer(*cell)) c("level").setCaption(levelOffer(*cell, &Module1.answer));
    }
    c("Command1").setEnabled(true);
}

void search::Command1_Click() {
    c("Command1").setEnabled(false);
    newlevel();
}

void search::newlevel() {
    c("time").setCaption(QStringLiteral("120"));
    putTilesAway();
    c("score").setCaption(QStringLiteral("0"));
    // Numbers are dealt red on red, so the board stays unreadable while the message box is up, and
    // showNumbers reveals it afterwards.
    dealboard(Module1.searchkind);
    // Level 3 asks for 5 sums, the same level + 2 at which checksum wins.
    MsgBox(QStringLiteral("You must find ") + numtext(numval(c("level").caption()) + 2) + QStringLiteral(" sums in 120 seconds."));
    showNumbers();
    showFirstTile();
    clock_.start();
    c("time").setCaption(QStringLiteral("120"));
    c("Timer1").setEnabled(true);
}

void search::Timer1_Timer() {
    const bool ranOut = clock_.tick();
    c("time").setCaption(plaintext(clock_.left()));
    if (ranOut) lostlevel();
}

// The timer stops first so that no further tick arrives while the modal box waits.
void search::lostlevel() {
    c("Timer1").setEnabled(false);
    cancelDrag();
    if (MsgBox(QStringLiteral("Your time has run out!! Do you want to try again ?"), Buttons::YesNo) == vbYes) newlevel();
    else exit_Click();
}

void search::wonlevel() {
    c("Timer1").setEnabled(false);
    cancelDrag();
    const double level = numval(c("level").caption());
    // The level just passed is written to the operation's cell before the question, so it is kept
    // even when the player exits.
    if (CellValue* cell = levelcell(Module1.searchkind)) *cell = CellValue::text(c("level").caption());
    const bool top = level == topLevel;
    Module1.msgtext = (top ? QStringLiteral("Well Done, you have completed the top level with ")
                           : QStringLiteral("Well Done, you have completed this level with ")) +
                      c("time").caption() +
                      (top ? QStringLiteral(" seconds to spare. Do you want another go?")
                           : QStringLiteral(" seconds to spare. Do you want to try the next level?"));
    const int reply = MsgBox(Module1.msgtext, Buttons::YesNo);
    // The reply is also stored in Module1.answer, which Form_Activate passes to levelOffer.
    Module1.answer = CellValue::int32(reply);
    if (reply != vbYes) {
        exit_Click();
        return;
    }
    if (!top) c("level").setCaption(plaintext(level + 1));
    newlevel();
}

void search::checksum() {
    if (!quillory::checksum(board_, Module1.searchkind, tray_.operationCell(), tray_.equalsCell())) {
        tray_.wrong();
        showpair(tray_.tilepair());
        return;
    }
    Beep();
    const double score = numval(c("score").caption()) + 1;
    c("score").setCaption(plaintext(score));
    // Level 1 is won at the third right sum, when the score caption reaches 1 + 2.
    if (score == numval(c("level").caption()) + 2) {
        tray_.won();
        wonlevel();
        return;
    }
    // found is the pair just judged; when right() returns true, the pair then in play is shown
    // too, before the found pair is redrawn in place.
    const int found = tray_.tilepair();
    if (tray_.right()) showpair(tray_.tilepair());
    showpair(found);
}

void search::exit_Click() {
    c("Timer1").setEnabled(false);
    if (const char* menu = searchmenu(Module1.searchkind)) switchTo(QString::fromUtf8(menu), *this);
    else Unload();
}

}  // namespace quillory
