#pragma once
#include "column/partialframe.h"

namespace quillory {

// Subtraction of two three-digit numbers by partial differences: each column's
// top digit minus its bottom digit written out at its place value, negative or
// not, then the difference.
class sub33b : public PartialFrame {
public:
    static constexpr const char* formName = "sub33b";
    sub33b();
    ui::FormDesign design() const override;

    // Sets out `q` as the current question (newquestion draws it first).
    void ask(const TwoNumbers& q);
    const TwoNumbers& question() const { return q_; }

protected:
    void newquestion() override;

private:
    TwoNumbers q_;
};

}  // namespace quillory
