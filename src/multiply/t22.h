#pragma once
#include "common/stepframe.h"
#include "multiply/longview.h"

namespace quillory {

// Long multiplication of a two-digit number by a two-digit number: both
// partial products and their sum, every carry in a box of its own.
class t22 : public StepFrame {
public:
    static constexpr const char* formName = "t22";
    t22();
    ui::FormDesign design() const override;

    // Sets out a question already drawn, at step 1.
    void ask(const MulQuestion& q);
    const MulQuestion& question() const { return q_; }

protected:
    void newquestion() override { ask(drawT22(platformDraws())); }
    void showstep() override;
    StepMark markstep() override { return markT22Step(q_, entries_, step); }

private:
    MulQuestion q_;
    T22Entries entries_;
};

}  // namespace quillory
