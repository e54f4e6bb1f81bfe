#pragma once
// Factor racing as plain logic: the numbers asked and their factors, how a
// typed factor is marked, and how the two cars step down the road.

#include "common/drawsource.h"

#include <QString>
#include <QStringList>

namespace quillory {

// A number from 2 to 31 out of one fresh draw.
int drawFactorNumber(DrawSource& draws);
// How many whole numbers from 1 to n divide n: one box each.
int factorCount(int n);

enum class FactorMark {
    Nothing,  // no number, or 0: no mark, no step, the text stays
    Right,
    Wrong,    // a repeat, not a factor, or a value that rounds to 0 or beyond 32 bits
};
// The entry typed in the current box against the number asked and the
// entries already right for it. The entry counts as the number its text
// begins with; a repeat is that number met before, and it is tested as a
// factor once rounded to a whole number, halves to even (2.5 tests 2).
FactorMark markFactor(int questionnum, const QString& typed, const QStringList& earlier);

// A car's place on the road, in twips; its height is always its width.
struct Car {
    double left, top, width;
};
inline constexpr Car youStart{3765, 945, 495};
inline constexpr Car compStart{2955, 945, 495};

struct CarStep {
    Car to;
    bool finish;  // its lower edge would reach 7085, just past the line
};
// Step number s of the pupil's car and of the computer's car.
CarStep youStep(const Car& car, int s);
CarStep compStep(const Car& car, int s);

// The computer's car's interval at a level: 1500 ms, 60 ms less each level,
// never below 60 ms.
int compInterval(double level);

}  // namespace quillory
