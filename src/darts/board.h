#pragma once
// A dartboard as data: the discs and slices that draw it, the rings that score
// it, and the one hit test every darts screen uses. The three boards differ
// only in their tables.

#include <QString>
#include <cstdint>
#include <span>

namespace quillory::dartplay {

// Every board is centred here, in form twips (x right, y down).
inline constexpr double centreX = 5940;
inline constexpr double centreY = 3780;
// A marker is 135 twips square and its top-left corner is the landing point, so
// the hit test measures from the centre less half a marker: the marker's middle scores.
inline constexpr double originX = 5873;
inline constexpr double originY = 3713;
// The board's own angle constant, used alike for drawing and for the hit test,
// so the slices and the scoring bands agree.
inline constexpr double boardPi = 3.142;
// Where each turn's markers wait (their top-left corner).
inline constexpr int markerHomeX = 5880;
inline constexpr int markerHomeY = 120;

// Colours as 0xBBGGRR.
inline constexpr std::uint32_t darkGrey = 0x404040;
inline constexpr std::uint32_t lightGreen = 0x80FF80;
inline constexpr std::uint32_t red = 0x0000FF;
inline constexpr std::uint32_t cream = 0xE0FFFF;

// One step of the drawing: a full disc of the even colour and, when sliced,
// 19 slices of alternating colour from pi/20 on (the twentieth, the 6, keeps
// the disc's colour). Drawn in order, each over the one before.
struct Disc {
    int radius;
    std::uint32_t odd;
    std::uint32_t even;
    bool sliced;
};

// A scoring ring by distance: from (included) to below (excluded; 0: no end).
// A multiplier of 0 is the miss, which shows the number "0".
struct Ring {
    double from;
    double below;
    const char* word;
    int multiplier;
};

struct Board {
    std::span<const Disc> discs;
    std::span<const Ring> rings;  // the rings the angle numbers
    bool outerBull;               // whether 80 to 200 scores "Outer bullseye", 25
};

const Board& standardBoard();
const Board& doublesBoard();
const Board& quadBoard();

// What a dart at a landing point shows: the ring word, the number (as shown,
// empty when the angle lies exactly on a band bound) and the multiplier.
struct Hit {
    QString word;
    QString number;
    int multiplier = 0;

    bool missed() const { return multiplier == 0 && word == QLatin1String("Missed"); }
    // The dart's score: the multiplier times the number (an empty number counts 0).
    int score() const;
};

// The hit test of a marker whose top-left corner is at (dartx, darty).
Hit hitTest(const Board& board, double dartx, double darty);

// The segment number at an angle from the hit origin, 0 on a band bound.
// dx must not be 0 (the hit test moves such a point one twip right first).
int segmentAt(double dx, double dy);

// The slice numbers in drawing order (slice 1 is the 13, slice 5 the 20).
inline constexpr int sliceNumbers[19] = {13, 4, 18, 1, 20, 5, 12, 9, 14, 11, 8, 16, 7, 19, 3, 17, 2, 15, 10};

}  // namespace quillory::dartplay
