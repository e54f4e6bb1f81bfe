#pragma once
// The computer's checkout strategy: from its remaining score, where it aims
// its next dart; and the error it throws with in each round.

#include "common/drawsource.h"
#include "darts/throw.h"

namespace quillory::dartplay {

// The computer's aim. aimside 0 means the fixed point in comx, comy; 1 a bed
// on the right half, at aimring (1 single, 2 double, 3 treble) and aimindex
// from the top; -1 the bed of that position reflected through the centre.
struct Aim {
    int aimside = 0;
    int aimring = 0;
    int aimindex = 0;
    double comx = 0;
    double comy = 0;
};

// Sets the aim for a remaining score. A score that no row covers (play never
// gives one) leaves the aim as the last dart left it.
void chooseaim(double remaining, Aim& aim);

// The bound of the computer's error in a round (1 to 7): 500 divided by the round.
double comspread(int roundno);

// Where the computer's dart lands: the aim moved by the same random error on
// both axes, each in a direction of its own.
Point computerLanding(Point aim, double spread, DrawSource& draws);

}  // namespace quillory::dartplay
