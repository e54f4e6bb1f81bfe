#pragma once
#include "column/columnaddition.h"
#include "frames/goframe.h"
#include "frames/stepdriver.h"

namespace quillory {

// Column addition of three three-digit numbers, worked from the units with
// every carry in its own small box. Every step comes from ColumnAddition.
class ADD333 : public GoFrame {
public:
    static constexpr const char* formName = "ADD333";
    ADD333();
    ui::FormDesign design() const override;

    // Sets out `q` as the current question (newquestion draws it first).
    void ask(const ThreeNumbers& q);
    const ThreeNumbers& question() const { return driver_.machine().question(); }
    const ColumnAddition& machine() const { return driver_.machine(); }
    // The answer boxes as the screen shows them: each one's idle and lit colour.
    const StepBoxes& stepBoxes() const { return driver_.boxes(); }

protected:
    void newquestion() override;

private:
    StepDriver<ColumnAddition> driver_;
};

}  // namespace quillory
