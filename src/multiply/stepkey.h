#pragma once
// What the multiplication machines share about one key in an answer box: the
// table that names each box's entry (the key rule itself is common/stepentry.h),
// and where the question stands once a step is marked.

#include "common/stepentry.h"
#include "common/stepmark.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quillory {

// An answer box and the member of a machine's entries its Enter stores.
template <class Entries>
struct EntryBox {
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

// Where a question stands: its step, and whether its last entry has been marked right.
struct StepPlace {
    int step = 0;  // 0 before the first question of a visit: no box is asked
    bool finished = false;

    // What a step's mark comes to: a right entry moves on to its next step,
    // the last one finishes the question, a wrong one leaves the step as it is.
    KeyResult follow(StepMark mark);
};

}  // namespace quillory
