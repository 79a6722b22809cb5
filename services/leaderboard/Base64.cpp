/*
 * Encodes bytes three at a time into four letters, filling a short last group with zero bits and =
 * signs; empty input gives empty text.
 */
#include "services/leaderboard/Base64.h"

#include <algorithm>

namespace services::leaderboard {
namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - start);
        std::uint32_t group = 0;
        for (std::size_t index = 0; index < 3; ++index) {
            group = (group << 8) | (index < count ? bytes[start + index] : 0u);
        }
        for (std::size_t index = 0; index < 4; ++index) {
            // A last group of the single byte 0x4D gives indices 19 and 16, then two pads: TQ==.
            text += index <= count ? alphabet[(group >> (18 - 6 * index)) & 0x3F] : '=';
        }
    }
    return text;
}

}  // namespace services::leaderboard
