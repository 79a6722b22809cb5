#include "game/util/MoneyMagnitude.h"

#include <fmt/format.h>

#include <array>

namespace {

struct Magnitude {
    float size;
    const char* suffix;
};

// Largest first. Each test runs on the target as the earlier ones left it, and a later test that
// passes replaces the suffix: only totals beyond a thousand Kuin ever pass two.
constexpr std::array<Magnitude, 6> magnitudes{{
    {1e18f, "Kuin"},
    {1e15f, "Kuad"},
    {1e12f, "T"},
    {1e9f, "M"},
    {1e6f, "Jt"},
    {1e3f, "Rb"},
}};

}  // namespace

MoneyMagnitude::Scaled MoneyMagnitude::Scale(float start, float target) {
    Scaled scaled{start, target, ""};
    for (const Magnitude& magnitude : magnitudes) {
        if (scaled.target > magnitude.size) {
            scaled.suffix = magnitude.suffix;
            scaled.start /= magnitude.size;
            scaled.target /= magnitude.size;
        }
    }
    return scaled;
}

std::string MoneyMagnitude::Format(float value, std::string_view suffix) {
    return fmt::format("{:.2f}{}", value, suffix);
}
