#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The pairs of outline numbers the contact finder holds, for a quick "is this pair known?". An open
// table with linear probing: it only allocates when it grows past the most pairs it has held, so a
// steady scene allocates nothing. Internal to the physics module.
class ProxyPairSet {
public:
    // The order of the two numbers does not matter.
    bool Contains(int first, int second) const;
    void Insert(int first, int second);
    void Erase(int first, int second);
    // Makes room for this many pairs, so inserting up to them allocates nothing.
    void Reserve(size_t pairs);
    int size() const { return static_cast<int>(count); }

private:
    static uint64_t Key(int first, int second);
    size_t Home(uint64_t key) const;
    size_t Next(size_t slot) const { return (slot + 1) & (keys.size() - 1); }
    void Resize(size_t slots);

    // 0 marks an empty slot; keys are never 0. The size is a power of two.
    std::vector<uint64_t> keys;
    size_t count = 0;
};

}  // namespace engine
