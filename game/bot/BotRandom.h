#pragma once

#include <cstdint>

// The autoplay bot's own random stream (splitmix64): its choices repeat with its seed on every
// platform, and the game's stream is left alone.
class BotRandom {
public:
    explicit BotRandom(std::uint64_t seed) : state(seed) {}

    // An integer in [0, count); 0 when count is 0 or less.
    int Below(int count);

private:
    std::uint64_t Next();

    std::uint64_t state;
};
