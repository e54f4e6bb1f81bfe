#include "multiply/longview.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <span>

namespace quillory {

namespace {

// The prompt of each column a box belongs to; carry boxes share one prompt.
constexpr const char* units = "Enter the units.";
constexpr const char* tens = "Enter the tens.";
constexpr const char* hundreds = "Enter the hundreds.";
constexpr const char* thousands = "Enter the thousands.";
constexpr const char* tenThousands = "Enter the ten thousands.";
constexpr const char* carry = "Enter the number to carry.";

// How a passed box decides whether it stays shown.
enum class Passed { Always, WhileEntry, FirstTop, SecondTop };

// One step of a form: its step number (a t32step code on t32), its box, its prompt, and its rule
// once passed.
struct Row {
    int step;
    const char* box;
    const char* prompt;
    Passed passed;
};

// Rows in the order the steps follow each other.
LongView viewOf(std::span<const Row> rows, int step, Phase phase, const std::function<bool(const Row&)>& stillShown) {
    LongView view;
    view.phase = phase;
    for (const Row& row : rows) {
        if (row.step == step) {
            view.active = {row.box};
            view.prompt = QString::fromUtf8(row.prompt);
            return view;
        }
        // Every row before the current step counts as passed, including those of skipped steps, so
        // the rule decides whether its box is shown.
        if (stillShown(row)) view.shown.push_back({row.box});
    }
    // A step with no row, such as 11 or a finished question, gives no active box and no shown
    // boxes, only the phase.
    LongView none;
    none.phase = phase;
    return none;
}

// Box names are compared by their characters.
bool named(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The steps of markT22Step, with no step 11 there either.
constexpr Row t22Rows[] = {
    {1, "Text11", units, Passed::Always},       {2, "Text15", carry, Passed::WhileEntry},
    {3, "Text12", tens, Passed::Always},        {4, "Text13", hundreds, Passed::FirstTop},
    {5, "text10", units, Passed::Always},       {6, "text4", tens, Passed::Always},
    {7, "Text16", carry, Passed::WhileEntry},   {8, "text1", hundreds, Passed::Always},
    {9, "Text14", thousands, Passed::Always},   {10, "text20", units, Passed::Always},
    {12, "text19", tens, Passed::Always},       {13, "Text24", carry, Passed::WhileEntry},
    {14, "text18", hundreds, Passed::Always},   {15, "Text25", carry, Passed::WhileEntry},
    {16, "Text21", thousands, Passed::Always},
};

using namespace t32step;
// Keyed by t32step codes. Text28 is the first partial product's top digit, though its prompt is
// the thousands.
constexpr Row t32Rows[] = {
    {of(1), "Text11", units, Passed::Always},          {of(2), "Text15", carry, Passed::WhileEntry},
    {of(3), "Text12", tens, Passed::Always},           {halfAfter(3), "Text30", carry, Passed::WhileEntry},
    {of(4), "Text13", hundreds, Passed::Always},       {halfAfter(4), "Text28", thousands, Passed::FirstTop},
    {of(5), "text10", units, Passed::Always},          {of(6), "text4", tens, Passed::Always},
    {of(7), "Text16", carry, Passed::WhileEntry},      {of(8), "text1", hundreds, Passed::Always},
    {halfAfter(8), "Text31", carry, Passed::WhileEntry}, {of(9), "Text14", thousands, Passed::Always},
    {halfAfter(9), "Text29", tenThousands, Passed::SecondTop}, {of(10), "text20", units, Passed::Always},
    {of(12), "text19", tens, Passed::Always},          {of(13), "Text24", carry, Passed::WhileEntry},
    {of(14), "text18", hundreds, Passed::Always},      {of(15), "Text25", carry, Passed::WhileEntry},
    {of(16), "Text21", thousands, Passed::Always},     {halfAfter(16), "Text23", carry, Passed::WhileEntry},
    {of(17), "Text22", tenThousands, Passed::Always},
};

struct CarryEntry {
    const char* box;
    std::int64_t entry;
};
// A box not in the list has no entry, so it is not shown.
bool carryGiven(std::span<const CarryEntry> carries, const char* box) {
    for (const CarryEntry& c : carries)
        if (named(c.box, box)) return c.entry != 0;
    return false;
}

}  // namespace

LongView t22StepView(const MulQuestion& q, const T22Entries& e, int step) {
    // Steps 1 to 4 are the first partial product, 5 to 9 the second, and 10 on the sum.
    const Phase phase = step < 5 ? Phase::First : step <= 9 ? Phase::Second : Phase::Sum;
    const CarryEntry carries[] = {{"Text15", e.Text15}, {"Text16", e.Text16}, {"Text24", e.Text24}, {"Text25", e.Text25}};
    const int p1digits = digitsOf(q.partial1());
    return viewOf(t22Rows, step, phase, [&](const Row& row) {
        switch (row.passed) {
        // A carry box skipped when its column total was 9 or less holds 0, so it stays hidden once
        // passed.
        case Passed::WhileEntry: return carryGiven(carries, row.box);
        // On t22 the hundreds box of partial1 is shown only when partial1 has three digits.
        case Passed::FirstTop: return p1digits == 3;
        default: return true;
        }
    });
}

LongView t32StepView(const MulQuestion& q, const T32Entries& e, int halfSteps) {
    // The same boundaries in half steps. For example, halfAfter(4) is 9, below of(5) = 10, so it
    // is still First.
    const Phase phase = halfSteps < of(5) ? Phase::First : halfSteps < of(10) ? Phase::Second : Phase::Sum;
    const CarryEntry carries[] = {{"Text15", e.Text15}, {"Text30", e.Text30}, {"Text16", e.Text16}, {"Text31", e.Text31},
                                  {"Text24", e.Text24}, {"Text25", e.Text25}, {"Text23", e.Text23}};
    const int partial1digits = digitsOf(q.partial1());
    const int partial2digits = digitsOf(q.partial2());
    return viewOf(t32Rows, halfSteps, phase, [&](const Row& row) {
        switch (row.passed) {
        case Passed::WhileEntry: return carryGiven(carries, row.box);
        // On t32 each top-digit box is shown unless its partial product has the shorter length: 3
        // digits for partial1, 4 for partial2.
        case Passed::FirstTop: return partial1digits != 3;
        case Passed::SecondTop: return partial2digits != 4;
        default: return true;
        }
    });
}

}  // namespace quillory
