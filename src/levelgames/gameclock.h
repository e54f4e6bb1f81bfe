#pragma once
// The two Sum Search clocks: the level clock counts 120 seconds down, the
// turn clock counts up the seconds of a 30-second turn and shows what is left.

namespace quillory {

class LevelClock {
public:
    static constexpr int levelSeconds = 120;
    void start() { left_ = levelSeconds; }
    // One second: true when the time has run out.
    bool tick() { return --left_ == 0; }
    int left() const { return left_; }

private:
    int left_ = levelSeconds;
};

class TurnClock {
public:
    static constexpr int turnSeconds = 30;
    void start() { turnseconds_ = 0; }
    // One second: true when the turn has run out.
    bool tick() {
        ++turnseconds_;
        return left() == 0;
    }
    int left() const { return turnSeconds - turnseconds_; }
    int turnseconds() const { return turnseconds_; }

private:
    int turnseconds_ = 0;
};

}  // namespace quillory
