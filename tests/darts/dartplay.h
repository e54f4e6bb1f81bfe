#pragma once
// Throwing darts on a darts screen as the pupil does: the marker dragged onto
// the board while the swing ticks, dropped where the scatter brings it to the
// point wanted, and the new remaining score typed into the thrower's box.

#include "darts/board.h"
#include "fixture.h"

#include <QPointF>

namespace quillory::test {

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

}  // namespace quillory::test
