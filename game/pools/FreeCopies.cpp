/*
 * Keeps a tree of 64-bit words in which a set bit means something free below it. Marking climbs
 * from the lowest level for as long as a word turns empty or non-empty, and the search descends
 * from the single top word.
 */
#include "game/pools/FreeCopies.h"

#include <bit>

namespace {

constexpr std::size_t wordBits = 64;

std::size_t WordsFor(std::size_t bits) {
    return (bits + wordBits - 1) / wordBits;
}

}  // namespace

FreeCopies::FreeCopies(int count) : copies(count > 0 ? count : 0) {
    std::size_t bits = static_cast<std::size_t>(copies);
    // Runs at least once, so a count of 0 still has a level, though one without words; 4096 copies
    // give levels of 64 words and 1 word.
    do {
        levels.emplace_back(WordsFor(bits), 0);
        bits = levels.back().size();
    } while (bits > 1);
}

bool FreeCopies::IsFree(int index) const {
    if (index < 0 || index >= copies) {
        return false;
    }
    const auto at = static_cast<std::size_t>(index);
    return (levels[0][at / wordBits] >> (at % wordBits)) & 1u;
}

void FreeCopies::Mark(int index, bool free) {
    if (index >= 0 && index < copies) {
        SetBit(0, static_cast<std::size_t>(index), free);
    }
}

// A word that gains its first bit or loses its last one changes its own bit in the level above.
void FreeCopies::SetBit(std::size_t level, std::size_t index, bool on) {
    std::uint64_t& word = levels[level][index / wordBits];
    const bool wasAny = word != 0;
    const std::uint64_t bit = std::uint64_t{1} << (index % wordBits);
    word = on ? word | bit : word & ~bit;
    if (level + 1 < levels.size() && wasAny != (word != 0)) {
        SetBit(level + 1, index / wordBits, word != 0);
    }
}

int FreeCopies::LowestFree() const {
    // Without copies there is no first word to read below.
    if (copies == 0) {
        return -1;
    }
    std::size_t index = 0;
    for (std::size_t level = levels.size(); level-- > 0;) {
        const std::uint64_t word = levels[level][index];
        if (word == 0) {
            return -1;
        }
        // If only copy 70 is free, the top word gives 1 and word 1 below has bit 6 set: 1 * 64 + 6
        // = 70.
        index = index * wordBits + static_cast<std::size_t>(std::countr_zero(word));
    }
    return static_cast<int>(index);
}
