#pragma once
// The step protocol: what a written method worked one box at a time says to
// its screen, and the one key rule every such method applies.
//
// Every such method is a copyable machine in its family's logic library with
// the same five members:
//   ask(question)          sets a question out at its first step;
//   key(box, text, enter)  a key pressed in an answer box, judged on the box's
//                          text as it stood before the key: what it came to;
//   view()                 what the screen shows, a StepView or a view
//                          derived from it with the family's extras;
//   finished()             whether the question's last entry was right;
//   boxes()                every answer box the machine names (its EntryBox
//                          table's, where it stores entries), in its order.
// The screen calls down and is never called back.
//
// The contract of key(), the same for every machine: a key in a box that is
// not the one being filled, any key before a question is asked and any key
// after the question is finished come back Typed and change nothing; once
// finished the view shows no box to fill. A box held closed is not being
// filled: a held step has no box to fill. A key in the box being filled goes
// through unmarkedKey below, and only an Enter that passes it is marked.

#include <QString>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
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

// What the screen shows of the current step. A family's view derives from it.
struct StepView {
    BoxId active;              // the one box to fill; none when no step is asked
    std::vector<BoxId> shown;  // the other answer boxes on screen, closed
    QString prompt;            // the prompt line
    bool hold = false;         // the box to fill is shown and lit but stays closed (it waits for a click)

    bool operator==(const StepView&) const = default;
};

// What one key press comes to.
enum class KeyResult {
    Cleared,    // in the box to fill, a text that is not a plain number (or too large for its entry): emptied, unmarked
    Typed,      // any other key, and every key outside the box to fill: it goes into the box
    Right,      // a right entry; the next step is to be shown
    Wrong,      // emptied, two seconds added, the same step shown again
    NotMarked,  // Enter on an entry that is neither right nor wrong
    Finished,   // the last right entry of the question
};

// The entry a machine keeps for a box, 16 or 32 bits wide; neither for a box
// whose text is compared and not stored.
struct Entry {
    std::int16_t* narrow = nullptr;
    std::int32_t* wide = nullptr;
};

// Where the families' boxes differ in taking a key.
struct KeyRule {
    // A number too large for its box's entry: a wrong entry at the Enter
    // (it can never be right), or cleared at any key like a text that is not
    // a plain number, never marked.
    enum class TooLarge { Wrong, Cleared };
    TooLarge tooLarge = TooLarge::Wrong;
    // Only Enter is judged: any other key goes into the box, whatever it holds.
    bool onlyEnter = false;
};

// The one key rule, applied before any marking. A key in any box but
// `toFill` (none before a question and once it is finished) is typed. In the
// box to fill: a text that is not a plain number is cleared; any other key
// but Enter is typed; Enter stores the number, rounded to a whole one, in the
// box's entry, when it has one. None when the Enter is to be marked, on the
// entry stored or on the text itself.
std::optional<KeyResult> unmarkedKey(const KeyRule& rule, BoxId box, BoxId toFill, const Entry& entry,
                                     const QString& text, bool enter);

// An answer box and the member of a machine's entries its Enter stores; a
// box named alone keeps no entry (its text is compared).
template <class Entries>
struct EntryBox {
    constexpr EntryBox(const char* name_) : name(name_) {}
    constexpr EntryBox(const char* name_, std::int16_t Entries::*entry) : name(name_), narrow(entry) {}
    constexpr EntryBox(const char* name_, std::int32_t Entries::*entry) : name(name_), wide(entry) {}

    const char* name;
    std::int16_t Entries::*narrow = nullptr;
    std::int32_t Entries::*wide = nullptr;
};

// The entry of `box` among `entries`, found in the machine's table.
template <class Entries>
Entry entryOf(Entries& entries, std::span<const EntryBox<Entries>> table, BoxId box) {
    for (const EntryBox<Entries>& row : table)
        if (box == BoxId{row.name})
            return {row.narrow ? &(entries.*row.narrow) : nullptr, row.wide ? &(entries.*row.wide) : nullptr};
    return {};
}

// The boxes in a machine's table, in its order.
template <class Entries>
std::vector<BoxId> boxesOf(std::span<const EntryBox<Entries>> table) {
    std::vector<BoxId> boxes;
    for (const EntryBox<Entries>& row : table) boxes.push_back({row.name});
    return boxes;
}

}  // namespace quillory
