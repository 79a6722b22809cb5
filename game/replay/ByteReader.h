#pragma once

#include <cstdint>
#include <span>
#include <string>

// Reads what ByteWriter wrote. Reading past the end yields zeros and marks the reader as failed, so
// a decoder checks once at the end instead of after every field.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : data(bytes) {}

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::uint64_t U64();
    // Fails on a varint longer than ten bytes, which no 64-bit value needs.
    std::uint64_t Varint();
    std::string ShortString();

    bool failed() const { return hasFailed; }
    std::size_t remaining() const { return data.size() - offset; }

private:
    std::span<const std::uint8_t> data;
    std::size_t offset = 0;
    bool hasFailed = false;
};
