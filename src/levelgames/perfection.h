#pragma once
// Perfection: the 25 cells of a shuffled five-by-five multiplication square
// asked one at a time against a clock per cell; 84 per cent passes the level,
// which is kept in the pupil record.

#include "levelgames/perfectiongrid.h"
#include "ui/runtime.h"

namespace quillory {

class perfection final : public ui::Form {
public:
    static constexpr const char* formName = "perfection";
    perfection() : Form(formName) {}
    ui::FormDesign design() const override;

    void Command1_Click();   // START
    void Command13_Click();  // EXIT
    void answers_KeyPress(int index, int& key);
    void Timer1_Timer();

    // Draws a fresh square for the level and lays it out.
    void newgrid();
    // Lays out a square and asks its first cell.
    void ask(const PerfectionGrid& grid);
    void nextcell();
    void checkanswer();
    void endround();

    void closeRequested() override { Command13_Click(); }

    const PerfectionGrid& grid() const { return grid_; }
    int askpos = 0;
    int curcell = 0;
    int currow = 1;
    int curcol = 10;

protected:
    void wire() override;
    void Form_Activate() override;

private:
    // Asks the cell at askpos; `timed` also sets its time and starts the clock.
    void askcell(bool timed);
    void headsColour(ui::Colour colour);
    double level();
    PerfectionGrid grid_{};
};

}  // namespace quillory
