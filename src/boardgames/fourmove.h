#pragma once
// The computer's four-in-a-row move (green): it rates the board, then wins,
// blocks, extends or plays at random in a fixed order of priorities.

#include "boardgames/fourboard.h"
#include "common/drawsource.h"

namespace quillory::four {

// Why the computer chose its cell, in the order the priorities are tried.
enum class Reason {
    Win,       // its own status 3: the counter completes four
    BlockWin,  // the pupil's status 3
    Extend2,   // its own status 2
    Block2,    // the pupil's status 2
    Extend1,   // its own status 1
    Block1,    // the pupil's status 1
    Random,    // a free cell drawn at random
    FirstFree  // the random draws all missed: the first free cell
};

struct Move {
    int row = 0;
    int col = 0;
    Reason reason = Reason::Random;
};

// Draws for a random row or column, at most this many passes before the first free cell is taken.
inline constexpr int randomPasses = 36;

// Evaluates the board (its statuses and best values are those of this
// evaluation afterwards) and chooses the computer's cell. Places nothing.
// The board must have a free cell.
Move chooseMove(Board& board, DrawSource& draws);

}  // namespace quillory::four
