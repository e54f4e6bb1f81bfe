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
    Nothing,  // an empty box: no mark, no step
    Right,
    Wrong,    // not a factor, a repeat, 0, not whole, or too large to test
};
// The entry typed in the current box against the number asked and the
// entries already right for it.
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
