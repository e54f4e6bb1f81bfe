/*
 * Plays snap between two players at one keyboard, with a face-down deck on the left, a pile of
 * dealt cards on the right, and a middle card and a right card on show. Once both names are
 * entered, newgame builds the deck for the menu's level and dealcard turns up the first two cards.
 * Timer1 then shrinks the time bar on every tick. When the time runs out or a player calls with A
 * or L, nextcard slides the middle card to the right and turns up the next one. dealpos,
 * cardnumber and timeleft are shared by these steps. A call that brings a player to 5 points ends
 * the game through playerwon, and an empty deck is reshuffled and dealt again.
 */
#include "boardgames/twoplayersnap.h"

#include "boardgames/playername.h"
#include "frames/platformdraws.h"
#include "common/numbers.h"
#include "record/module1.h"

#include <algorithm>

namespace quillory {

using namespace ui;

namespace {
// The index of the last deck position; dealing past it starts a reshuffle.
constexpr int lastCard = snap::cards - 1;
constexpr int fullBar = 3600;
// This is the timer interval and also the width taken off the bar on each tick, so a full bar of
// 3600 lasts 3600 / 40 = 90 ticks.
constexpr int tick = 40;
constexpr int step = 4;  // how far apart the cards of a pile lie
}  // namespace

FormDesign twoplayersnap::design() const {
    const FontStyle cs24 = font("Comic Sans MS", 24);
    const FontStyle cs18 = font("Comic Sans MS", 18);
    const FontStyle nameFont = font("Comic Sans MS", 18, bold);
    std::vector<ControlDesign> piles;
    // There is one back shape and one front shape per card, all placed at the same spot; Form_Load
    // then fans them out.
    for (int i = 0; i < snap::cards; ++i)
        piles.push_back(shape("cardback").idx(i).shaped(ShapeKind::RoundedRectangle).at(360, 3000, 3615, 2535)
                            .fill(0xC0FFFF));
    for (int i = 0; i < snap::cards; ++i)
        piles.push_back(shape("cardfront").idx(i).shaped(ShapeKind::RoundedRectangle).at(8160, 3000, 3615, 2535)
                            .fill(0xFFFFFF));
    return formDesign("snap").at(0, 735).client(11880, 8595).back(0x00C000)
        .with({
            // The SNAP keys go to this box, hidden under START.
            textBox("controller").at(2040, 600, 495, 375),
            button("start").text("START").at(720, 480, 2295, 855).font("Comic Sans MS", 20.25, bold),
            button("exit").text("EXIT").at(720, 1560, 2295, 855).font("Comic Sans MS", 20.25, bold),
            label("instruct").at(3840, 480, 4260, 1935).back(0xFFFFC0).font(cs24).bordered().centred(),
            label("levellabel").text("Level").at(9000, 720, 2055, 735).back(0x8080FF).font(cs24).bordered().centred(),
            label("level").at(9000, 1440, 2055, 855).back(0xC0C0FF).font(cs24).bordered().centred(),
            picture("Image1").image(":/pictures/cardback.svg").at(528, 3168, 2895, 1815),
            shape("Shape2").shaped(ShapeKind::RoundedRectangle).at(4200, 3000, 3615, 2535).fill(0xFFFFFF),
            label("cardface").idx(0).at(4560, 3480, 2895, 1575).back(0xC0C0FF).fore(sysWindowText).font(cs18)
                .bordered(),
            label("cardcaption").idx(0).at(4560, 3960, 2895, 615).font(cs18).clear().centred(),
            label("cardface").idx(1).at(8520, 3480, 2895, 1575).back(0xC0C0FF).fore(sysWindowText).font(cs18)
                .bordered(),
            label("cardcaption").idx(1).at(8520, 3960, 2895, 615).font(cs18).clear().centred(),
            label("key1").text("Key : A").at(1200, 5760, 1815, 735).back(0xFFC0C0).font(cs24).bordered().centred(),
            label("Label2").text("Key : L").at(9120, 5760, 1815, 735).back(0xFFC0C0).font(cs24).bordered().centred(),
            // On one line, shortened in the middle when a wide name would push the games won out of sight.
            label("player1label").at(240, 6600, 3615, 615).back(0xFF80FF).font(nameFont).bordered().centred().elided(),
            textBox("player1").at(240, 6600, 3615, 645).back(0xFF80FF).font(nameFont).centred().disabled(),
            label("player2label").at(8160, 6600, 3495, 615).back(0x00FFFF).font(nameFont).bordered().centred().elided(),
            textBox("player2").at(8160, 6600, 3495, 645).back(0x00FFFF).font(nameFont).centred().disabled(),
            label("timelabel").text("Time").at(4170, 6600, 3660, 735).back(0xFF8080).font(cs24).bordered().centred(),
            label("Label1").at(4170, 7320, 3660, 735).back(0xFFFFFF).bordered(),
            label("time").at(4200, 7340, 3600, 675).back(0xFFC0C0),
            label("p1score").at(240, 7200, 3615, 855).back(0xFFC0FF).font(cs24).bordered().centred(),
            label("p2score").at(8160, 7200, 3495, 855).back(0xC0FFFF).font(cs24).bordered().centred(),
            timer("Timer1").every(tick).disabled(),
        })
        .with(piles);
}

void twoplayersnap::wire() {
    onClick("start", [this] { start_Click(); });
    onClick("exit", [this] { exit_Click(); });
    onKeyPress("player1", [this](int& key) { player1_KeyPress(key); });
    onKeyPress("player2", [this](int& key) { player2_KeyPress(key); });
    onKeyPress("controller", [this](int& key) { controller_KeyPress(key); });
    onTimer("Timer1", [this] { Timer1_Timer(); });
}

void twoplayersnap::Form_Load() {
    for (int i = 0; i < snap::cards; ++i) {
        Control& back = c("cardback", i);
        // Card i of each pile moves step * i up and to the left, so card 3 sits 12 units off card
        // 0 and the pile looks stacked.
        back.move(back.left() - step * i, back.top() - step * i);
        Control& front = c("cardfront", i);
        front.move(front.left() - step * i, front.top() - step * i);
        // Fronts stay hidden until their card is dealt.
        front.setVisible(false);
    }
    c("Shape2").setVisible(false);
    c("cardface", 0).setVisible(false);
    c("cardface", 1).setVisible(false);
}

void twoplayersnap::start_Click() {
    c("start").setEnabled(false);
    c("instruct").setCaption(QStringLiteral("Player 1, enter your name."));
    c("player1").setEnabled(true);
    c("player1").setFocus();
    // The games-won counts are reset only by Start, not between games.
    p1games = 0;
    p2games = 0;
}

void twoplayersnap::player1_KeyPress(int& key) {
    if (!acceptname(c("player1"), key)) return;
    c("player2").setEnabled(true);
    c("player2").setFocus();
    // The label shows the name with its games won, beginning at " : 0", and it takes the place of
    // the box.
    c("player1label").setCaption(c("player1").text() + QStringLiteral(" : 0"));
    c("player1").setVisible(false);
    c("player1").setEnabled(false);
    c("instruct").setCaption(QStringLiteral("Player 2, enter your name."));
}

void twoplayersnap::player2_KeyPress(int& key) {
    if (!acceptname(c("player2"), key)) return;
    c("player2label").setCaption(c("player2").text() + QStringLiteral(" : 0"));
    c("player2").setVisible(false);
    c("player2").setEnabled(false);
    c("p1score").setCaption(QStringLiteral("0"));
    c("p2score").setCaption(QStringLiteral("0"));
    c("instruct").setCaption(QString());
    newgame();
}

void twoplayersnap::newgame() {
    c("cardcaption", 0).setCaption(QString());
    c("cardcaption", 1).setCaption(QString());
    MsgBox(QStringLiteral("First to get 5 points wins."));
    // The menu's button gives the level itself: "Level 1" plays level 1.
    const int gamelevel = std::clamp(static_cast<int>(Module1.snaplevel.num()), 1, 3);
    deck_.build(gamelevel, platformDraws());
    c("p1score").setCaption(QStringLiteral("0"));
    c("p2score").setCaption(QStringLiteral("0"));
    c("level").setCaption(QString::number(gamelevel));
    // Dealing starts again at the top of the freshly built deck.
    dealpos = 0;
    dealcard();
    // Focus goes to the hidden controller box so that the A and L keys reach controller_KeyPress.
    c("controller").setFocus();
    c("instruct").setCaption(QStringLiteral("Press your key to call SNAP!"));
}

void twoplayersnap::show(int which, int position) {
    // cardnumber keeps the card's value for the pair test, and the caption shows the deck's text
    // for that card.
    cardnumber[which] = deck_.cardAt(position);
    c("cardcaption", which).setCaption(deck_.text(cardnumber[which]));
}

void twoplayersnap::takefromdeck(int position) {
    // Deck backs are hidden from the highest index down: position 0 hides back lastCard, and
    // position 1 hides the one below it.
    c("cardback", lastCard - position).setVisible(false);
    Control& pattern = c("Image1");
    // Image1 follows the shrinking deck, moving step down and to the right for each card taken.
    pattern.move(pattern.left() + step, pattern.top() + step);
}

void twoplayersnap::fulltime() {
    // The bar's width equals timeleft, so 3600 draws it full.
    timeleft = fullBar;
    Control& bar = c("time");
    bar.move(bar.left(), bar.top(), timeleft, bar.height());
}

void twoplayersnap::dealcard() {
    // The first card dealt goes to the right and the next one to the middle, so dealing from 0
    // leaves dealpos at 1 with cards 0 and 1 on show.
    show(1, dealpos);
    c("cardfront", dealpos).setVisible(true);
    c("cardface", 1).setVisible(true);
    takefromdeck(dealpos);
    ++dealpos;
    show(0, dealpos);
    c("Shape2").setVisible(true);
    c("cardface", 0).setVisible(true);
    takefromdeck(dealpos);
    fulltime();
    c("Timer1").setEnabled(true);
}

void twoplayersnap::nextcard() {
    fulltime();
    // The middle card becomes the right card, both its text and its value, before the next card is
    // turned up.
    c("cardcaption", 1).setCaption(c("cardcaption", 0).caption());
    cardnumber[1] = cardnumber[0];
    ++dealpos;
    if (dealpos <= lastCard) {
        c("cardfront", dealpos).setVisible(true);
        // The right card's face and caption shift step up and to the left so they stay on top of
        // the growing right pile.
        for (Control* moved : {&c("cardcaption", 1), &c("cardface", 1)}) moved->move(moved->left() - step, moved->top() - step);
        show(0, dealpos);
        // Once the last card is turned up the deck is empty, so its pattern is hidden.
        if (dealpos == lastCard) c("Image1").setVisible(false);
        takefromdeck(dealpos);
        c("Timer1").setEnabled(true);
        return;
    }
    // Past the last card, the middle card is cleared, the timer stops, and the deck is reshuffled
    // and dealt again from position 0.
    c("cardcaption", 0).setCaption(QString());
    c("cardface", 0).setVisible(false);
    c("Shape2").setVisible(false);
    c("Timer1").setEnabled(false);
    MsgBox(QStringLiteral("All the cards have been dealt. Shuffle and deal again."));
    reshuffle();
    dealpos = 0;
    dealcard();
}

void twoplayersnap::Timer1_Timer() {
    // Each tick takes tick units off timeleft, so a full bar reaches 0 after 90 ticks.
    timeleft -= tick;
    Control& bar = c("time");
    bar.move(bar.left(), bar.top(), timeleft, bar.height());
    if (timeleft > 0) return;
    // The timer stops here, and nextcard starts it again when it turns up a card.
    c("Timer1").setEnabled(false);
    // A pair nobody called.
    if (snap::isPair(cardnumber[0], cardnumber[1])) Beep();
    nextcard();
}

void twoplayersnap::controller_KeyPress(int& key) {
    // Keys count only while a card's time is running, so a call can never land between cards or
    // while a message is open.
    if (!c("Timer1").enabled()) return;
    if (key == 'A' || key == 'a') call(1);
    else if (key == 'L' || key == 'l') call(2);
}

void twoplayersnap::call(int player) {
    // The key's text is cleared so the controller box never fills up.
    c("controller").setText(QString());
    const bool pair = snap::isPair(cardnumber[0], cardnumber[1]);
    if (pair) Beep();
    // A right call scores for the caller and a wrong one for the other player, so a wrong call by
    // player 1 scores 3 - 1 = 2.
    const int scorer = pair ? player : 3 - player;
    Control& score = c(scorer == 1 ? "p1score" : "p2score");
    const int points = static_cast<int>(numval(score.caption())) + 1;
    score.setCaption(QString::number(points));
    // Reaching 5 points ends the game instead of dealing the next card.
    if (points == 5) {
        if (scorer == 1) player1won();
        else player2won();
        return;
    }
    nextcard();
}

void twoplayersnap::playerwon(int player) {
    // The timer stops first so that no card is dealt while the question is open.
    c("Timer1").setEnabled(false);
    const QString name = c(player == 1 ? "player1" : "player2").text();
    const int reply = MsgBox(name + QStringLiteral(" has won! Do you want another game?"), Buttons::YesNo);
    Module1.answer = CellValue::int32(reply);
    if (reply != vbYes) {
        // No goes back to the pair menu.
        switchTo(QStringLiteral("pairmenu"), *this);
        return;
    }
    c(player == 1 ? "p1score" : "p2score").setCaption(QStringLiteral("0"));
    reshuffle();
    // games refers to the winner's own count, so the increment and the label both use it.
    int& games = player == 1 ? p1games : p2games;
    ++games;
    c(player == 1 ? "player1label" : "player2label").setCaption(name + QStringLiteral(" : ") + QString::number(games));
    newgame();
}

void twoplayersnap::reshuffle() {
    deck_.shuffle(platformDraws());
    for (int i = 0; i < snap::cards; ++i) {
        c("cardback", i).setVisible(true);
        c("cardfront", i).setVisible(false);
    }
    // Image1, the right card's face and its caption go back to their design positions, undoing the
    // step offsets that dealing added.
    c("Image1").move(528, 3168);
    c("Image1").setVisible(true);
    c("Shape2").setVisible(false);
    c("cardface", 0).setVisible(false);
    c("cardface", 1).setVisible(false);
    c("cardface", 1).move(8520, 3480);
    c("cardcaption", 1).move(8520, 3960);
}

void twoplayersnap::exit_Click() {
    // The timer stops before the form switches to the pair menu.
    c("Timer1").setEnabled(false);
    switchTo(QStringLiteral("pairmenu"), *this);
}

}  // namespace quillory
