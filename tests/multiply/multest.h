#pragma once
// What the multiplication screen tests share: a question set directly on a
// form, and what the step walker checks on each form: its boxes, their
// prompts, and the operand digits highlighted while a row is worked.

#include "stepwalk.h"
#include "multiply/shortform.h"
#include "multiply/longform.h"

#include <QStringList>

namespace quillory::test {

// Sets the question on a multiplication form, as its Start or Next would after drawing it.
inline void ask(ui::Form& f, const MulQuestion& q) {
    if (auto* s = dynamic_cast<ShortForm*>(&f)) s->ask(q);
    else dynamic_cast<LongForm&>(f).ask(q);
}

// The answer boxes of a form in the order of their steps.
inline QStringList answerBoxesOf(const QString& form) {
    if (form == u"times") return {"Text11", "Text15", "Text12", "Text16", "Text13", "Text14"};
    if (form == u"times2") return {"Text11", "Text15", "Text12", "Text13"};
    if (form == u"t22")
        return {"Text11", "Text15", "Text12", "Text13", "text10", "text4", "Text16", "text1",
                "Text14", "text20", "text19", "Text24", "text18", "Text25", "Text21"};
    return {"Text11", "Text15", "Text12", "Text30", "Text13", "Text28", "text10", "text4", "Text16", "text1", "Text31",
            "Text14", "Text29", "text20", "text19", "Text24", "text18", "Text25", "Text21", "Text23", "Text22"};
}

// The prompt of a box, by the column it stands in on its form.
inline QString promptFor(const QString& form, const QString& box) {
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

// The operand digits magenta while the box's row is worked: the multiplicand
// and the multiplier's units for the first partial product, its tens for the
// second, none for the sum. Empty on the short forms, which highlight nothing.
inline QStringList magentaFor(const QString& form, const QString& box) {
    if (form.startsWith(u"times")) return {};
    const QStringList multiplicand = form == u"t32" ? QStringList{"text27", "text3", "Text5"} : QStringList{"text3", "Text5"};
    static const QStringList first = {"Text11", "Text15", "Text12", "Text30", "Text13", "Text28"};
    static const QStringList second = {"text10", "text4", "Text16", "text1", "Text31", "Text14", "Text29"};
    if (first.contains(box)) return multiplicand + QStringList{"text2"};
    if (second.contains(box)) return multiplicand + QStringList{"text26"};
    return {};
}

inline QStringList operandLabelsOf(const QString& form) {
    if (form == u"times") return {"text1", "text3", "Text5", "text2"};
    if (form == u"times2") return {"text3", "Text5", "text2"};
    if (form == u"t22") return {"text3", "Text5", "text26", "text2"};
    return {"text27", "text3", "Text5", "text26", "text2"};
}

}  // namespace quillory::test
