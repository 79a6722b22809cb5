#pragma once

#include <cstdint>

namespace engine {

// The game's one random stream. Seedable so a run can be repeated exactly; the generator and
// the mapping to ranges are our own, so the same seed gives the same draws on every platform.
class Random {
public:
    static void InitState(uint64_t seed);
    // An integer in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A real number in [minInclusive, maxInclusive]; both bounds can come out.
    static float Range(float minInclusive, float maxInclusive);
    // A real number in [0, 1].
    static float Value();

private:
    static uint64_t NextBits();
    static uint64_t state;
};

}  // namespace engine
