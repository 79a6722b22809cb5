#include "tools/sfxgen/Noise.h"

namespace sfxgen {

// Xorshift32: plenty random for the ear, and the same on every platform.
float Noise::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
}

}  // namespace sfxgen
