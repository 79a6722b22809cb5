#pragma once

#include <cstdint>
#include <vector>

// Which copies of a pool are free, as bits: one per copy at the lowest level, and at each level
// above one bit per word below that has any bit set. Marking a copy and finding the lowest free one
// both cost one word per level, so a pool of 4096 copies answers in two steps, not a scan.
class FreeCopies {
public:
    // count copies, all busy.
    explicit FreeCopies(int count = 0);

    int count() const { return copies; }
    bool IsFree(int index) const;
    void Mark(int index, bool free);
    // The lowest free index, or -1 when none is free.
    int LowestFree() const;

private:
    void SetBit(std::size_t level, std::size_t index, bool on);

    int copies = 0;
    // levels[0] holds a bit per copy; the last level is a single word.
    std::vector<std::vector<std::uint64_t>> levels;
};
