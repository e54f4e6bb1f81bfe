#pragma once
// The key rule of the written methods whose answer boxes each store a whole
// number on Enter (column addition and subtraction, short and long
// multiplication), and the table in which such a method names each box's entry.

#include "common/stepview.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quillory {

// The entry a machine keeps for a box, 16 or 32 bits wide; neither for a box it has not.
struct Entry {
    std::int16_t* narrow = nullptr;
    std::int32_t* wide = nullptr;
};

// The key rule, judged on the box's text as it stood before this key: a text
// that is not a plain number is cleared, any other key but Enter goes into the
// box, and Enter stores the number, rounded to a whole one, in the box's
// entry. A number too large for its entry can never be right, so its Enter is
// wrong; an Enter with no entry to store goes into the box. None when Enter
// stored the number and the step is to be marked.
std::optional<KeyResult> storeKey(const Entry& entry, const QString& text, bool enter);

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

}  // namespace quillory
