#pragma once
// What one Enter in a written method comes to: a wrong entry, the next step,
// or the question finished. The forms' step arithmetic returns it;
// StepPlace::follow (stepplace.h) acts on it.

namespace quillory {

struct StepMark {
    enum class Kind { Wrong, Next, Finished };
    Kind kind = Kind::Wrong;
    int next = 0;  // the step that follows a right entry, when kind is Next

    static StepMark wrong() { return {Kind::Wrong, 0}; }
    static StepMark to(int step) { return {Kind::Next, step}; }
    static StepMark finished() { return {Kind::Finished, 0}; }

    bool right() const { return kind != Kind::Wrong; }
    bool operator==(const StepMark&) const = default;
};

}  // namespace quillory
