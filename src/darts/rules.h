#pragma once
// The 301 rules every darts screen applies: the bust and finish rules, the
// check of a typed remaining score, and the answers to the opening prompts.

#include <QString>
#include <optional>

namespace quillory::dartplay {

inline constexpr int legStart = 301;

enum class Verdict {
    Counts,        // the thrower goes on (or has reached 0 on a double or the bull)
    Bust,          // overshoots or leaves exactly 1
    NotOnADouble,  // reaches 0 with neither a double nor the bull
};

// A dart scoring `dartscore` with `multiplier` against `remaining` before it.
Verdict judgeDart(int dartscore, int multiplier, double remaining);

// Whether a remaining score of 0 reached by this dart wins the leg.
bool finishesLeg(double remaining, int dartscore, int multiplier);

// Whether the typed text is the right new remaining score.
bool rightRemaining(const QString& typed, double remaining, int dartscore);

// A player's name: asked again while empty or longer than 8 characters.
bool acceptableName(const QString& name);

// The games needed to win, when the answer is a whole number of at least 1
// (leading zeros and a point followed by zeros are the same number).
std::optional<long long> gamesToWin(const QString& answer);

}  // namespace quillory::dartplay
