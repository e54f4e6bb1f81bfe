#pragma once
// Factor racing: every factor typed drives the pupil's car a step down the
// road, against the computer's car that speeds up level by level; the last
// level won is kept in the pupil record.

#include "levelgames/factorrace.h"
#include "ui/runtime.h"

namespace quillory {

class factor final : public ui::Form {
public:
    static constexpr const char* formName = "factor";
    factor() : Form(formName) {}
    ui::FormDesign design() const override;

    void start_Click();
    void exit_Click();
    void factorbox_KeyPress(int index, int& key);
    void compmover_Timer();

    void newrace();
    void clearboxes();
    void newquestion();
    // Shows `number` with a box for each of its factors and awaits the first.
    void ask(int number);
    void checkfactor();
    // One step of the computer's car. False when the race ended and the
    // pupil left the screen: the caller must stop at once.
    bool movecompcar();
    void wonlevel();
    void lostlevel();

    void closeRequested() override { exit_Click(); }

    int questionnum = 0;
    int factorcount = 0;
    int boxstep = 1;
    int yourstep = 1;
    int compstep = 1;
    int wrongcount = 0;

protected:
    void wire() override;
    void Form_Activate() override;

private:
    void drawroad();
    void place(const char* car, const Car& at);
    ui::Control& box(int i) { return c("factorbox", i); }
    Car you_ = youStart;
    Car comp_ = compStart;
};

}  // namespace quillory
