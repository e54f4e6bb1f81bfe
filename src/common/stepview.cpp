/*
 * Applies the step protocol's one key rule. It decides whether a key is typed, cleared or wrong,
 * or whether it is to be marked once the rounded number has been stored.
 */
#include "common/stepview.h"

#include "common/answerentry.h"
#include "common/numbers.h"

namespace quillory {

std::optional<KeyResult> unmarkedKey(const KeyRule& rule, BoxId box, BoxId toFill, const Entry& entry,
                                     const QString& text, bool enter) {
    if (!toFill || !(box == toFill)) return KeyResult::Typed;
    if (rule.onlyEnter && !enter) return KeyResult::Typed;
    if (!plainEntry(text, SignsTested::AboveZeroOnly)) return KeyResult::Cleared;
    const double typed = numval(text);
    const std::optional<std::int16_t> narrow = entry.narrow ? wholeof(typed) : std::nullopt;
    const std::optional<std::int32_t> wide = entry.wide ? wholeof32(typed) : std::nullopt;
    // A box with no entry always fits, and both widths must fit when both are kept; for example,
    // 40000 fits a 32-bit entry but not a 16-bit one.
    const bool fits = (!entry.narrow || narrow) && (!entry.wide || wide);
    // With TooLarge::Cleared an oversized number is emptied at any key, before Enter is even
    // considered.
    if (!fits && rule.tooLarge == KeyRule::TooLarge::Cleared) return KeyResult::Cleared;
    if (!enter) return KeyResult::Typed;
    if (!fits) return KeyResult::Wrong;
    if (entry.narrow) *entry.narrow = *narrow;
    if (entry.wide) *entry.wide = *wide;
    return std::nullopt;
}

}  // namespace quillory
