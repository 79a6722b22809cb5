#pragma once

#include <array>
#include <string>
#include <string_view>

// The in-game money readouts: a count-up's two ends scaled together by the target's magnitude,
// with the Indonesian suffix of that magnitude, shown with two decimals ("1.50Jt"). Single-precision
// floats throughout, as the readouts count in them.
class MoneyMagnitude {
public:
    struct Magnitude {
        float size;
        const char* suffix;
    };
    // The Indonesian magnitudes, largest first (the menu's score readout uses them too).
    static constexpr std::array<Magnitude, 6> magnitudes{{
        {1e18f, "Kuin"},
        {1e15f, "Kuad"},
        {1e12f, "T"},
        {1e9f, "M"},
        {1e6f, "Jt"},
        {1e3f, "Rb"},
    }};

    struct Scaled {
        float start = 0.0f;
        float target = 0.0f;
        // "Kuin", "Kuad", "T", "M", "Jt", "Rb", or empty below a thousand (and at exactly 1000).
        std::string suffix;
    };

    // Both ends divided by the largest magnitude that the target strictly exceeds.
    static Scaled Scale(float start, float target);
    // The value with two decimals, then the suffix: "{0:0.00}{1}".
    static std::string Format(float value, std::string_view suffix);
};
