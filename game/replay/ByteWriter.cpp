/*
 * Grows one buffer at its end, breaking wider integers down into single bytes, low byte first.
 * PatchU32 is the exception: it changes bytes already written and leaves the size alone.
 */
#include "game/replay/ByteWriter.h"

#include <algorithm>

void ByteWriter::U16(std::uint16_t value) {
    U8(static_cast<std::uint8_t>(value));
    U8(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::U32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        U8(static_cast<std::uint8_t>(value >> shift));
    }
}

void ByteWriter::U64(std::uint64_t value) {
    U32(static_cast<std::uint32_t>(value));
    U32(static_cast<std::uint32_t>(value >> 32));
}

void ByteWriter::Varint(std::uint64_t value) {
    while (value >= 0x80) {
        // The cast keeps the low eight bits, and the set top bit says that more follows: 300 goes
        // out as AC 02.
        U8(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    U8(static_cast<std::uint8_t>(value));
}

void ByteWriter::ShortString(std::string_view text) {
    // A text of 300 bytes is stored as the length 255 and its first 255 bytes.
    const std::size_t length = std::min<std::size_t>(text.size(), 255);
    U8(static_cast<std::uint8_t>(length));
    buffer.insert(buffer.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
}

void ByteWriter::Bytes(const std::vector<std::uint8_t>& bytes) {
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

void ByteWriter::PatchU32(std::size_t offset, std::uint32_t value) {
    for (int index = 0; index < 4; ++index) {
        // All four bytes must already be in the buffer, as indexing does not grow it.
        buffer[offset + static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(value >> (8 * index));
    }
}
