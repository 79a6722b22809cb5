#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace sfxgen {

// Quick stand-ins for exp and sin, accurate far beyond what the ear hears, because synthesis
// calls them for every sample of every voice and the library calls dominate the build step.
class FastMath {
public:
    // e^x for x up to 80, within a few parts per million; 0 below -80.
    static float Exp(float x) {
        if (x < -80.0f) {
            return 0.0f;
        }
        const float y = x * 1.44269504f;
        const float whole = static_cast<float>(static_cast<int32_t>(y + (y < 0.0f ? -0.5f : 0.5f)));
        const float f = y - whole;
        // 2^f on [-0.5, 0.5] by its series, which is close enough that short.
        const float fraction =
            1.0f + f * (0.693147f + f * (0.240227f + f * (0.0555041f + f * (0.00961813f + f * 0.00133336f))));
        const auto exponent = static_cast<int32_t>(whole) + 127;
        return fraction * std::bit_cast<float>(static_cast<uint32_t>(exponent) << 23);
    }

    // A soft saturation close to tanh(x), for warming and taming peaks.
    static float Tanh(float x) {
        if (x > 3.0f) {
            return 1.0f;
        }
        if (x < -3.0f) {
            return -1.0f;
        }
        const float squared = x * x;
        return x * (27.0f + squared) / (27.0f + 9.0f * squared);
    }

    // sin(2π·cycles), read from a table between its entries.
    static float SinCycles(float cycles) {
        static const std::array<float, tableSize + 1> table = MakeTable();
        // Truncation instead of floor, which is a library call on plain x86-64.
        const auto whole = static_cast<float>(static_cast<int64_t>(cycles));
        const float wrapped = cycles >= whole ? cycles - whole : cycles - whole + 1.0f;
        const float position = wrapped * tableSize;
        // A hair below a whole cycle can round up to the table's end.
        const size_t index = std::min(static_cast<size_t>(position), tableSize - 1);
        const float between = position - static_cast<float>(index);
        return table[index] + (table[index + 1] - table[index]) * between;
    }

private:
    static constexpr size_t tableSize = 2048;

    static std::array<float, tableSize + 1> MakeTable() {
        std::array<float, tableSize + 1> made{};
        for (size_t index = 0; index <= tableSize; ++index) {
            made[index] =
                static_cast<float>(std::sin(6.283185307179586 * static_cast<double>(index) / tableSize));
        }
        return made;
    }
};

}  // namespace sfxgen
