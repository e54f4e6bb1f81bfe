#pragma once
// One walker for every step screen: a question worked through the real boxes
// as a list of moves, in the grammar of the machine walker (machinewalk.h),
// each checked as the pupil meets it. What a box looks like comes from the
// screen's own boxes (stepBoxes(): each one's idle and lit colour), never
// from colours written in a test.
//
//   box=text [result]  right unless a result is named. Before: `box` is the
//                      box to fill, open, in its lit colour and with the focus;
//                      every other answer box closed and in its idle colour
//                      (with hiddenUntilAsked, shown only once asked), and no
//                      other text box open either; the prompt line reads
//                      prompt(box) where the walk gives one; beforeKey(box)
//                      runs. Then the box is empty, or what
//                      an unmarked entry left in it is rubbed out; the text
//                      is typed key by key (set whole when it holds a sign or
//                      a point, which a later key would clear) and Enter
//                      pressed. After:
//                        right, finished  one beep more, the time unchanged, the text kept;
//                        wrong            no beep, two seconds more, the box emptied and still open;
//                        cleared          no beep, the time unchanged, the box emptied and still open;
//                        not marked       no beep, the time unchanged, the text kept, the box still open.
//   box=text typed, box~text ...
//                      a key that changes nothing, or one without Enter: the
//                      machine's alone (machinewalk.h walks it; on the screen
//                      such a box is closed), passed over here.
//   shows box [box...] the box to fill open and lit with the focus, then
//                      exactly the other boxes shown, closed and idle; "shows"
//                      alone: no box to fill, every answer box closed.
//   held box [box...]  the same with the box to fill lit but held closed, and
//                      the focus with nothing, so a stray Enter reaches no button.
//   prompt text        the prompt line.
//   click control      a real mouse click on the control.
//   own                any other move goes to ScreenWalk::own.
//
// The praise is drawn as the finishing entry is marked. After it the question
// is done: the prompt line holds that praise, Next is shown (with the focus
// when nextTakesFocus, else the focus is with nothing), the score is one more,
// the machine finished, and every answer box closed and in its idle colour.

#include "common/praise.h"
#include "fixture.h"
#include "frames/stepboxes.h"
#include "machinewalk.h"

#include <QApplication>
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

// A screen's answer box as moves name it, with its idle and lit colour.
inline const StepBox& stepBox(const StepBoxes& boxes, const QString& name) {
    for (const StepBox& b : boxes.boxes())
        if (named(b.id) == name) return b;
    qFatal("no answer box %s", qPrintable(name));
}

// What a walk checks on one screen beside its boxes.
struct ScreenWalk {
    int praise = 0;                 // the praise line drawn at the end, 0 to 9
    bool hiddenUntilAsked = false;  // a box is hidden until its step first comes
    bool nextTakesFocus = true;
    bool emptiedWhenDone = false;   // every box emptied once the question is done
    std::function<QString(const QString& box)> prompt = {};  // the prompt line while `box` is open
    std::function<void(const QString& box)> beforeKey = {};  // the screen's own checks before an entry
    std::function<void(const QString& move)> own = {};       // the screen's own moves
};

namespace screenwalkdetail {

struct Look {
    QString name;
    ui::Control* box;
    StepBox step;
};

inline std::vector<Look> looks(ui::Form& f, const StepBoxes& boxes) {
    std::vector<Look> out;
    for (const StepBox& b : boxes.boxes()) out.push_back({named(b.id), &boxes.control(f, b.id), b});
    return out;
}

}  // namespace screenwalkdetail

