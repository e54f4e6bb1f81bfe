/*
 * Walks a question's PartialBox order one box at a time: key judges only an Enter in the box that
 * view names as active, compares its number with that box's expected value, and moves at_ and the
 * highlighted column on. view derives the active box, the column and the prompt from at_ and
 * column_, so it and key stay in step.
 */
#include "column/partialmethod.h"

#include "common/numbers.h"

#include <array>

namespace quillory {

namespace {
using Row = PartialBox::Row;
}  // namespace

BoxId boxOf(const PartialBox& box) { return {box.row == Row::answers ? "answers" : "answerbox", box.index}; }

// kind_ stays as constructed; the hundreds column is worked first.
void PartialMethod::ask(std::vector<PartialBox> order) {
    order_ = std::move(order);
    at_ = 0;
    column_ = 0;
}

std::vector<BoxId> PartialMethod::boxes() const {
    // The screen of partial differences has no place left of a row's own column.
    static const std::vector<BoxId> sums = {
        {"answers", 0}, {"answers", 1}, {"answers", 2}, {"answers", 3}, {"answers", 4}, {"answers", 5},
        {"answers", 6}, {"answers", 7}, {"answers", 8},
        {"answerbox", 0}, {"answerbox", 1}, {"answerbox", 2}, {"answerbox", 3}};
    static const std::vector<BoxId> differences = {
        {"answers", 1}, {"answers", 2}, {"answers", 3}, {"answers", 5}, {"answers", 6}, {"answers", 8},
        {"answerbox", 0}, {"answerbox", 1}, {"answerbox", 2}};
    return kind_ == Kind::Sums ? sums : differences;
}

KeyResult PartialMethod::key(BoxId box, const QString& text, bool enter) {
    static constexpr KeyRule onlyEnter{.onlyEnter = true};
    if (const auto unmarked = unmarkedKey(onlyEnter, box, view().active, {}, text, enter)) return *unmarked;
    const PartialBox& b = order_[at_];
    // A wrong entry leaves at_ where it is, so the same box stays active.
    if (numval(text) != b.expected) return KeyResult::Wrong;
    switch (b.then) {
    case PartialBox::Then::Same: break;
    case PartialBox::Then::TensColumn: column_ = 1; break;
    case PartialBox::Then::UnitsColumn: column_ = 2; break;
    case PartialBox::Then::Answer: column_ = -1; break;
    }
    ++at_;
    return at_ == order_.size() ? KeyResult::Finished : KeyResult::Right;
}

PartialView PartialMethod::view() const {
    static constexpr std::array<const char*, 3> add = {"Add the hundreds.", "Add the tens.", "Add the units."};
    static constexpr std::array<const char*, 3> subtract = {"Subtract the hundreds.", "Subtract the tens.",
                                                            "Subtract the units."};
    PartialView view;
    // Past the last box, or before any order is set, the view has no box and column -1.
    if (at_ >= order_.size()) return view;
    view.active = boxOf(order_[at_]);
    view.column = column_;
    // Column -1 is set by the units result (Then::Answer), and from then on every prompt asks for
    // the answer.
    view.prompt = column_ < 0 ? QStringLiteral("Calculate the answer to the question.")
                                   : QString::fromUtf8((kind_ == Kind::Sums ? add : subtract)[std::size_t(column_)]);
    return view;
}

}  // namespace quillory
