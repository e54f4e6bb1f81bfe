#pragma once
// Short multiplication worked one box at a time: a two- or three-digit
// number times one digit, from the units, each carry in a small box of its
// own. This is the whole step machine of `times` and `times2`; a screen only
// shows what `view()` says and acts on what `key()` returns.

#include "common/stepview.h"
#include "multiply/shortsteps.h"
#include "multiply/stepplace.h"

#include <QString>
#include <vector>

namespace quillory {

class ShortMultiplication {
public:
    // The digits of the number multiplied: `times2` takes two, `times` three.
    enum class Multiplicand { TwoDigits, ThreeDigits };

    explicit ShortMultiplication(Multiplicand multiplicand) : multiplicand_(multiplicand) {}

    // Sets a new question at step 1, every entry 0 and no carry asked yet.
    void ask(const MulQuestion& q);

    // A key pressed in `box` before it takes effect, judged on the box's text
    // as it stood before this key; `enter` is the Enter key.
    KeyResult key(BoxId box, const QString& text, bool enter);

    // The box to fill with the boxes of the steps before it; nothing once the question is finished.
    StepView view() const;

    // Every box the pupil fills.
    std::vector<BoxId> boxes() const;

    Multiplicand multiplicand() const { return multiplicand_; }
    int step() const { return place_.step; }
    bool finished() const { return place_.finished; }
    const MulQuestion& question() const { return q_; }
    const ShortEntries& entries() const { return e_; }

private:
    Multiplicand multiplicand_;
    MulQuestion q_;
    ShortEntries e_;
    StepPlace place_;
    bool carryAsked1_ = false;  // Text15 has been asked in this question
    bool carryAsked2_ = false;  // Text16 has been asked in this question
};

}  // namespace quillory
