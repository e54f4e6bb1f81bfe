#pragma once
// Long multiplication by a two-digit number worked one box at a time: the
// first partial product, the second, and their sum, every carry in a box of
// its own. This is the whole step machine of `t22` and `t32`; a screen only
// shows what `view()` says and acts on what `key()` returns.

#include "common/stepview.h"
#include "multiply/longview.h"
#include "multiply/stepplace.h"

#include <QString>
#include <variant>
#include <vector>

namespace quillory {

class LongMultiplication {
public:
    // The digits of the number multiplied: `t22` takes two, `t32` three. The
    // three-digit form counts its steps in half steps (t32step) and keeps the
    // sum row in 32-bit entries.
    enum class Multiplicand { TwoDigits, ThreeDigits };

    explicit LongMultiplication(Multiplicand multiplicand);

    // Sets a new question at its first step, every entry 0.
    void ask(const MulQuestion& q);

    // A key pressed in `box` before it takes effect, judged on the box's text
    // as it stood before this key; `enter` is the Enter key.
    KeyResult key(BoxId box, const QString& text, bool enter);

    // The box to fill, the passed boxes and the digits multiplied; no box once the question is finished.
    LongView view() const;

    // Every box the pupil fills, in the order of their steps.
    std::vector<BoxId> boxes() const;

    Multiplicand multiplicand() const { return multiplicand_; }
    // The current step: a t32step code on the three-digit form.
    int step() const { return place_.step; }
    bool finished() const { return place_.finished; }
    const MulQuestion& question() const { return q_; }
    const std::variant<T22Entries, T32Entries>& entries() const { return e_; }

private:
    Multiplicand multiplicand_;
    MulQuestion q_;
    std::variant<T22Entries, T32Entries> e_;
    StepPlace place_;
};

}  // namespace quillory
