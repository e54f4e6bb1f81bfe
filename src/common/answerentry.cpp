/*
 * Decides whether an answer text stands: a tested non-zero value must match its plaintext form,
 * and zero must be exactly "0".
 */
#include "common/answerentry.h"

#include "common/numbers.h"

namespace quillory {

bool plainEntry(const QString& text, SignsTested signs) {
    const double v = numval(text);
    const bool tested = signs == SignsTested::All ? v != 0 : v > 0;
    if (tested && text != plaintext(v)) return false;
    if (v == 0 && text != QStringLiteral("0")) return false;
    return true;
}

}  // namespace quillory
