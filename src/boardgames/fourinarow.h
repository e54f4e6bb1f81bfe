#pragma once
#include "boardgames/fourmove.h"
#include "boardgames/fourscreen.h"

namespace quillory {

// Four in a row against the computer, each counter earned by an addition:
// the pupil (red) picks a left and a right number and clicks a free cell
// showing their sum; a wrong sum, PASS or 60 seconds give the turn to the
// computer (green), which thinks for four ticks and then moves. A win offers
// the next level, with larger numbers.
class fourinarow : public FourScreen {
public:
    static constexpr const char* formName = "fourinarow";
    fourinarow() : FourScreen(formName) {}
    ui::FormDesign design() const override;

    void Command1_Click();  // Start
    void exit_Click();
    void Label1_Click(int index) override;
    void pass_Click() override;
    void Timer1_Timer();  // the computer's thinking
    void Timer2_Timer();  // the pupil's turn clock

    // The last move the computer chose, and why.
    const four::Move& lastMove() const { return lastMove_; }

    void closeRequested() override { exit_Click(); }

protected:
    void wire() override;

private:
    void playerturn();
    void computermove();
    void computerwon();
    void gamedrawn();
    // The turn goes to the computer: its thinking starts, the pupil's clock and picks stop.
    void handover();
    // Yes to an end question starts another game (at the next level after a
    // win of the pupil); No leaves.
    void endquestion(const QString& question, bool nextLevel);
    int level();

    int thinkticks = 0;
    four::Move lastMove_;
};

}  // namespace quillory
