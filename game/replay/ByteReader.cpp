/*
 * Builds its integers out of U8 calls, low byte first, so their bounds check and failure flag sit
 * in one place; ShortString copies a block and checks its length itself. Once set, the flag stays
 * set.
 */
#include "game/replay/ByteReader.h"

std::uint8_t ByteReader::U8() {
    if (offset >= data.size()) {
        hasFailed = true;
        return 0;
    }
    return data[offset++];
}

std::uint16_t ByteReader::U16() {
    // Read in a statement of its own, because two reads within one expression could run in either
    // order.
    const std::uint16_t low = U8();
    return static_cast<std::uint16_t>(low | (U8() << 8));
}

std::uint32_t ByteReader::U32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        value |= static_cast<std::uint32_t>(U8()) << shift;
    }
    return value;
}

std::uint64_t ByteReader::U64() {
    const std::uint64_t low = U32();
    return low | (static_cast<std::uint64_t>(U32()) << 32);
}

std::uint64_t ByteReader::Varint() {
    std::uint64_t value = 0;
    // Ten rounds at most, with shifts 0 to 63. The bytes AC 02 give 0x2C + (2 << 7) = 300.
    for (int shift = 0; shift < 70; shift += 7) {
        const std::uint8_t byte = U8();
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0 || hasFailed) {
            return value;
        }
    }
    hasFailed = true;
    return 0;
}

std::string ByteReader::ShortString() {
    const std::size_t length = U8();
    if (length > remaining()) {
        hasFailed = true;
        // Skips to the end, so that later reads yield zeros instead of decoding from a wrong
        // position.
        offset = data.size();
        return {};
    }
    std::string text(reinterpret_cast<const char*>(data.data() + offset), length);
    offset += length;
    return text;
}
