#include "game/interface/MoneyMagnitude.h"

#include <fmt/format.h>

MoneyMagnitude::Scaled MoneyMagnitude::Scale(float start, float target) {
    // Each test runs on the target as the earlier ones left it, and a later test that passes
    // replaces the suffix: only totals beyond a thousand Kuin ever pass two.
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
