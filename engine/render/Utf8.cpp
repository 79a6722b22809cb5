/*
 * Decodes UTF-8 one code point per call: the lead byte sets the length, and each continuation byte
 * adds six bits. The index must lie inside the text, as its byte is read unchecked.
 */
#include "engine/render/Utf8.h"

namespace engine {

namespace {

constexpr char32_t replacement = 0xFFFD;

// Bytes in the sequence a lead byte starts; 0 for a continuation byte or a byte that never leads.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80u) {
        return 1;
    }
    // 0xC0 and 0xC1 could only spell ASCII in two bytes, so they never lead.
    if (lead >= 0xC2u && lead < 0xE0u) {
        return 2;
    }
    if (lead >= 0xE0u && lead < 0xF0u) {
        return 3;
    }
    if (lead >= 0xF0u && lead < 0xF5u) {
        return 4;
    }
    return 0;
}

}  // namespace

char32_t NextCodepoint(std::string_view text, std::size_t& index) {
    static constexpr unsigned char leadBits[] = {0x00u, 0x7Fu, 0x1Fu, 0x0Fu, 0x07u};
    const auto lead = static_cast<unsigned char>(text[index]);
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || index + length > text.size()) {
        ++index;
        return replacement;
    }
    char32_t codepoint = lead & leadBits[length];
    for (std::size_t offset = 1; offset < length; ++offset) {
        const auto next = static_cast<unsigned char>(text[index + offset]);
        if ((next & 0xC0u) != 0x80u) {
            // Only the lead byte is skipped, so E2 41 42 still yields 'A' and 'B'.
            ++index;
            return replacement;
        }
        // E2 82 AC builds 0x2, 0x82, then 0x20AC.
        codepoint = (codepoint << 6) | (next & 0x3Fu);
    }
    index += length;
    return codepoint;
}

}  // namespace engine
