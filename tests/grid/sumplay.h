#pragma once
// What the grid and lattice screen tests share: a question set directly and
// walked through the real boxes, each move checked as the pupil meets it.

#include "fixture.h"
#include "grid/gridscreen.h"
#include "grid/latticescreen.h"
#include "moves.h"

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

// A box as the moves name it: "q2" question(2), "a11" answers(11), "t4"
// answerbox(4), and "t" the grid forms' single answer box.
inline ui::Control& sumBox(ui::Form& f, const QString& name) {
    const QString array = name.startsWith(u'q') ? QStringLiteral("question")
                          : name.startsWith(u'a') ? QStringLiteral("answers")
                                                  : QStringLiteral("answerbox");
    return name.size() == 1 ? f.c(array) : f.c(array, name.mid(1).toInt());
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

// Plays the moves: "q1=30" types 30 and Enter and must be right, "q1=3!" must
// be wrong. Before each move the box must be the one open, focused, lit, with
// its phase's prompt; a wrong entry empties it and costs two seconds, a right
// one beeps and closes it in its resting colour. The last move finishes the question.
inline void play(ui::Form& f, ScriptedPlatform& p, const QString& moves) {
    const QList<Move> list = parseMoves(moves);
    for (qsizetype k = 0; k < list.size(); ++k) {
        const Move& m = list[k];
        const QChar array = m.box.front();
        ui::Control& box = sumBox(f, m.box);
        const QString where = m.written + QStringLiteral(" (move %1)").arg(k + 1);
        QVERIFY2(box.enabled() && enabledBoxes(f) == 1, qPrintable(where));
        QVERIFY2(box.hasFocus(), qPrintable(where));
        QCOMPARE(box.backColour(), array == u'q' ? ui::Colour(0x8080FF) : ui::Colour(0x00FFFF));
        QCOMPARE(f.c("text17").caption(), promptFor(array));
        const int beeps = p.beeps;
        const int time = shownTime(f);
        typeInto(box, m.value);
        pressEnter(box);
        if (m.wrong) {
            QVERIFY2(box.text().isEmpty() && box.enabled(), qPrintable(where));
            QCOMPARE(shownTime(f), time + 2);
            QCOMPARE(p.beeps, beeps);
            continue;
        }
        QVERIFY2(p.beeps == beeps + 1, qPrintable(where));
        QCOMPARE(shownTime(f), time);
        QVERIFY2(!box.enabled(), qPrintable(where));
        QCOMPARE(box.backColour(), restColour(f, array));
        const bool last = k == list.size() - 1;
        // The grid forms empty every box once the question is done; the lattice keeps its digits.
        if (!last || isLattice(f)) QCOMPARE(box.text(), m.value);
    }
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
