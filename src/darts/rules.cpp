/*
 * Pure checks for the 301 screens: each takes scores as numbers or typed text and returns a
 * verdict, keeping no state between calls.
 */
#include "darts/rules.h"

#include "common/numbers.h"

#include <QRegularExpression>

namespace quillory::dartplay {

Verdict judgeDart(int dartscore, int multiplier, double remaining) {
    // With 20 remaining, 19 leaves 1 and 25 overshoots, so both bust; 20 itself goes on to the
    // finish check.
    if (dartscore >= remaining - 1 && dartscore != remaining) return Verdict::Bust;
    if (dartscore == remaining && multiplier != 2 && dartscore != 50) return Verdict::NotOnADouble;
    return Verdict::Counts;
}

bool finishesLeg(double remaining, int dartscore, int multiplier) {
    return remaining == 0 && (multiplier == 2 || dartscore == 50);
}

bool rightRemaining(const QString& typed, double remaining, int dartscore) {
    return numval(typed) == remaining - dartscore;
}

bool acceptableName(const QString& name) { return !name.isEmpty() && name.size() <= 8; }

std::optional<long long> gamesToWin(const QString& answer) {
    static const QRegularExpression whole(QStringLiteral("^\\s*\\+?0*(\\d{1,15})(\\.0*)?\\s*$"));
    const QRegularExpressionMatch m = whole.match(answer);
    if (!m.hasMatch()) return std::nullopt;
    const long long games = m.captured(1).toLongLong();
    // "0" and "000" match the pattern but give 0, so they are refused.
    if (games < 1) return std::nullopt;
    return games;
}

}  // namespace quillory::dartplay
