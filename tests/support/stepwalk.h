#pragma once
// One walker for the written-method tests: a question worked through the real
// boxes as a list of moves, each checked as the pupil meets it.
//
//   move   := entry | "held " box | "click " control | own
//   entry  := box "=" text [" wrong"]
//   box    := a control name ("Text11"), or an array name and index ("answers5")
//
//   box=text        Before: `box` is the open box, the only answer box enabled,
//                   in its lit colour and with the focus; every other answer
//                   box is in its idle colour (and, with hiddenUntilAsked,
//                   shown only once asked); text17 reads prompt(box);
//                   beforeEntry(box) runs. Then the text is typed key by key
//                   (set whole when it starts with "-", as a lone sign would be
//                   cleared) and Enter pressed. After a right entry: one beep
//                   more, the time unchanged, the text kept. After "wrong": no
//                   beep, two seconds more, the box emptied.
//   held box        `box` is lit but closed (it waits for an exchange) and
//                   the focus is with nothing, so a stray Enter reaches no button.
//   click control   a real mouse click on the control.
//   own             any other move goes to StepWalk::own ("marks text15=7").
//
// The praise line is drawn as the last entry is marked: its index is given to
// walkSteps. After the last move the question is finished: text17 holds that
// praise, Next is shown (with the focus when nextTakesFocus, else the focus is
// with nothing), the score is one more, and every answer box is closed and in
// its idle colour.

#include "common/praise.h"
#include "frames/stepboxes.h"
#include "fixture.h"

#include <QApplication>
#include <QHash>
#include <functional>

namespace quillory::test {

// The praise after a finished question, by its index 0 to 9.
inline void scriptPraise(ScriptedPlatform& p, int index) { p.draws({(index + 0.5) / 10}); }

// Types `text` key by key into the box, then presses Enter.
inline void enter(ui::Control& box, const QString& text) {
    typeInto(box, text);
    pressEnter(box);
}

// Sets the box's text as a whole (pasted), then presses Enter: the key filter
// judges that text at the Enter.
inline void pasteAndEnter(ui::Control& box, const QString& text) {
    box.setText(text);
    pressEnter(box);
}

// A control as moves name it: "Text11", or "answers5" for member 5 of the array answers.
inline ui::Control& control(ui::Form& f, const QString& name) {
    qsizetype digits = name.size();
    while (digits > 0 && name[digits - 1].isDigit()) --digits;
    if (digits < name.size() && !f.array(name.left(digits)).empty()) return f.c(name.left(digits), name.mid(digits).toInt());
    return f.c(name);
}

// What a walk checks on one form.
struct StepWalk {
    QStringList boxes = {};                // every answer box, as moves name them
    ui::Colour idle = 0;                 // the boxes at rest
    QHash<QString, ui::Colour> ownIdle = {};  // boxes that rest in a colour of their own
    ui::Colour lit = quillory::litColour;  // the open box
    QHash<QString, ui::Colour> ownLit = {};
    bool hiddenUntilAsked = false;       // a box is hidden until its step first comes
    bool nextTakesFocus = true;
    QString next = QStringLiteral("Command10");
    std::function<QString(const QString& box)> prompt = {};   // text17 while `box` is open
    std::function<void(const QString& box)> beforeEntry = {};  // the form's own checks before an entry
    std::function<void(const QString& move)> own = {};      // the form's own moves

    ui::Colour idleOf(const QString& box) const { return ownIdle.value(box, idle); }
    ui::Colour litOf(const QString& box) const { return ownLit.value(box, lit); }
};

// Runs `moves` on a form whose question is set; `answered`, when given,
// receives the boxes answered right, in order.
inline void walkSteps(ui::Form& f, ScriptedPlatform& p, const StepWalk& w, const QStringList& moves, int praise,
                      QStringList* answered = nullptr) {
    int beeps = p.beeps;
    int seconds = f.c("time").caption().toInt();
    const int score = f.c("score").caption().toInt();
    QStringList asked, right;
    auto isEntry = [](const QString& move) {
        const QStringList words = move.split(u' ');
        return words[0].contains(u'=') && (words.size() == 1 || (words.size() == 2 && words[1] == u"wrong"));
    };
    qsizetype lastEntry = -1;
    for (qsizetype i = 0; i < moves.size(); ++i)
        if (isEntry(moves[i])) lastEntry = i;
    auto checkOpen = [&](const QString& open, bool held) {
        if (!asked.contains(open)) asked << open;
        for (const QString& name : w.boxes) {
            ui::Control& b = control(f, name);
            QVERIFY2(b.enabled() == (name == open && !held), qPrintable(name));
            QVERIFY2(b.backColour() == (name == open ? w.litOf(name) : w.idleOf(name)), qPrintable(name));
            if (w.hiddenUntilAsked) QVERIFY2(b.visible() == asked.contains(name), qPrintable(name));
        }
        if (held) QCOMPARE(f.window()->focusWidget(), nullptr);
        else QVERIFY2(control(f, open).hasFocus(), qPrintable(open));
        if (w.prompt) QCOMPARE(f.c("text17").caption(), w.prompt(open));
    };
    for (qsizetype i = 0; i < moves.size(); ++i) {
        const QString& move = moves[i];
        if (move.startsWith(QStringLiteral("held "))) {
            checkOpen(move.mid(5), true);
        } else if (move.startsWith(QStringLiteral("click "))) {
            click(control(f, move.mid(6)));
        } else if (isEntry(move)) {
            const QString box = move.section(u'=', 0, 0);
            const QString typed = move.section(u'=', 1).section(u' ', 0, 0);
            const bool wrong = move.endsWith(QStringLiteral(" wrong"));
            checkOpen(box, false);
            if (QTest::currentTestFailed()) return;
            if (w.beforeEntry) w.beforeEntry(box);
            if (QTest::currentTestFailed()) return;
            if (i == lastEntry) scriptPraise(p, praise);
            ui::Control& b = control(f, box);
            if (typed.startsWith(u'-')) pasteAndEnter(b, typed);
            else enter(b, typed);
            if (wrong) seconds += 2;
            else {
                ++beeps;
                right << box;
            }
            QVERIFY2(p.beeps == beeps, qPrintable(move));
            QVERIFY2(f.c("time").caption() == QString::number(seconds), qPrintable(move));
            QVERIFY2(b.text() == (wrong ? QString() : typed), qPrintable(move));
        } else if (w.own) {
            w.own(move);
        } else {
            QFAIL(qPrintable(QStringLiteral("a move the walk does not know: ") + move));
        }
        if (QTest::currentTestFailed()) return;
    }
    if (answered) *answered = right;
    for (const QString& name : w.boxes) {
        ui::Control& b = control(f, name);
        QVERIFY2(!b.enabled(), qPrintable(name));
        QVERIFY2(b.backColour() == w.idleOf(name), qPrintable(name));
        if (w.hiddenUntilAsked) QVERIFY2(b.visible() == asked.contains(name), qPrintable(name));
    }
    QCOMPARE(f.c("text17").caption(), quillory::praise(praise));
    QVERIFY(f.c(w.next).visible());
    if (w.nextTakesFocus) QVERIFY(f.c(w.next).hasFocus());
    // Otherwise nothing has the focus: an Enter must not reach Exit and end the go.
    else QCOMPARE(f.window()->focusWidget(), nullptr);
    QCOMPARE(f.c("score").caption(), QString::number(score + 1));
}

}  // namespace quillory::test
