#pragma once
#include "multiply/longform.h"
#include "frames/platformdraws.h"

namespace quillory {

// Long multiplication of a two-digit number by a two-digit number: both
// partial products and their sum, every carry in a box of its own.
class t22 : public LongForm {
public:
    static constexpr const char* formName = "t22";
    t22();
    ui::FormDesign design() const override;

protected:
    void newquestion() override { ask(drawT22(platformDraws())); }
    LongStepView view() const override { return t22StepView(q_, entries_, step); }
    StepMark markstep() override { return markT22Step(q_, entries_, step); }

private:
    T22Entries entries_;
};

}  // namespace quillory
