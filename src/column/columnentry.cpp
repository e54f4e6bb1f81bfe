/*
 * Judges one answer-box key: non-numbers clear, other keys or a null entry type, too-large numbers
 * are wrong, and a stored whole number returns empty.
 */
#include "column/columnentry.h"

#include "common/answerentry.h"
#include "common/numbers.h"

namespace quillory {

std::optional<KeyResult> storeEntry(const QString& text, bool enter, std::int16_t* entry) {
    if (!plainEntry(text, SignsTested::AboveZeroOnly)) return KeyResult::Cleared;
    if (!enter || !entry) return KeyResult::Typed;
    const std::optional<std::int16_t> value = wholeof(numval(text));
    if (!value) return KeyResult::Wrong;
    *entry = *value;
    return std::nullopt;
}

}  // namespace quillory
