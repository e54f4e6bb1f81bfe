#pragma once
#include "boardgames/snapdeck.h"
#include "ui/runtime.h"

namespace quillory {

// Snap for two pupils at one keyboard: the screen deals the deck by itself,
// a card every 3.6 seconds, and the first to press their key (A for player 1,
// L for player 2) when the middle and right cards have equal values wins a
// point; a call on two different values gives the point to the other player.
// First to 5 points wins the game.
class twoplayersnap : public ui::Form {
public:
    static constexpr const char* formName = "twoplayersnap";
    twoplayersnap() : Form(formName) {}
    ui::FormDesign design() const override;

    void start_Click();
    void exit_Click();
    void player1_KeyPress(int& key);
    void player2_KeyPress(int& key);
    void controller_KeyPress(int& key);
    void Timer1_Timer();

    const snap::Deck& deck() const { return deck_; }
    // The card numbers on show: 0 the middle card, 1 the right card.
    int cardnumber[2] = {0, 0};
    int dealpos = 0;
    int timeleft = 0;

    void closeRequested() override { exit_Click(); }

protected:
    void wire() override;
    void Form_Load() override;

private:
    void newgame();
    void dealcard();
    void nextcard();
    void reshuffle();
    void player1won() { playerwon(1); }
    void player2won() { playerwon(2); }
    void playerwon(int player);
    // A SNAP call of `player`: right on a pair, else the other player's point.
    void call(int player);
    // The middle card (0) or the right card (1) shows the card at deck position `position`.
    void show(int which, int position);
    void takefromdeck(int position);
    void fulltime();

    snap::Deck deck_;
    int p1games = 0;
    int p2games = 0;
};

}  // namespace quillory
