#pragma once
#include "multiply/longform.h"
#include "frames/platformdraws.h"

namespace quillory {

// Long multiplication of a three-digit number by a two-digit number: both
// partial products and their sum, every carry in a box of its own. `step`
// counts half steps (t32step), so that the steps between two whole ones are
// exact.
class t32 : public LongForm {
public:
    static constexpr const char* formName = "t32";
    t32();
    ui::FormDesign design() const override;

protected:
    void newquestion() override { ask(drawT32(platformDraws())); }
    LongStepView view() const override { return t32StepView(q_, entries_, step); }
    StepMark markstep() override { return markT32Step(q_, entries_, step); }

private:
    T32Entries entries_;
};

}  // namespace quillory
