#pragma once
// The two-player Sum Search: two named players take 30-second turns on one
// board, one attempt a turn, until one of them has found 4 sums.

#include "levelgames/gameclock.h"
#include "levelgames/searchframe.h"

namespace quillory {

class search2 final : public SearchFrame {
public:
    static constexpr const char* formName = "search2";
    search2();
    ui::FormDesign design() const override;

    void Command1_Click() override;
    void exit_Click() override;
    void Timer1_Timer() override;

    void newgame();
    void switchturn();
    void win();

    int mover = 1;
    int sumstowin = 4;
    int gameswon1 = 0, gameswon2 = 0;
    QString player1name, player2name;
    const TurnClock& turnclock() const { return clock_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void checksum() override;

private:
    // The sum label of a player and the label with a player's name and games won.
    const char* sumlabel(int player) const { return player == 1 ? "pl1score" : "pl2score"; }
    void shownames();
    void colourturn();
    // The screen's background behind the board, as the operation names it.
    void paintback(ui::Colour colour);
    TurnClock clock_;
};

}  // namespace quillory
