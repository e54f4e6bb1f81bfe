/*
 * Checks a name typed in the save dialog and gives the name to save under, or nothing when the
 * name is refused.
 */
#include "record/savename.h"

#include <QList>

namespace quillory {

namespace {

bool refusedCharacter(char32_t c) {
    if (QChar::category(c) == QChar::Other_Control) return true;
    return c < 0x80 && QStringView(u"/\\:*?\"<>|").contains(QChar(char16_t(c)));
}

}  // namespace

std::optional<QString> saveName(const QString& typed) {
    const QList<uint> characters = typed.toUcs4();
    const qsizetype length = characters.size();
    QString name = typed;
    if (typed.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive)) {
        const qsizetype before = length - 4;
        const qsizetype firstDot = characters.indexOf(uint('.'));
        // Counted in code points. For "ABCDEFGH.dat", 8 characters come before the extension and
        // the first dot is at index 8, so it passes. For "A.B.dat", the first dot is at 1, below
        // 5, so it is refused.
        if (before > 8 || firstDot < before) return std::nullopt;
    } else {
        if (length > 8 || characters.contains(uint('.'))) return std::nullopt;
        name += QStringLiteral(".DAT");
    }
    if (name.contains(u' ')) return std::nullopt;
    for (const uint c : characters)
        if (refusedCharacter(c)) return std::nullopt;
    return name;
}

}  // namespace quillory
