#pragma once
// What the grid and lattice machines share: their three arrays of boxes, the
// phases of a question with their prompts, and the set-out of the question in
// the head boxes.

#include "common/stepview.h"
#include "grid/sumtables.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace quillory {

// The control arrays of the grid and lattice forms (the grid forms' single
// answer box is `answerbox` with no index).
namespace sumarrays {
inline constexpr const char* heads = "question";
inline constexpr const char* cells = "answers";  // the grid's cells, the lattice's halves
inline constexpr const char* answer = "answerbox";
}  // namespace sumarrays

// The phases of a question, each with one box to fill at a time.
enum class SumPhase { none, setOut, cells, answer, done };

// What the prompt line reads in a phase.
QString phasePrompt(SumPhase phase);

// The view of a phase: its box to fill (none outside a question) and its prompt.
StepView phaseView(SumPhase phase, BoxId toFill);

// The head boxes, filled in a fixed order. A head is right when one of the
// set-outs allowed (the first number along the top, or where either may go on
// top also the second) agrees with it and with every head already filled;
// so the heads accepted so far decide the rest.
class SetOut {
public:
    struct Head {
        int index;        // in the `question` array
        int firstOnTop;   // what it takes with the first number along the top
        int secondOnTop;  // ... with the second number along the top
    };

    SetOut() = default;
    SetOut(std::vector<Head> heads, OnTop onTop);

    // Marks the next head; a right value is kept.
    bool enter(double value);
    bool complete() const { return filled_ == heads_.size(); }
    int current() const { return heads_[filled_].index; }
    // The value accepted in head `index`.
    double value(int index) const { return values_[static_cast<std::size_t>(index)]; }

private:
    bool agrees(bool secondOnTop, double typed) const;

    std::vector<Head> heads_;
    OnTop onTop_ = OnTop::firstOnly;
    std::size_t filled_ = 0;
    std::array<double, 21> values_{};
};

}  // namespace quillory
