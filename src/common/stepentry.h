#pragma once
// The key rule of the written methods whose answer boxes each store a whole
// number on Enter (column addition and subtraction, short and long
// multiplication).

#include "common/stepview.h"

#include <QString>
#include <cstdint>
#include <optional>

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

}  // namespace quillory
