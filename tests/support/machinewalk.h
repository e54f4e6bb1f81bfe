#pragma once
// One walker for every step machine (common/stepview.h), with no window: a
// question worked as a list of moves, each checked as the machine answers it.
//
//   move   := key | "shows" [box...] | "held" box [box...] | "prompt" text | own
//   key    := box "=" text [result]    Enter with `text` in the box
//           | box "~" text [result]    any other key with `text` in the box
//   result := right | wrong | finished | cleared | typed | not marked
//   box    := a control name ("Text11"), or an array name and index ("answers5")
//
//   box=text        right unless a result is named. Every key but a typed one
//                   must be made in the box to fill.
//                   Before it, a copy of the machine takes any other key with
//                   the same text: typed, or cleared where the Enter is
//                   cleared (only Enter is judged with `onlyEnter`: typed).
//   box~text        typed unless a result is named.
//   shows ...       the box to fill, open, then exactly the other boxes shown
//                   (in any order); "shows" alone: no box to fill.
//   held ...        the same with the box to fill held closed.
//   prompt text     the prompt line.
//   own             any other move goes to MachineWalk::own, which says whether it knew it.
// After every key finished() is true exactly when this key finished the
// question or it was finished before, and a finished question shows no box to
// fill. A typed key changes nothing: the view, and the entries where the
// machine lends them (entries()), are as they were before it.

#include "common/stepview.h"
#include "keyresult.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <cstring>
#include <functional>

namespace quillory::test {

// A box as the moves name it: "Text11", or "answers5" for member 5 of the array answers.
inline QString named(BoxId box) {
    if (!box) return QStringLiteral("none");
    return box.index < 0 ? QString::fromUtf8(box.name) : QString::fromUtf8(box.name) + QString::number(box.index);
}

// What a walk knows of a family besides the moves.
struct MachineWalk {
    QStringList arrays = {};  // the control arrays among the boxes: "answers5" is member 5 of answers
    bool onlyEnter = false;   // keys other than Enter are never judged
    std::function<void()> beforeKey = {};                 // the family's own checks before every key
    std::function<bool(const QString& move)> own = {};  // the family's own moves
};

namespace walkdetail {

// The box a move names; its name is kept alive in `storage`.
inline BoxId boxNamed(const MachineWalk& w, const QString& name, QByteArray& storage) {
    qsizetype digits = name.size();
    while (digits > 0 && name[digits - 1].isDigit()) --digits;
    const QString letters = name.left(digits);
    if (digits < name.size() && w.arrays.contains(letters)) {
        storage = letters.toUtf8();
        return {storage.constData(), name.mid(digits).toInt()};
    }
    storage = name.toUtf8();
    return {storage.constData()};
}

// Whether a typed key left the machine as it was: its view, and its entries where it lends them.
template <class Machine>
bool unchanged(const Machine& before, const Machine& after) {
    if constexpr (requires { before.entries(); })
        if (!(before.entries() == after.entries())) return false;
    return before.view() == after.view();
}

}  // namespace walkdetail

template <class Machine>
void walkMachine(Machine& m, const MachineWalk& w, const QStringList& moves) {
    static const QRegularExpression keyMove(QStringLiteral("^([A-Za-z]+[0-9]*)([=~])(.*)$"));
    static const char* const results[] = {"right", "wrong", "finished", "cleared", "typed", "not marked"};
    for (const QString& move : moves) {
        const auto view = m.view();
        const StepView& v = view;
        const QStringList words = move.split(u' ', Qt::SkipEmptyParts);
        if (words.value(0) == u"shows" || words.value(0) == u"held") {
            QStringList shown;
            for (const BoxId& b : v.shown) shown << named(b);
            shown.sort();
            QStringList wanted = words.mid(2);
            wanted.sort();
            QCOMPARE(v.active ? named(v.active) : QString(), words.value(1));
            QCOMPARE(shown, wanted);
            QVERIFY2(v.hold == (words[0] == u"held"), qPrintable(move));
            continue;
        }
        if (words.value(0) == u"prompt") {
            QCOMPARE(v.prompt, move.section(u' ', 1));
            continue;
        }
        const QRegularExpressionMatch k = keyMove.match(move);
        if (!k.hasMatch()) {
            QVERIFY2(w.own && w.own(move), qPrintable("a move the walk does not know: " + move));
            if (QTest::currentTestFailed()) return;
            continue;
        }
        const bool enter = k.captured(2) == u"=";
        QString text = k.captured(3);
        QString expected = enter ? QStringLiteral("right") : QStringLiteral("typed");
        for (const char* result : results)
            if (text.endsWith(QStringLiteral(" %1").arg(QLatin1String(result)))) {
                expected = QLatin1String(result);
                text.chop(qsizetype(std::strlen(result)) + 1);
            }
        QByteArray name;
        const BoxId box = walkdetail::boxNamed(w, k.captured(1), name);
        if (expected != u"typed")
            QVERIFY2(v.active == box, qPrintable(move + " but the box to fill is " + named(v.active)));
        if (w.beforeKey) w.beforeKey();
        if (QTest::currentTestFailed()) return;
        if (enter) {
            Machine other = m;
            const KeyResult r = other.key(box, text, false);
            const bool cleared = expected == u"cleared" && !w.onlyEnter;
            QVERIFY2(r == (cleared ? KeyResult::Cleared : KeyResult::Typed),
                     qPrintable(move + " without Enter gave " + resultName(r)));
            if (r == KeyResult::Typed)
                QVERIFY2(walkdetail::unchanged(m, other), qPrintable(move + " without Enter changed the machine"));
        }
        const bool wasFinished = m.finished();
        const Machine before = m;
        const KeyResult r = m.key(box, text, enter);
        QVERIFY2(expected == QLatin1String(resultName(r)), qPrintable(move + " gave " + resultName(r)));
        if (r == KeyResult::Typed) QVERIFY2(walkdetail::unchanged(before, m), qPrintable(move + " changed the machine"));
        QVERIFY2(m.finished() == (wasFinished || r == KeyResult::Finished), qPrintable(move));
        if (m.finished()) {
            const auto after = m.view();
            QVERIFY2(!static_cast<const StepView&>(after).active,
                     qPrintable(move + ": a finished question shows a box"));
        }
        if (QTest::currentTestFailed()) return;
    }
}

}  // namespace quillory::test
