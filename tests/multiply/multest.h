#pragma once
// What the multiplication screen tests share: a question set directly on a
// form, and what the screen walker checks on each form: the prompts of its
// boxes, and the operand digits highlighted while a row is worked.

#include "mulboxes.h"
#include "screenwalk.h"
#include "multiply/mulform.h"

#include <QStringList>

namespace quillory::test {

// Sets the question on a multiplication form, as its Start or Next would after drawing it.
inline void ask(ui::Form& f, const MulQuestion& q) {
    if (auto* s = dynamic_cast<ShortForm*>(&f)) s->ask(q);
    else dynamic_cast<LongForm&>(f).ask(q);
}

// The screen walker on a short or a long multiplication form.
inline void walkMulScreen(ui::Form& f, ScriptedPlatform& p, const ScreenWalk& w, const QStringList& moves) {
    if (auto* s = dynamic_cast<ShortForm*>(&f)) walkScreen(*s, p, w, moves);
    else walkScreen(dynamic_cast<LongForm&>(f), p, w, moves);
}

// Whether the form's question has had its last right entry.
inline bool questionFinished(ui::Form& f) {
    if (auto* s = dynamic_cast<ShortForm*>(&f)) return s->machine().finished();
    return dynamic_cast<LongForm&>(f).machine().finished();
}

// The operand digits magenta while the box's row is worked: the multiplicand
// and the multiplier's units for the first partial product, its tens for the
// second, none for the sum. Empty on the short forms, which highlight nothing.
inline QStringList magentaFor(const QString& form, const QString& box) {
    if (form.startsWith(u"times")) return {};
    const QStringList multiplicand = form == u"t32" ? QStringList{"text27", "text3", "Text5"} : QStringList{"text3", "Text5"};
    switch (phaseFor(box)) {
    case Phase::First: return multiplicand + QStringList{"text2"};
    case Phase::Second: return multiplicand + QStringList{"text26"};
    case Phase::Sum: break;
    }
    return {};
}

inline QStringList operandLabelsOf(const QString& form) {
    if (form == u"times") return {"text1", "text3", "Text5", "text2"};
    if (form == u"times2") return {"text3", "Text5", "text2"};
    if (form == u"t22") return {"text3", "Text5", "text26", "text2"};
    return {"text27", "text3", "Text5", "text26", "text2"};
}

}  // namespace quillory::test
