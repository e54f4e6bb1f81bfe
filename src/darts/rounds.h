#pragma once
// The seven rounds of the knock-out tournament against the computer.

#include <QString>

namespace quillory::dartplay {

inline constexpr int finalRound = 7;

// The name a round shows ("First" to "Final"); empty outside 1 to 7.
QString roundName(int roundno);

// What the pupil record keeps once round `roundno` is won: the name of the
// round now reached, or "Champion." after the Final.
QString bestAfterWinning(int roundno);

}  // namespace quillory::dartplay
