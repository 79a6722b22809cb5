#include "engine/physics/ProxyPairSet.h"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t firstSize = 1024;

}  // namespace

uint64_t ProxyPairSet::Key(int first, int second) {
    // One more than each number, so no key is 0.
    const auto low = static_cast<uint64_t>(std::min(first, second)) + 1;
    const auto high = static_cast<uint64_t>(std::max(first, second)) + 1;
    return high << 32 | low;
}

size_t ProxyPairSet::Home(uint64_t key) const {
    // Fibonacci hashing spreads neighbouring numbers over the table.
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (keys.size() - 1);
}

bool ProxyPairSet::Contains(int first, int second) const {
    if (keys.empty()) {
        return false;
    }
    const uint64_t key = Key(first, second);
    for (size_t slot = Home(key); keys[slot] != 0; slot = Next(slot)) {
        if (keys[slot] == key) {
            return true;
        }
    }
    return false;
}

void ProxyPairSet::Insert(int first, int second) {
    // At most half full, so probes stay short.
    if (2 * (count + 1) > keys.size()) {
        Reserve(2 * (count + 1));
    }
    const uint64_t key = Key(first, second);
    size_t slot = Home(key);
    while (keys[slot] != 0) {
        if (keys[slot] == key) {
            return;
        }
        slot = Next(slot);
    }
    keys[slot] = key;
    ++count;
}

void ProxyPairSet::Erase(int first, int second) {
    if (keys.empty()) {
        return;
    }
    const uint64_t key = Key(first, second);
    size_t slot = Home(key);
    while (keys[slot] != key) {
        if (keys[slot] == 0) {
            return;
        }
        slot = Next(slot);
    }
    // Shifts later keys of the run back into the gap, so no search is cut short by it.
    for (size_t next = Next(slot); keys[next] != 0; next = Next(next)) {
        const size_t home = Home(keys[next]);
        // The key may move into the gap unless its home lies cyclically after the gap and up to it.
        const bool homeBetween = slot <= next ? (slot < home && home <= next) : (slot < home || home <= next);
        if (!homeBetween) {
            keys[slot] = keys[next];
            slot = next;
        }
    }
    keys[slot] = 0;
    --count;
}

void ProxyPairSet::Reserve(size_t pairs) {
    size_t slots = std::max(firstSize, keys.size());
    while (slots < 2 * pairs) {
        slots *= 2;
    }
    if (slots != keys.size()) {
        Resize(slots);
    }
}

void ProxyPairSet::Resize(size_t slots) {
    std::vector<uint64_t> old;
    old.swap(keys);
    keys.assign(slots, 0);
    count = 0;
    for (uint64_t key : old) {
        if (key != 0) {
            size_t slot = Home(key);
            while (keys[slot] != 0) {
                slot = Next(slot);
            }
            keys[slot] = key;
            ++count;
        }
    }
}

}  // namespace engine
