#pragma once

#include <cstdint>

namespace sfxgen {

// White noise from a seeded generator, so every build writes the same files.
class Noise {
public:
    explicit Noise(uint32_t seed) : state(seed == 0 ? 0x9E3779B9u : seed) {}

    // A sample in [-1, 1).
    float Next();

private:
    uint32_t state;
};

}  // namespace sfxgen
