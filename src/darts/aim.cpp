#include "darts/aim.h"

#include "common/numbers.h"
#include "darts/board.h"

#include <array>
#include <cmath>
#include <limits>

namespace quillory::dartplay {

namespace {

constexpr int none = 0;
constexpr int open = std::numeric_limits<int>::max();

// One row of the strategy: which remaining scores it holds for (a range, up to
// four more scores, or every odd score of 41 or less), and the aim it gives:
// a fixed point (side 0) or a bed by side, ring and position.
struct AimRow {
    int low, high;
    std::array<int, 4> also;
    bool oddToFortyOne;
    int side, ring, index;
    int x, y;
};

constexpr AimRow fixedPoint(int low, int high, std::array<int, 4> also, int x, int y) {
    return {.low = low, .high = high, .also = also, .oddToFortyOne = false, .side = 0, .ring = 0, .index = 0,
            .x = x, .y = y};
}
constexpr AimRow bed(int low, int high, std::array<int, 4> also, int side, int ring, int index) {
    return {.low = low, .high = high, .also = also, .oddToFortyOne = false, .side = side, .ring = ring, .index = index,
            .x = 0, .y = 0};
}
constexpr AimRow at(std::array<int, 4> scores, int x, int y) { return fixedPoint(none, none - 1, scores, x, y); }
constexpr AimRow onBed(std::array<int, 4> scores, int side, int ring, int index) {
    return bed(none, none - 1, scores, side, ring, index);
}
constexpr AimRow everyOddToFortyOne(int side, int ring, int index) {
    AimRow row = onBed({}, side, ring, index);
    row.oddToFortyOne = true;
    return row;
}

constexpr int single = 1, dbl = 2, treble = 3;

// Tested in order; no two rows hold for the same score.
constexpr AimRow rows[] = {
    fixedPoint(150, open, {148}, 5940, 2480),        // 1 T20
    fixedPoint(98, 146, {}, 5940, 2480),             // 2 T20
    onBed({149}, 1, treble, 3),                      // 3 T18
    onBed({147}, -1, treble, 1),                     // 4 T3
    onBed({97, 93, 89, 87}, -1, treble, 1),          // 5 T3
    at({96, 92, 84}, 5940, 2480),                    // 6 T20
    onBed({95, 85, 77, 81}, 1, treble, 8),           // 7 T15
    onBed({94, 90, 86}, 1, treble, 3),               // 8 T18
    onBed({91, 83}, 1, treble, 10),                  // 9 T17
    onBed({88, 80}, -1, treble, 4),                  // 10 T16
    onBed({82, 78, 74}, -1, treble, 7),              // 11 T14
    onBed({79, 75, 71}, 1, treble, 5),               // 12 T13
    onBed({76, 72}, -1, treble, 9),                  // 13 T12
    at({73}, 4640, 3780),                            // 14 T11
    at({70, 60}, 5940, 1980),                        // 15 S20
    onBed({69, 59}, -1, single, 2),                  // 16 S19
    onBed({68, 58}, 1, single, 3),                   // 17 S18
    onBed({67, 57}, 1, single, 10),                  // 18 S17
    onBed({66, 56}, -1, single, 4),                  // 19 S16
    onBed({65, 55}, 1, single, 8),                   // 20 S15
    onBed({64, 54}, -1, single, 7),                  // 21 S14
    onBed({63, 53}, 1, single, 5),                   // 22 S13
    onBed({62, 52}, -1, single, 9),                  // 23 S12
    at({61, 51}, 4040, 3780),                        // 24 S11
    at({50}, 5940, 3780),                            // 25 bull
    onBed({49}, -1, single, 8),                      // 26 S9
    onBed({48}, -1, single, 5),                      // 27 S8
    onBed({47}, -1, single, 3),                      // 28 S7
    at({46}, 7840, 3780),                            // 29 S6
    onBed({45}, -1, single, 10),                     // 30 S5
    onBed({44}, 1, single, 4),                       // 31 S4
    at({43}, 5940, 5080),                            // 32 T3
    onBed({42}, 1, single, 9),                       // 33 S2
    everyOddToFortyOne(1, single, 2),                // 34 S1
    at({40}, 5940, 1380),                            // 35 D20
    onBed({38}, -1, dbl, 2),                         // 36 D19
    onBed({36}, 1, dbl, 3),                          // 37 D18
    onBed({34}, 1, dbl, 10),                         // 38 D17
    onBed({32}, -1, dbl, 4),                         // 39 D16
    onBed({30}, 1, dbl, 8),                          // 40 D15
    onBed({28}, -1, dbl, 7),                         // 41 D14
    onBed({26}, 1, dbl, 5),                          // 42 D13
    onBed({24}, -1, dbl, 9),                         // 43 D12
    at({22}, 3560, 3780),                            // 44 D11
    onBed({20}, 1, dbl, 7),                          // 45 D10
    onBed({18}, -1, dbl, 8),                         // 46 D9
    onBed({16}, -1, dbl, 5),                         // 47 D8
    onBed({14}, -1, dbl, 3),                         // 48 D7
    at({12}, 8340, 3780),                            // 49 D6
    onBed({10}, -1, dbl, 10),                        // 50 D5
    onBed({8}, 1, dbl, 4),                           // 51 D4
    at({6}, 5940, 6180),                             // 52 D3
    onBed({4}, 1, dbl, 9),                           // 53 D2
    onBed({2}, 1, dbl, 2),                           // 54 D1
};
static_assert(std::size(rows) == 54);

bool holds(const AimRow& row, double remaining) {
    if (remaining >= row.low && remaining <= row.high) return true;
    for (int score : row.also)
        if (score != none && remaining == score) return true;
    if (row.oddToFortyOne) {
        // The remainder of the nearest whole number, as the odd test takes it.
        const double nearest = std::nearbyint(remaining);
        return std::fmod(nearest, 2.0) == 1 && remaining <= 41;
    }
    return false;
}

double ringRadius(int ring) { return ring == 1 ? 1900 : ring == 2 ? 2400 : 1300; }

}  // namespace

void chooseaim(double remaining, Aim& aim) {
    for (const AimRow& row : rows) {
        if (!holds(row, remaining)) continue;
        aim.aimside = row.side;
        if (row.side == 0) {
            aim.comx = row.x;
            aim.comy = row.y;
        } else {
            aim.aimring = row.ring;
            aim.aimindex = row.index;
        }
    }
    if (aim.aimside != 0) {
        const double angle = (aim.aimindex - 6) * boardPi / 10;
        const double radius = ringRadius(aim.aimring);
        aim.comx = centreX + aim.aimside * radius * std::cos(angle);
        aim.comy = aim.aimside == 1 ? centreY + radius * std::sin(angle) : centreY - radius * std::sin(angle);
    }
}

double comspread(int roundno) { return 500.0 / roundno; }

Point computerLanding(Point aim, double spread, DrawSource& draws) {
    const double comerror = truncof(draws.fresh() * spread);
    const int signx = truncof(2 * draws.fresh() + 1) == 2 ? -1 : 1;
    const int signy = truncof(2 * draws.fresh() + 1) == 2 ? -1 : 1;
    return {aim.x + comerror * signx, aim.y + comerror * signy};
}

}  // namespace quillory::dartplay
