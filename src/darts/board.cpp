/*
 * Defines three dartboard layouts and scores a landing point on them. hitTest finds the ring by
 * the distance from the origin and the segment number by the angle through segmentBands. The bull
 * tests run last and override both. Each board is built once, on its first call, and is returned
 * by reference.
 */
#include "darts/board.h"

#include <cmath>

namespace quillory::dartplay {

namespace {

constexpr Disc standardDiscs[] = {
    {3050, darkGrey, darkGrey, false},
    {2500, red, lightGreen, true},
    {2300, darkGrey, cream, true},
    {1400, red, lightGreen, true},
    {1200, darkGrey, cream, true},
    {200, lightGreen, lightGreen, false},
    {80, red, red, false},
};
// A ring covers distances from 'from' up to, but not including, 'below'; a below of 0 means no
// outer bound, so the last ring catches every miss.
constexpr Ring standardRings[] = {
    {200, 1200, "Single", 1},
    {1200, 1400, "Treble", 3},
    {1400, 2300, "Single", 1},
    {2300, 2500, "Double", 2},
    {2500, 0, "Missed", 0},
};

constexpr Disc doublesDiscs[] = {
    {3000, darkGrey, darkGrey, false},
    {2500, red, lightGreen, true},
    {2300, darkGrey, cream, true},
    {80, red, red, false},
};
// The doubles board has no treble ring and no outer bull, so every distance from 80 up to 2300
// scores single.
constexpr Ring doublesRings[] = {
    {80, 2300, "Single", 1},
    {2300, 2500, "Double", 2},
    {2500, 0, "Missed", 0},
};

constexpr Disc quadDiscs[] = {
    {3000, darkGrey, darkGrey, false},
    {2500, red, lightGreen, true},
    {2300, darkGrey, cream, true},
    {1700, red, lightGreen, true},
    {1500, darkGrey, cream, true},
    {1000, red, lightGreen, true},
    {800, darkGrey, cream, true},
    {200, lightGreen, lightGreen, false},
    {80, red, red, false},
};
constexpr Ring quadRings[] = {
    {200, 800, "Single", 1},
    {800, 1000, "Quad", 4},
    {1000, 1500, "Single", 1},
    {1500, 1700, "Treble", 3},
    {1700, 2300, "Single", 1},
    {2300, 2500, "Double", 2},
    {2500, 0, "Missed", 0},
};

// The bands of the angle in units of pi/20 (bounds strict), with the number
// in the right half and in the left half. The outermost bands reach the
// vertical: with pi taken as 3.142, pi/2 lies above every arctangent.
struct SegmentBand {
    int low, high;
    int right, left;
};
constexpr SegmentBand segmentBands[] = {
    {-1, 1, 6, 11},    {1, 3, 10, 14},   {3, 5, 15, 9},    {5, 7, 2, 12},    {7, 9, 17, 5},   {9, 10, 3, 20},
    {-3, -1, 13, 8},   {-5, -3, 4, 16},  {-7, -5, 18, 7},  {-9, -7, 1, 19},  {-10, -9, 20, 3},
};

}  // namespace

const Board& standardBoard() {
    static const Board board{.discs = standardDiscs, .rings = standardRings, .outerBull = true};
    return board;
}
const Board& doublesBoard() {
    static const Board board{.discs = doublesDiscs, .rings = doublesRings, .outerBull = false};
    return board;
}
const Board& quadBoard() {
    static const Board board{.discs = quadDiscs, .rings = quadRings, .outerBull = true};
    return board;
}

// A miss has multiplier 0, so it scores 0 whatever its number.
int Hit::score() const { return multiplier * number.toInt(); }

int segmentAt(double dx, double dy) {
    const double a = std::atan(dy / dx);
    // The bands are open intervals, so an angle exactly on a bound matches none and gives 0. For
    // example, dx 100 and dy 0 give angle 0, band {-1, 1}, and so 6; dx -100 gives 11.
    for (const SegmentBand& band : segmentBands)
        if (a > band.low * boardPi / 20 && a < band.high * boardPi / 20) return dx >= 0 ? band.right : band.left;
    return 0;
}

Hit hitTest(const Board& board, double dartx, double darty) {
    double dx = dartx - originX;
    const double dy = darty - originY;
    const double d = std::sqrt(dx * dx + dy * dy);
    Hit hit;
    for (const Ring& ring : board.rings) {
        // Bounds are half-open, so d = 1200 on the standard board skips Single and lands in
        // Treble.
        if (d < ring.from || (ring.below > 0 && d >= ring.below)) continue;
        hit.word = QString::fromLatin1(ring.word);
        hit.multiplier = ring.multiplier;
        // Only a miss sets the number here; every scoring ring gets its number from the segment
        // below.
        if (ring.multiplier == 0) hit.number = QStringLiteral("0");
    }
    // A point on the vertical centre line counts one twip to the right, so
    // the angle never comes of a division by zero.
    if (dx == 0) dx = 1;
    if (!hit.missed()) {
        const int number = segmentAt(dx, dy);
        // A segment of 0 leaves the number empty, and toInt on an empty string gives 0, so score()
        // is 0.
        hit.number = number ? QString::number(number) : QString();
    }
    // These tests replace whatever the rings and segment set; on the doubles board a distance from
    // 80 up to 200 stays a single.
    if (d < 80) {
        hit = {.word = QStringLiteral("Bull"), .number = QStringLiteral("50"), .multiplier = 1};
    } else if (board.outerBull && d < 200) {
        hit = {.word = QStringLiteral("Outer bullseye"), .number = QStringLiteral("25"), .multiplier = 1};
    }
    return hit;
}

}  // namespace quillory::dartplay
