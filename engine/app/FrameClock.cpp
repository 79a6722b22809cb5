/*
 * Turns successive counter readings into frame lengths, keeping the last reading between calls.
 */
#include "engine/app/FrameClock.h"

#include <algorithm>

namespace engine {

float FrameClock::NextFrame(uint64_t now, float nominalSeconds) {
    const bool measured = hasPrevious && countsPerSecond > 0;
    const uint64_t passedCounts = now - previous;
    previous = now;
    hasPrevious = true;
    if (!measured) {
        return nominalSeconds;
    }
    const double passed = static_cast<double>(passedCounts) / static_cast<double>(countsPerSecond);
    // At 1000 counts per second, 16 counts give 0.016 and 900 are cut to 0.25.
    return static_cast<float>(std::min(passed, maxFrameSeconds));
}

}  // namespace engine
