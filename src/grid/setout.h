#pragma once
// What the grid and lattice engines share: their boxes, what an Enter comes
// to, and the set-out of the question in the head boxes.

#include <array>
#include <cstddef>
#include <vector>

namespace quillory {

// A box of the grid and lattice forms: a member of one of their three control
// arrays (the grid forms' single answer box has no index).
struct SumBox {
    enum class Array { question, answers, answerbox };
    Array array = Array::question;
    int index = -1;
    bool operator==(const SumBox&) const = default;
};

// The phases of a question, each with one box to fill at a time.
enum class SumPhase { setOut, cells, answer, done };

// What one Enter in the box to fill comes to.
enum class SumMark { wrong, right, finished };

// A question worked box by box, one box to fill at a time: what the forms ask
// of the grid and the lattice engines alike.
class SumEngine {
public:
    virtual ~SumEngine() = default;
    virtual SumPhase phase() const = 0;
    // The box to fill.
    virtual SumBox current() const = 0;
    // Marks a value entered in the box to fill; a right one moves on.
    virtual SumMark enter(double value) = 0;
};

// The head boxes, filled in a fixed order. A head is right when one of the
// set-outs allowed (the first number along the top, or where either way is
// allowed also the second) agrees with it and with every head already filled;
// so the heads accepted so far decide the rest.
class SetOut {
public:
    struct Head {
        int index;            // in the `question` array
        int firstOnTop;       // what it takes with the first number along the top
        int secondOnTop;      // ... with the second number along the top
    };

    SetOut(std::vector<Head> heads, bool eitherWay);

    const std::vector<Head>& heads() const { return heads_; }
    // Marks the next head; a right value is kept.
    bool enter(double value);
    bool complete() const { return filled_ == heads_.size(); }
    int current() const { return heads_[filled_].index; }
    // The value accepted in head `index`.
    double value(int index) const { return values_[static_cast<std::size_t>(index)]; }

private:
    bool agrees(bool secondOnTop, double typed) const;

    std::vector<Head> heads_;
    bool eitherWay_;
    std::size_t filled_ = 0;
    std::array<double, 21> values_{};
};

}  // namespace quillory
