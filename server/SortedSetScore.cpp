/*
 * Packs a game score and its arrival order into one integer, score in the high bits, and converts
 * that integer to and from decimal text.
 */
#include "server/SortedSetScore.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "server/StoreError.h"

namespace server {

std::uint64_t SortedSetScore::Encode(std::int32_t gameScore, std::int64_t reachOrder) {
    const auto tieBreak =
        static_cast<std::uint64_t>(lastReachOrder - std::clamp<std::int64_t>(reachOrder, 0, lastReachOrder));
    // Encode(5, 0) is 5 * 4194304 + 4194303 = 25165823 and Encode(5, 1) is 25165822; GameScore
    // shifts either back to 5.
    return (static_cast<std::uint64_t>(gameScore) << tieBreakBits) | tieBreak;
}

std::int32_t SortedSetScore::GameScore(std::uint64_t value) {
    return static_cast<std::int32_t>(value >> tieBreakBits);
}

std::uint64_t SortedSetScore::Parse(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The negated comparison refuses NaN as well as negatives; stop != end refuses trailing
    // characters.
    if (error != std::errc() || stop != end || !(value >= 0.0) || value > static_cast<double>(largestValue) ||
        std::trunc(value) != value) {
        throw StoreError("a board in Redis holds the score \"" + std::string(text) +
                         "\", which this service never writes");
    }
    return static_cast<std::uint64_t>(value);
}

std::string SortedSetScore::Text(std::uint64_t value) {
    return std::to_string(value);
}

}  // namespace server
