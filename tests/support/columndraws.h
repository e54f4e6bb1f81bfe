#pragma once
// Draws that set a chosen question on a column form through its Start or
// Next, as the pupil's go draws it.

#include "scriptedplatform.h"

namespace quillory::test {

inline double tenth(int digit) { return (digit + 0.5) / 10; }

// Column addition and partial sums: the first number (drawn first) stands in the middle row.
inline void scriptAddition(ScriptedPlatform& p, int first, int second, int third) {
    for (int n : {first, second, third}) p.draws({(n / 100 - 0.5) / 9, tenth(n / 10 % 10), tenth(n % 10)});
}

// Column subtraction: a bottom number below 100 is drawn with hundreds digit 0.
inline void scriptColumnSubtraction(ScriptedPlatform& p, int top, int bottom) {
    const int h1 = top / 100;
    p.draws({(h1 - 0.5) / 9, tenth(top / 10 % 10), tenth(top % 10), (bottom / 100 + 0.5) / h1, tenth(bottom / 10 % 10),
             tenth(bottom % 10)});
}

// Partial differences, with no redraw (the bottom tens and units differ from the top ones).
inline void scriptPartialDifference(ScriptedPlatform& p, int top, int bottom) {
    const int h1 = top / 100, h2 = bottom / 100;
    p.draws({(h1 - 3 + 0.5) / 7, tenth(top / 10 % 10), tenth(top % 10), (h2 - 0.5) / (h1 - 1), tenth(bottom / 10 % 10),
             tenth(bottom % 10)});
}

}  // namespace quillory::test
