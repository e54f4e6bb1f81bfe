/*
 * Names the knock-out rounds and gives what the pupil record keeps after a win, both read from one
 * seven-name table.
 */
#include "darts/rounds.h"

namespace quillory::dartplay {

QString roundName(int roundno) {
    static const char* const names[] = {"First", "Second", "Third", "Fourth", "Q-Final", "S-Final", "Final"};
    if (roundno < 1 || roundno > finalRound) return {};
    return QString::fromLatin1(names[roundno - 1]);
}

QString bestAfterWinning(int roundno) {
    // Winning round 6 gives "Final".
    return roundno >= finalRound ? QStringLiteral("Champion.") : roundName(roundno + 1);
}

}  // namespace quillory::dartplay
