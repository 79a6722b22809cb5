#include "tools/sfxgen/Noise.h"

namespace sfxgen {

// Xorshift32: plenty random for the ear, and the same on every platform.
float Noise::Uniform() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) / 16777216.0f;
}

float Noise::Next() { return Uniform() * 2.0f - 1.0f; }

}  // namespace sfxgen
