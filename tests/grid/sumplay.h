#pragma once
// What the grid and lattice screen tests share: a question set directly and
// walked through the real boxes, each move checked as the pupil meets it.

#include "fixture.h"
#include "stepwalk.h"
#include "grid/gridscreen.h"
#include "grid/latticescreen.h"

#include <QApplication>

namespace quillory::test {

inline Operands operands(int first, int second) {
    return {first / 100, first / 10 % 10, first % 10, second / 10, second % 10};
}

inline bool isLattice(const ui::Form& f) { return f.name().startsWith(QLatin1String("italian")); }

// Sets the question on a grid or lattice form, as START and NEXT do once they have drawn it.
inline void setQuestion(ui::Form& f, const Operands& q) {
    if (auto* grid = dynamic_cast<GridScreen*>(&f)) grid->ask(q);
    else dynamic_cast<LatticeScreen&>(f).ask(q);
}

inline const SumTable& sumTable(const ui::Form& f) {
    if (auto* grid = dynamic_cast<const GridScreen*>(&f)) return grid->table();
    return dynamic_cast<const LatticeScreen&>(f).table();
}

inline ui::Colour restColour(const ui::Form& f, QChar array) {
    if (array == u'q') return 0x0000FF;
    if (array == u'a') return isLattice(f) ? 0x80C0FF : 0x80FFFF;
    return 0xFFFF80;
}

inline QString promptFor(QChar array) {
    if (array == u'q') return QStringLiteral("Set out the question.");
    if (array == u'a') return QStringLiteral("Work out the answers in the grid.");
    return QStringLiteral("Work out the answer to the question.");
}

// Every text box of the three arrays that is enabled.
inline int enabledBoxes(ui::Form& f) {
    int n = 0;
    for (const char* array : {"question", "answers", "answerbox"})
        for (ui::Control* box : f.array(QString::fromUtf8(array))) n += box->enabled() ? 1 : 0;
    if (ui::Control* single = f.find(QStringLiteral("answerbox")); single && single->enabled()) ++n;
    return n;
}

inline int shownTime(ui::Form& f) { return f.c("time").caption().toInt(); }

// One entry played through the real boxes.
struct SumEntry {
    ui::Control* box;
    QChar array;  // q, a or t
    QString value;
    bool wrong = false;
    bool ends = false;  // the question's last entry
    QString written;    // as the test wrote it, for messages
};

// Plays the entries: before each the box must be the one open, focused, lit,
// with its phase's prompt; a wrong entry empties it and costs two seconds, a
// right one beeps and closes it in its resting colour.
inline void playEntries(ui::Form& f, ScriptedPlatform& p, const QList<SumEntry>& entries) {
    for (qsizetype k = 0; k < entries.size(); ++k) {
        const SumEntry& m = entries[k];
        ui::Control& box = *m.box;
        const QString where = m.written + QStringLiteral(" (move %1)").arg(k + 1);
        QVERIFY2(box.enabled() && enabledBoxes(f) == 1, qPrintable(where));
        QVERIFY2(box.hasFocus(), qPrintable(where));
        QCOMPARE(box.backColour(), m.array == u'q' ? ui::Colour(0x8080FF) : ui::Colour(0x00FFFF));
        QCOMPARE(f.c("text17").caption(), promptFor(m.array));
        const int beeps = p.beeps;
        const int time = shownTime(f);
        // A lone minus or a number ending in a point would be cleared at the next key: such a text is pasted.
        if (m.value.contains(u'-') || m.value.contains(u'.')) pasteAndEnter(box, m.value);
        else enter(box, m.value);
        if (m.wrong) {
            QVERIFY2(box.text().isEmpty() && box.enabled(), qPrintable(where));
            QCOMPARE(shownTime(f), time + 2);
            QCOMPARE(p.beeps, beeps);
            continue;
        }
        QVERIFY2(p.beeps == beeps + 1, qPrintable(where));
        QCOMPARE(shownTime(f), time);
        QVERIFY2(!box.enabled(), qPrintable(where));
        QCOMPARE(box.backColour(), restColour(f, m.array));
        // The grid forms empty every box once the question is done; the lattice keeps its digits.
        if (!m.ends || isLattice(f)) QCOMPARE(box.text(), m.value);
    }
}

// Plays the marked entries among a walk's moves (machinewalk.h: "question1=30",
// "question1=3 wrong", "answerbox=238 finished"); the moves only a machine can
// take (keys outside the box to fill, cleared texts, views) are left out.
inline void play(ui::Form& f, ScriptedPlatform& p, const QStringList& moves) {
    QList<SumEntry> entries;
    for (const QString& move : moves) {
        const QStringList words = move.split(u' ');
        if (!words[0].contains(u'=') || (words.size() > 1 && words[1] != u"wrong" && words[1] != u"finished")) continue;
        const QString name = words[0].section(u'=', 0, 0);
        const QChar array = name.startsWith(QLatin1String("answerbox")) ? u't' : name.front();
        entries.append({.box = &control(f, name), .array = array, .value = words[0].section(u'=', 1),
                        .wrong = words.value(1) == u"wrong", .ends = words.value(1) == u"finished", .written = move});
    }
    playEntries(f, p, entries);
}

// Opens the form, clicks START, and sets the question.
inline ui::Form& begin(const QString& name, const Operands& q) {
    ui::Form& f = *ui::FormRuntime::get().form(name);
    f.Show();
    click(f.c("Command1"));
    setQuestion(f, q);
    return f;
}

}  // namespace quillory::test
