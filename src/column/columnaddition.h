#pragma once
// Column addition of three three-digit numbers, one box at a time, worked
// from the units with every carry in a small box of its own: units (Text11),
// the carry into the tens (Text15), tens (Text12), the carry into the
// hundreds (Text16), hundreds (Text13), thousands (Text14). A carry step
// comes only when its column, with the carry coming in, adds up to 10 or
// more; so does the thousands step.
//
// This is the whole step machine of the column-addition screen; the screen
// only shows what `view()` says and acts on what `key()` returns.

#include "column/questions.h"
#include "common/stepview.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace quillory {

// What the pupil's Enter stored in each box.
struct AdditionEntries {
    std::int16_t typedunits = 0;      // Text11
    std::int16_t typedtens = 0;       // Text12
    std::int16_t typedhundreds = 0;   // Text13
    std::int16_t typedthousands = 0;  // Text14
    std::int16_t carry1 = 0;          // Text15, the carry into the tens
    std::int16_t carry2 = 0;          // Text16, the carry into the hundreds

    bool operator==(const AdditionEntries&) const = default;
};

class ColumnAddition {
public:
    // Sets a new question at step 1, every entry 0 and no carry asked yet.
    void ask(const ThreeNumbers& q);

    // A key pressed in `box` before it takes effect, judged on the box's text
    // as it stood before this key; `enter` is the Enter key. A number too
    // large for its 16-bit entry can never be right: it is a wrong entry.
    KeyResult key(BoxId box, const QString& text, bool enter);

    // The box to fill with the boxes of the steps before it (a carry box only
    // once it has been asked in this question); nothing once the question is finished.
    StepView view() const;

    // Every box the pupil fills.
    std::vector<BoxId> boxes() const;

    // 1 units, 2 carry into the tens, 3 tens, 4 carry into the hundreds,
    // 5 hundreds, 6 thousands; 0 before the first question.
    int step() const { return step_; }
    bool finished() const { return finished_; }
    const ThreeNumbers& question() const { return q_; }
    const AdditionEntries& entries() const { return e_; }

private:
    // Marks the entry of the current step. A right entry that skips a carry
    // step sets that carry to 0. The checks are worked in int, so no entry overflows them.
    KeyResult checkstep();
    KeyResult moveTo(int step);

    ThreeNumbers q_;
    AdditionEntries e_;
    int step_ = 0;
    bool finished_ = false;
    bool carryasked1_ = false;  // step 2 has been asked in this question
    bool carryasked2_ = false;  // step 4 has been asked in this question
};

}  // namespace quillory
