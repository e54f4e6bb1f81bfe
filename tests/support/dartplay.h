#pragma once
// Throwing darts on a darts screen as the pupil does: the marker dragged onto
// the board while the swing ticks, dropped where the scatter brings it to the
// point wanted, and the new remaining score typed into the thrower's box.

#include "app/submenu.h"
#include "darts/board.h"
#include "darts/darts.h"
#include "fixture.h"

#include <QPointF>
#include <array>
#include <vector>

namespace quillory::test {

// The prompts of a match's start.
inline const QString namePrompt1 = QStringLiteral("Player 1 please enter your name (maximum 8 letters).");
inline const QString namePrompt2 = QStringLiteral("Player 2 please enter your name (maximum 8 letters).");
inline const QString gamesPrompt = QStringLiteral("What number of games will be needed to win ?.");

// Opens a darts screen from its button on the two-player menu.
inline ui::Form& openDartMatch(const char* button, const char* name) {
    ui::FormRuntime::get().form(QStringLiteral("pairmenu"))->Show();
    click(ui::FormRuntime::get().form(QStringLiteral("pairmenu"))->c(button));
    ui::Form* f = ui::FormRuntime::get().form(QString::fromLatin1(name));
    if (!f || !f->loaded() || ui::FormRuntime::get().activeForm() != f) qFatal("%s did not open %s", button, name);
    return *f;
}

// Starts a match with two names and the games to win.
inline void startMatch(ScriptedPlatform& p, ui::Form& f, const QString& games = QStringLiteral("1")) {
    p.type(QStringLiteral("Ann"), namePrompt1);
    p.type(QStringLiteral("Ben"), namePrompt2);
    p.type(games, gamesPrompt);
    click(f.c("Command1"));
}

// The marker's top-left corner for a point `dx`, `dy` from the hit origin.
inline QPointF corner(double dx, double dy) { return {dartplay::originX + dx, dartplay::originY + dy}; }

// Beds used by the scripts (the marker's corner).
inline const QPointF treble20 = corner(0, -1300);
inline const QPointF treble11 = corner(-1300, 0);
inline const QPointF double14 = corner(-2283, -742);
inline const QPointF double16 = corner(-1942, 1411);
inline const QPointF single20 = corner(0, -1800);
inline const QPointF bull = corner(0, 30);
inline const QPointF outerBull = corner(0, 150);
inline const QPointF quad10 = corner(900, 290);
inline const QPointF offBoard = corner(2700, 2000);  // below right, clear of the number labels

// Drags marker `index` onto the form, lets the swing tick `ticks` times, and
// drops it where the scatter (this axis added, that one taken away) lands its
// corner on `at`. `perStep` is the screen's error a step of the scroll bar.
void throwDart(ScriptedPlatform& platform, ui::Form& form, int index, QPointF at, int ticks = 0, int perStep = 70);

// Types `text` into the box and presses Enter.
inline void typeScore(ui::Control& box, const QString& text) {
    typeInto(box, text);
    pressEnter(box);
}

// The tournament opened from its button on the subtraction menu.
inline darts& openTournament() {
    ui::form<submenu>().Show();
    click(ui::form<submenu>().c("Command9"));
    darts& f = ui::form<darts>();
    if (!f.loaded() || ui::FormRuntime::get().activeForm() != &f) qFatal("Darts did not open the tournament");
    return f;
}

// The computer's draws for its turn: error, then the two directions, a dart each.
using ComputerDraws = std::vector<std::array<double, 3>>;
// The computer throws without error: each dart lands on its aim.
inline const ComputerDraws onTarget{{0, 0.2, 0.2}, {0, 0.2, 0.2}, {0, 0.2, 0.2}};

inline void queueComputer(ScriptedPlatform& p, const ComputerDraws& draws) {
    for (const auto& d : draws) p.draws({d[0], d[1], d[2]});
}

// One pupil dart of the tournament at `at`, its new remaining score typed; the
// computer's draws queued behind the dart's own, for the turn the Enter may hand over.
inline void pupilDart(ScriptedPlatform& p, darts& f, int index, QPointF at, const QString& typed,
                      const ComputerDraws& computer = {}) {
    throwDart(p, f, index, at, 0, dartplay::tournamentScatter);
    queueComputer(p, computer);
    typeScore(f.c("newtarget"), typed);
}

}  // namespace quillory::test
