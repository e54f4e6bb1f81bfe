#pragma once
#include "boardgames/fourscreen.h"

namespace quillory {

// Four in a row for two pupils at one computer, with the sum, difference or
// product chosen on the two-player menu at one of its three levels. Player 1
// is red, player 2 green; the games each has won are counted while the
// screen stays open.
class twoplayerfourinarow : public FourScreen {
public:
    static constexpr const char* formName = "twoplayerfourinarow";
    twoplayerfourinarow() : FourScreen(formName) {}
    ui::FormDesign design() const override;

    void Command1_Click();  // Start
    void exit_Click();
    void player1_KeyPress(int& key);
    void player2_KeyPress(int& key);
    void Label1_Click(int index) override;
    void pass_Click() override;

    int whoseturn = 1;

    void closeRequested() override { exit_Click(); }

protected:
    void wire() override;

private:
    void player1turn();
    void player2turn();
    void playerturn(int player);
    void handover();
    void gamedrawn();
    // Yes to an end question: the board cleared and refilled. No leaves.
    bool anothergame(const QString& question);
    QString name(int player);
    four::Kind kind() const;
};

}  // namespace quillory
