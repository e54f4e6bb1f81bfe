#pragma once
#include "common/stepframe.h"
#include "multiply/longview.h"

namespace quillory {

// Long multiplication of a three-digit number by a two-digit number: both
// partial products and their sum, every carry in a box of its own. `step`
// counts half steps (t32step), so that the steps between two whole ones are
// exact.
class t32 : public StepFrame {
public:
    static constexpr const char* formName = "t32";
    t32();
    ui::FormDesign design() const override;

    // Sets out a question already drawn, at step 1.
    void ask(const MulQuestion& q);
    const MulQuestion& question() const { return q_; }

protected:
    void newquestion() override { ask(drawT32(platformDraws())); }
    void showstep() override;
    StepMark markstep() override { return markT32Step(q_, entries_, step); }

private:
    MulQuestion q_;
    T32Entries entries_;
};

}  // namespace quillory
