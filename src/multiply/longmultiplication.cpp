/*
 * Holds one long-multiplication question and the pupil's entries in a variant of the two entry
 * structs. Plain overloads choose the two-digit or three-digit table, marker, view and first step,
 * so each std::visit lambda is written once for both forms. ask clears the entries and sets the
 * first step. key lets unmarkedKey settle keys that complete no entry; otherwise it marks the
 * current step and moves place_ by that mark. view gives nothing to fill once the question is
 * finished.
 */
#include "multiply/longmultiplication.h"

namespace quillory {

namespace {

using T22Box = EntryBox<T22Entries>;
using E22 = T22Entries;
// Boxes in the order of their steps; boxes() returns their ids in this order.
constexpr T22Box t22Boxes[] = {
    {"Text11", &E22::Text11}, {"Text15", &E22::Text15}, {"Text12", &E22::Text12}, {"Text13", &E22::Text13},
    {"text10", &E22::text10}, {"text4", &E22::text4},   {"Text16", &E22::Text16}, {"text1", &E22::text1},
    {"Text14", &E22::Text14}, {"text20", &E22::text20}, {"text19", &E22::text19}, {"Text24", &E22::Text24},
    {"text18", &E22::text18}, {"Text25", &E22::Text25}, {"Text21", &E22::Text21},
};

using T32Box = EntryBox<T32Entries>;
using E32 = T32Entries;
// Twenty-one boxes, with the half-step carries and top digits placed between the whole steps they
// follow.
constexpr T32Box t32Boxes[] = {
    {"Text11", &E32::Text11}, {"Text15", &E32::Text15}, {"Text12", &E32::Text12}, {"Text30", &E32::Text30},
    {"Text13", &E32::Text13}, {"Text28", &E32::Text28}, {"text10", &E32::text10}, {"text4", &E32::text4},
    {"Text16", &E32::Text16}, {"text1", &E32::text1},   {"Text31", &E32::Text31}, {"Text14", &E32::Text14},
    {"Text29", &E32::Text29}, {"text20", &E32::text20}, {"text19", &E32::text19}, {"Text24", &E32::Text24},
    {"text18", &E32::text18}, {"Text25", &E32::Text25}, {"Text21", &E32::Text21}, {"Text23", &E32::Text23},
    {"Text22", &E32::Text22},
};

// Each form's entries with their table, step arithmetic, step display and first step.
Entry entryIn(T22Entries& e, BoxId box) { return entryOf<T22Entries>(e, t22Boxes, box); }
Entry entryIn(T32Entries& e, BoxId box) { return entryOf<T32Entries>(e, t32Boxes, box); }
StepMark mark(const MulQuestion& q, T22Entries& e, int step) { return markT22Step(q, e, step); }
StepMark mark(const MulQuestion& q, T32Entries& e, int halfSteps) { return markT32Step(q, e, halfSteps); }
LongView viewOf(const MulQuestion& q, const T22Entries& e, int step) { return t22StepView(q, e, step); }
LongView viewOf(const MulQuestion& q, const T32Entries& e, int halfSteps) { return t32StepView(q, e, halfSteps); }
int firstStep(const T22Entries&) { return 1; }
// The three-digit form starts at the t32step code of step 1, which is 2.
int firstStep(const T32Entries&) { return t32step::of(1); }

}  // namespace

LongMultiplication::LongMultiplication(Multiplicand multiplicand) : multiplicand_(multiplicand) {
    // A default-constructed variant already holds T22Entries, so only the three-digit form needs
    // assigning.
    if (multiplicand == Multiplicand::ThreeDigits) e_ = T32Entries{};
}

void LongMultiplication::ask(const MulQuestion& q) {
    q_ = q;
    std::visit([this](auto& e) {
        e = {};
        // place_ is rebuilt with only the step given, so finished and any other field go back to
        // their defaults.
        place_ = {.step = firstStep(e)};
    }, e_);
}

std::vector<BoxId> LongMultiplication::boxes() const {
    return multiplicand_ == Multiplicand::ThreeDigits ? boxesOf<T32Entries>(t32Boxes) : boxesOf<T22Entries>(t22Boxes);
}

KeyResult LongMultiplication::key(BoxId box, const QString& text, bool enter) {
    // The box to fill is read before the visit, from the view of the step being answered.
    const BoxId toFill = view().active;
    return std::visit([&](auto& e) {
        // When unmarkedKey returns a result, the key ends there. Otherwise the entry is marked and
        // place_ follows the mark to the next step or to the end.
        if (const auto unmarked = unmarkedKey({}, box, toFill, entryIn(e, box), text, enter)) return *unmarked;
        return place_.follow(mark(q_, e, place_.step));
    }, e_);
}

LongView LongMultiplication::view() const {
    // A finished question gives an empty view: no active box and no passed boxes.
    if (place_.finished) return {};
    return std::visit([this](const auto& e) { return viewOf(q_, e, place_.step); }, e_);
}

}  // namespace quillory
