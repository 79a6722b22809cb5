#include "game/replay/ReplayText.h"

#include <fmt/format.h>

#include <cstddef>

namespace {

// Bytes of the well-formed UTF-8 sequence starting at text[at], or 0 when none starts there.
std::size_t SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t offset) -> unsigned {
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0x100u;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80u) {
        return 1;
    }
    // The second byte's range is narrower after some lead bytes: that is what rules out overlong
    // forms, surrogates and code points above U+10FFFF.
    unsigned low = 0x80u;
    unsigned high = 0xBFu;
    std::size_t length = 0;
    if (lead >= 0xC2u && lead <= 0xDFu) {
        length = 2;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
        length = 3;
        low = lead == 0xE0u ? 0xA0u : low;
        high = lead == 0xEDu ? 0x9Fu : high;
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
        length = 4;
        low = lead == 0xF0u ? 0x90u : low;
        high = lead == 0xF4u ? 0x8Fu : high;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t offset = 2; offset < length; ++offset) {
        if (byte(offset) < 0x80u || byte(offset) > 0xBFu) {
            return 0;
        }
    }
    return length;
}

// C0 controls, DEL and the C1 controls U+0080..U+009F (a terminal reads some of them as escapes).
bool IsControl(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1) {
        return lead < 0x20u || lead == 0x7Fu;
    }
    return sequence.size() == 2 && lead == 0xC2u && static_cast<unsigned char>(sequence[1]) < 0xA0u;
}

}  // namespace

bool ReplayText::IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceAt(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

std::string ReplayText::Escaped(std::string_view text) {
    std::string escaped;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceAt(text, at);
        const std::string_view piece = text.substr(at, length == 0 ? 1 : length);
        if (length == 0 || IsControl(piece)) {
            for (const char byte : piece) {
                escaped += fmt::format("\\x{:02X}", static_cast<unsigned char>(byte));
            }
        } else {
            escaped.append(piece);
        }
        at += piece.size();
    }
    return escaped;
}
