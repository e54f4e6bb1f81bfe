/*
 * Moves the aiming swing one tick at a time and turns where it stops into the dart's landing
 * point.
 */
#include "darts/throw.h"

namespace quillory::dartplay {

Swing swingTick(Swing swing) {
    // From 9 going up: 11 passes the end, so the value stops at 10 and turns down.
    swing.value += 2 * swing.wobblestep;
    if (swing.value >= swingEnd) {
        swing.value = swingEnd;
        swing.wobblestep = -1;
    } else if (swing.value <= -swingEnd) {
        swing.value = -swingEnd;
        swing.wobblestep = 1;
    }
    return swing;
}

Point scatter(Point drop, int scroll, int twipsPerStep, DrawSource& draws) {
    // 1 or 2 with equal chance: 1 adds the error, 2 takes it away.
    const int signx = static_cast<int>(truncof(2 * draws.fresh() + 1));
    const int signy = static_cast<int>(truncof(2 * draws.fresh() + 1));
    // For example, 70 twips × 3 steps gives 210; a negative scroll flips both directions.
    const double error = double(twipsPerStep) * scroll;
    return {signx == 1 ? drop.x + error : drop.x - error, signy == 1 ? drop.y + error : drop.y - error};
}

}  // namespace quillory::dartplay
