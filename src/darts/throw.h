#pragma once
// The pupil's throw: the swing of the aiming scroll bar and the scatter it
// gives the dart at the drop.

#include "common/drawsource.h"

namespace quillory::dartplay {

// The scroll bar's range; the swing turns back at its ends.
inline constexpr int swingEnd = 10;
// Twips of error for each step of the scroll bar: the two-player screens and the tournament.
inline constexpr int matchScatter = 70;
inline constexpr int tournamentScatter = 50;

struct Swing {
    int value = 0;
    int wobblestep = 1;  // +1 or -1
};

// One 50 ms tick: two steps in the swing's direction, turning back at either
// end. A value set by hand to an odd number would step past the end, so the
// step stops there and turns back.
Swing swingTick(Swing swing);

struct Point {
    double x = 0;
    double y = 0;
};

// Where a dart dropped at `drop` lands with the scroll bar at `scroll`: the
// same error on both axes, each in a direction of its own drawn afresh.
Point scatter(Point drop, int scroll, int twipsPerStep, DrawSource& draws);

}  // namespace quillory::dartplay
