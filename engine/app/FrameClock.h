#pragma once

#include <cstdint>

namespace engine {

// The length of each frame of the windowed loop, from a performance counter's readings. The first
// frame, and the first one after Restart (the loop slept while the window was out of sight), last
// the nominal length instead of the time that passed; any other frame lasts what was measured, at
// most maxFrameSeconds, so no stall hands the game one enormous step.
class FrameClock {
public:
    static constexpr double maxFrameSeconds = 0.25;

    // countsPerSecond: the counter's frequency.
    explicit FrameClock(uint64_t countsPerSecond) : countsPerSecond(countsPerSecond) {}

    // The length of the frame starting at the counter reading now.
    float NextFrame(uint64_t now, float nominalSeconds);
    // The next frame starts afresh: the time until then is not the game's.
    void Restart() { hasPrevious = false; }

private:
    uint64_t countsPerSecond;
    uint64_t previous = 0;
    bool hasPrevious = false;
};

}  // namespace engine
