#pragma once
// The key rule of the column methods, whose answer boxes each store a 16-bit
// entry on Enter.

#include "common/stepview.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace quillory {

// A key in an answer box, judged on the box's text as it stood before the
// key: a text that is not a plain number is cleared; any key but Enter, or an
// Enter with no entry to store (`entry` null), goes into the box; a number too
// large for the 16-bit entry can never be right, so it is wrong. Otherwise the
// number is stored, rounded to a whole one, and the result is empty: the step
// is to be marked.
std::optional<KeyResult> storeEntry(const QString& text, bool enter, std::int16_t* entry);

}  // namespace quillory
