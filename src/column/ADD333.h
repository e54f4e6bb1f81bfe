#pragma once
#include "column/columnaddition.h"
#include "frames/goframe.h"

namespace quillory {

// Column addition of three three-digit numbers, worked from the units with
// every carry in its own small box. Every step comes from ColumnAddition.
class ADD333 : public GoFrame {
public:
    static constexpr const char* formName = "ADD333";
    ADD333();
    ui::FormDesign design() const override;

    // The one key handler of every answer box; it runs before the key takes effect.
    void answerKeyPress(BoxId box, int& keyAscii);

    // Sets out `q` as the current question (newquestion draws it first).
    void ask(const ThreeNumbers& q);
    const ThreeNumbers& question() const { return machine_.question(); }
    const ColumnAddition& addition() const { return machine_; }

protected:
    void wire() override;
    void newquestion() override;
    void showstep();
    void questiondone();

private:
    ColumnAddition machine_;
    StepBoxes boxes_;
};

}  // namespace quillory
