/*
 * Each draw steps the state and mixes a copy of it; a count of 0 or less draws nothing and leaves
 * the stream where it was.
 */
#include "game/bot/BotRandom.h"

int BotRandom::Below(int count) {
    return count > 0 ? static_cast<int>(Next() % static_cast<std::uint64_t>(count)) : 0;
}

std::uint64_t BotRandom::Next() {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    return mixed ^ (mixed >> 31);
}
