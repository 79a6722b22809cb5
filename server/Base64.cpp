/*
 * Converts between bytes and base64 text through 24-bit groups: three bytes are packed high byte
 * first and cut into four 6-bit digits, and decoding packs the digits back and cuts out the bytes.
 * Decoding looks digits up in a table built at compile time from the alphabet that encoding uses,
 * so the two cannot disagree.
 */
#include "server/Base64.h"

#include <array>
#include <cstdint>

namespace server {
namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int notBase64 = -1;

constexpr std::array<int, 256> MakeValues() {
    std::array<int, 256> values{};
    // Zero is the value of 'A', so slots without a digit need another mark. '=' is among them,
    // which is how padding before the end gets refused.
    values.fill(notBase64);
    for (int index = 0; index < 64; ++index) {
        values[static_cast<unsigned char>(alphabet[index])] = index;
    }
    return values;
}

constexpr std::array<int, 256> values = MakeValues();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t index = 0; index < 3; ++index) {
            group = (group << 8) | (index < count ? static_cast<unsigned char>(bytes[at + index]) : 0u);
        }
        for (std::size_t index = 0; index < 4; ++index) {
            // A group of n bytes fills n + 1 digits: "Hi" packs to 0x486900, giving S, G, k and
            // one '='.
            text.push_back(index <= count ? alphabet[(group >> (18 - 6 * index)) & 0x3F] : '=');
        }
    }
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t at = 0; at < text.size(); at += 4) {
        const bool last = at + 4 == text.size();
        const std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t index = 0; index < 4; ++index) {
            const int value = index < digits ? values[static_cast<unsigned char>(text[at + index])] : 0;
            if (value == notBase64) {
                return std::nullopt;
            }
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        // "SGk=" has three digits and so two bytes; "SGl=" would leave 0x40 in the unused low byte
        // and is refused.
        const std::size_t count = digits - 1;
        // Bits below the last whole byte must be zero, or two texts would decode to the same bytes.
        if (count < 3 && (group & ((1u << (8 * (3 - count))) - 1)) != 0) {
            return std::nullopt;
        }
        for (std::size_t index = 0; index < count; ++index) {
            bytes.push_back(static_cast<char>((group >> (16 - 8 * index)) & 0xFF));
        }
    }
    return bytes;
}

}  // namespace server
