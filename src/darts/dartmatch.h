#pragma once
// The two-player 301 match: player 1 throws on the left, player 2 on the
// right, three darts a turn, each new remaining score typed by the thrower and
// checked; a leg is finished on a double or the bull, and the first to win the
// agreed number of legs wins the match. The three two-player boards differ
// only in their board table and in whether the screen has the `dummy` button.

#include "darts/dartscreen.h"

namespace quillory::dartplay {

class DartMatch : public DartScreen {
public:
    struct Setup {
        const Board* board;
        bool hasDummy;  // a hidden button that takes the keyboard focus
    };
    DartMatch(const char* name, Setup setup) : DartScreen(name), setup_(setup) {}
    ui::FormDesign design() const override;

    void Command1_Click();   // START
    void Command14_Click();  // EXIT
    void Form_DragDrop(ui::Control& source, double x, double y) override;
    void newtarget_KeyPress(int& keyAscii);
    void newtargetcom_KeyPress(int& keyAscii);

    void checkscore();
    void checkscorecom();
    void nextturn();
    void newleg();
    void bustturn();

    void closeRequested() override { Command14_Click(); }

    // One player: a side of the screen, the name and the legs won (and the other player's legs).
    struct Player;

    // The games needed to win, 0 while no match is on.
    long long gamestowin() const { return gamestowin_; }

protected:
    void wire() override;
    void Form_Activate() override;
    // The leg counted; the match won asks for another.
    void legWon(const Side& side) override;
    void turnOver() override { nextturn(); }

private:
    const Player& thrower() const;
    QString askName(const QString& prompt);

    Setup setup_;
    long long gamestowin_ = 0;
    int p1turn_ = 0;
    int p2turn_ = 1;
};

}  // namespace quillory::dartplay
