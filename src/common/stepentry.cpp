/*
 * Applies the store-on-Enter key rule, writing the rounded number into whichever entry width the
 * machine keeps for the box.
 */
#include "common/stepentry.h"

#include "common/answerentry.h"
#include "common/numbers.h"

namespace quillory {

std::optional<KeyResult> storeKey(const Entry& entry, const QString& text, bool enter) {
    if (!plainEntry(text, SignsTested::AboveZeroOnly)) return KeyResult::Cleared;
    if (!enter) return KeyResult::Typed;
    const double typed = numval(text);
    // The 16-bit entry is tested first, so an Entry holding both pointers stores only into narrow.
    if (entry.narrow) {
        const std::optional<std::int16_t> value = wholeof(typed);
        if (!value) return KeyResult::Wrong;
        *entry.narrow = *value;
    } else if (entry.wide) {
        const std::optional<std::int32_t> value = wholeof32(typed);
        if (!value) return KeyResult::Wrong;
        *entry.wide = *value;
    } else {
        return KeyResult::Typed;  // a box the machine keeps no entry for takes its keys unmarked
    }
    return std::nullopt;
}

}  // namespace quillory