// Runs `moves` on a step screen whose question is set.
template <class Screen>
void walkScreen(Screen& f, ScriptedPlatform& p, const ScreenWalk& w, const QStringList& moves) {
    static const QRegularExpression keyMove(QStringLiteral("^([A-Za-z]+[0-9]*)([=~])(\\S*)(?: (.*))?$"));
    const std::vector<screenwalkdetail::Look> boxes = screenwalkdetail::looks(f, f.stepBoxes());
    const int score = f.c("score").caption().toInt();
    QStringList asked, unmarked;
    bool finished = false;
    // The screen as a step shows it: `open` the box to fill (none: no box),
    // lit and open unless held; `shown` the other boxes on screen.
    auto check = [&](const QString& open, bool held, const QStringList* shown, const QString& move) {
        if (!open.isEmpty() && !asked.contains(open)) asked << open;
        for (const auto& [name, box, step] : boxes) {
            const QString where = move + QStringLiteral(": ") + name;
            QVERIFY2(box->enabled() == (name == open && !held), qPrintable(where));
            QVERIFY2(box->backColour() == (name == open ? step.lit : step.idle), qPrintable(where));
            if (shown && (name == open || shown->contains(name))) QVERIFY2(box->visible(), qPrintable(where));
            else if (shown && w.hiddenUntilAsked && !step.alwaysShown) QVERIFY2(!box->visible(), qPrintable(where));
            if (w.hiddenUntilAsked && !step.alwaysShown)
                QVERIFY2(box->visible() == asked.contains(name), qPrintable(where));
        }
        // No text box beside the screen's answer boxes opens either.
        int opened = 0;
        for (ui::Control* c : f.controls()) opened += c->kind() == ui::ControlKind::TextBox && c->enabled() ? 1 : 0;
        QVERIFY2(opened == (open.isEmpty() || held ? 0 : 1), qPrintable(move + QStringLiteral(": boxes open")));
        if (open.isEmpty()) return;
        if (held) QVERIFY2(f.window()->focusWidget() == nullptr, qPrintable(move));
        else QVERIFY2(control(f, open).hasFocus(), qPrintable(move));
        if (w.prompt) QCOMPARE(f.c("text17").caption(), w.prompt(open));
    };
    for (const QString& move : moves) {
        const QStringList words = move.split(u' ', Qt::SkipEmptyParts);
        const QRegularExpressionMatch k = keyMove.match(move);
        if (words.value(0) == u"shows" || words.value(0) == u"held") {
            const QStringList shown = words.mid(2);
            // The screen's machine gives the same view.
            const auto view = f.machine().view();
            const StepView& v = view;
            QStringList says;
            for (const BoxId& b : v.shown) says << named(b);
            says.sort();
            QStringList wanted = shown;
            wanted.sort();
            QVERIFY2(named(v.active) == (words.size() > 1 ? words[1] : QStringLiteral("none")), qPrintable(move));
            QVERIFY2(says == wanted && v.hold == (words[0] == u"held"), qPrintable(move));
            check(words.value(1), words[0] == u"held", &shown, move);
        } else if (words.value(0) == u"prompt") {
            QCOMPARE(f.c("text17").caption(), move.section(u' ', 1));
        } else if (words.value(0) == u"click") {
            click(control(f, words.value(1)));
        } else if (k.hasMatch()) {
            const QString result = k.captured(4).isEmpty() ? QStringLiteral("right") : k.captured(4);
            if (k.captured(2) == u"~" || result == u"typed") continue;
            const QString name = k.captured(1), text = k.captured(3);
            check(name, false, nullptr, move);
            if (QTest::currentTestFailed()) return;
            if (w.beforeKey) w.beforeKey(name);
            if (QTest::currentTestFailed()) return;
            ui::Control& box = control(f, name);
            const int beeps = p.beeps, seconds = f.c("time").caption().toInt();
            if (result == u"finished") scriptPraise(p, w.praise);
            // Only an unmarked entry leaves text for the pupil to rub out; any other box to fill starts empty.
            if (unmarked.removeAll(name) == 0) QVERIFY2(box.text().isEmpty(), qPrintable(move + ": the box is not empty"));
            for (qsizetype i = box.text().size(); i > 0; --i) QTest::keyClick(box.widget(), Qt::Key_Backspace);
            if (text.contains(u'-') || text.contains(u'.')) pasteAndEnter(box, text);
            else enter(box, text);
            const bool marked = result == u"right" || result == u"finished";
            QVERIFY2(p.beeps == beeps + (marked ? 1 : 0), qPrintable(move));
            QVERIFY2(f.c("time").caption().toInt() == seconds + (result == u"wrong" ? 2 : 0), qPrintable(move));
            const bool emptied = result == u"wrong" || result == u"cleared";
            if (result == u"finished" && w.emptiedWhenDone) QVERIFY2(box.text().isEmpty(), qPrintable(move));
            else QVERIFY2(box.text() == (emptied ? QString() : text), qPrintable(move));
            if (!marked) QVERIFY2(box.enabled() && box.hasFocus(), qPrintable(move + ": the box is left"));
            if (result == u"not marked") unmarked << name;
            finished = finished || result == u"finished";
            QVERIFY2(f.machine().finished() == finished, qPrintable(move));
        } else if (w.own) {
            w.own(move);
        } else {
            QFAIL(qPrintable(QStringLiteral("a move the walk does not know: ") + move));
        }
        if (QTest::currentTestFailed()) return;
    }
    if (!finished) return;
    check(QString(), false, nullptr, QStringLiteral("at the end"));
    if (w.emptiedWhenDone)
        for (const auto& look : boxes) QVERIFY2(look.box->text().isEmpty(), qPrintable(look.name));
    QCOMPARE(f.c("text17").caption(), quillory::praise(w.praise));
    QVERIFY(f.c("Command10").visible());
    if (w.nextTakesFocus) QVERIFY(f.c("Command10").hasFocus());
    // Otherwise nothing has the focus: an Enter must not reach Exit and end the go.
    else QCOMPARE(f.window()->focusWidget(), nullptr);
    QCOMPARE(f.c("score").caption(), QString::number(score + 1));
}

}  // namespace quillory::test
