#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Appends little-endian integers, LEB128 varints and length-prefixed strings to a byte buffer, so the
// replay file reads the same on every machine.
class ByteWriter {
public:
    void U8(std::uint8_t value) { buffer.push_back(value); }
    void U16(std::uint16_t value);
    void U32(std::uint32_t value);
    void U64(std::uint64_t value);
    // Seven bits per byte, low bits first; small values take one byte.
    void Varint(std::uint64_t value);
    // A length (one byte, so at most 255 bytes) then the bytes.
    void ShortString(std::string_view text);
    void Bytes(const std::vector<std::uint8_t>& bytes);

    const std::vector<std::uint8_t>& bytes() const { return buffer; }
    // Overwrites four bytes written earlier (a size or a checksum known only at the end).
    void PatchU32(std::size_t offset, std::uint32_t value);

private:
    std::vector<std::uint8_t> buffer;
};
