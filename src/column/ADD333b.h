#pragma once
#include "column/partialframe.h"

namespace quillory {

// Addition of three three-digit numbers by partial sums: the hundreds, tens
// and units columns each written out at their place value, then the total.
class ADD333b : public PartialFrame {
public:
    static constexpr const char* formName = "ADD333b";
    ADD333b();
    ui::FormDesign design() const override;

    // Sets out `q` as the current question (newquestion draws it first).
    void ask(const ThreeNumbers& q);
    const ThreeNumbers& question() const { return q_; }

protected:
    void newquestion() override;

private:
    ThreeNumbers q_;
};

}  // namespace quillory
