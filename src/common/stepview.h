#pragma once
// What a written method worked one box at a time says to its screen. Every
// such method is a copyable machine in its family's logic library with one
// call for a key pressed in an answer box (what the key came to) and one view
// of what the screen shows; the screen calls down and is never called back.

#include <QString>
#include <cstring>
#include <vector>

namespace quillory {

// An answer box: a control by name, or a member of a control array by name and index.
struct BoxId {
    constexpr BoxId(const char* name_ = nullptr, int index_ = -1) : name(name_), index(index_) {}

    const char* name;
    int index;

    explicit operator bool() const { return name != nullptr; }
    friend bool operator==(const BoxId& a, const BoxId& b) {
        return a.index == b.index && (a.name == b.name || (a.name && b.name && std::strcmp(a.name, b.name) == 0));
    }
};

// What the screen shows of the current step.
struct StepView {
    BoxId active;              // the one box to fill; none when no step is asked
    std::vector<BoxId> shown;  // the other answer boxes on screen, closed
    QString prompt;            // the prompt line
    bool hold = false;         // the box to fill is shown and lit but stays closed (it waits for a click)
};

// What one key press in the box being filled comes to.
enum class KeyResult {
    Cleared,    // the text was not a plain number (or too large for its entry): emptied, unmarked
    Typed,      // any other key: it goes into the box
    Right,      // a right entry; the next step is to be shown
    Wrong,      // emptied, two seconds added, the same step shown again
    NotMarked,  // Enter on an entry that is neither right nor wrong
    Finished,   // the last right entry of the question
};

}  // namespace quillory
