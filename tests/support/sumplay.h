#pragma once
// What the grid and lattice screen tests share: a question set directly and
// walked through the real boxes, each move checked as the pupil meets it.

#include "fixture.h"
#include "screenwalk.h"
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

// Plays a walk's moves (machinewalk.h: "question1=30", "question1=3 wrong",
// "answerbox=238 finished", "shows question2") through the real boxes of a
// grid or lattice form with the one screen walker: each box lit and at rest
// in the colours its screen gives it, and the prompt of its phase. The grid
// forms empty every box once the question is done; the lattice keeps its digits.
inline void play(ui::Form& f, ScriptedPlatform& p, const QStringList& moves, int praise = 0) {
    const ScreenWalk w{.praise = praise,
                       .emptiedWhenDone = !isLattice(f),
                       .prompt = [](const QString& box) {
                           return promptFor(box.startsWith(QLatin1String("answerbox")) ? u't' : box.front());
                       }};
    if (auto* grid = dynamic_cast<GridScreen*>(&f)) walkScreen(*grid, p, w, moves);
    else walkScreen(dynamic_cast<LatticeScreen&>(f), p, w, moves);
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
