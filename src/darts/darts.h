#pragma once
#include "darts/aim.h"
#include "darts/dartscreen.h"

namespace quillory {

// The knock-out tournament against the computer: seven rounds of one 301 leg,
// the pupil throwing on the right and typing each new remaining score, the
// computer on the left aiming by its checkout table with an error that
// shrinks from round to round. The round reached is kept in `bestdarts`.
class darts : public dartplay::DartScreen {
public:
    static constexpr const char* formName = "darts";
    darts() : DartScreen(formName) {}
    ui::FormDesign design() const override;

    void Command1_Click();   // START
    void Command14_Click();  // EXIT
    void Form_DragDrop(ui::Control& source, double x, double y) override;
    void newtarget_KeyPress(int& keyAscii);

    void pupilturn();
    void checkscore();
    void nextround();
    void showround();
    void computerturn();
    void scorecomdart();

    void closeRequested() override { Command14_Click(); }

    int roundno() const { return roundno_; }
    double comspread() const { return comspread_; }

protected:
    void wire() override;
    void Form_Activate() override;
    // The next round, or the champion asked for another game.
    void legWon(const dartplay::Side& side) override;
    void turnOver() override { computerturn(); }

private:
    // The computer's wait before and between its darts, so each can be seen landing.
    void pause();

    int roundno_ = 1;
    double comspread_ = 500;
    dartplay::Aim aim_;
};

}  // namespace quillory
