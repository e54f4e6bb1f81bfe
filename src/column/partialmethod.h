#pragma once
// Partial sums and partial differences, one box at a time: every box of the
// method stays on screen, and the pupil fills them in the order worked out
// for the question (partialsteps.h). Only Enter is judged (KeyRule::onlyEnter), and the typed value
// itself is compared with the box's expected value, never stored: 7.5 is
// simply wrong, and no number is too large to be marked. The column being
// worked is highlighted in the question's digits.
//
// This is the whole step machine of the two partial screens; a screen only
// shows what `view()` says and acts on what `key()` returns.

#include "column/partialsteps.h"
#include "common/stepview.h"

#include <QString>
#include <vector>

namespace quillory {

// What a partial screen shows: the box to fill with its prompt, and the
// column of the question being worked.
struct PartialView : StepView {
    int column = -1;  // 0 hundreds, 1 tens, 2 units; -1 while the answer is written or no box is asked

    bool operator==(const PartialView&) const = default;
};

class PartialMethod {
public:
    enum class Kind { Sums, Differences };

    explicit PartialMethod(Kind kind) : kind_(kind) {}

    // Sets a new question out: `order` is its boxes in the order they are
    // filled (partialSumBoxes or partialDifferenceBoxes), the first one to fill
    // and the hundreds being worked.
    void ask(std::vector<PartialBox> order);

    // A key pressed in `box` before it takes effect, judged on the box's text
    // as it stood before this key; `enter` is the Enter key.
    KeyResult key(BoxId box, const QString& text, bool enter);

    PartialView view() const;

    // Every box of the method's screen the pupil may fill, as the screen lays them out.
    std::vector<BoxId> boxes() const;

    bool finished() const { return !order_.empty() && at_ == order_.size(); }
    Kind kind() const { return kind_; }
    const std::vector<PartialBox>& order() const { return order_; }

private:
    Kind kind_;
    std::vector<PartialBox> order_;
    std::size_t at_ = 0;
    int column_ = -1;
};

// The box a PartialBox names on screen.
BoxId boxOf(const PartialBox& box);

}  // namespace quillory
