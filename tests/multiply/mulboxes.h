#pragma once
// What the multiplication tests know of an answer box by its name alone: the
// prompt of the column it stands in and the row of long multiplication it
// belongs to. The same names serve all four forms.

#include "multiply/longview.h"

#include <QString>
#include <QStringList>

namespace quillory::test {

inline QString promptFor(const QString& box) {
    static const QStringList carries = {"Text15", "Text16", "Text24", "Text25", "Text30", "Text31", "Text23"};
    if (carries.contains(box)) return QStringLiteral("Enter the number to carry.");
    static const QStringList units = {"Text11", "text10", "text20"};
    static const QStringList tens = {"Text12", "text4", "text19"};
    static const QStringList hundreds = {"Text13", "text1", "text18"};
    static const QStringList thousands = {"Text14", "Text28", "Text21"};
    if (units.contains(box)) return QStringLiteral("Enter the units.");
    if (tens.contains(box)) return QStringLiteral("Enter the tens.");
    if (hundreds.contains(box)) return QStringLiteral("Enter the hundreds.");
    if (thousands.contains(box)) return QStringLiteral("Enter the thousands.");
    return QStringLiteral("Enter the ten thousands.");
}

// Which digits are multiplied while a box of long multiplication is filled:
// the first partial product's row, the second's, or the sum.
inline Phase phaseFor(const QString& box) {
    static const QStringList first = {"Text11", "Text15", "Text12", "Text30", "Text13", "Text28"};
    static const QStringList second = {"text10", "text4", "Text16", "text1", "Text31", "Text14", "Text29"};
    return first.contains(box) ? Phase::First : second.contains(box) ? Phase::Second : Phase::Sum;
}

}  // namespace quillory::test
