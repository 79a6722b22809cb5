#pragma once

#include <cstdint>
#include <span>

// The CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320), which catches any damaged byte and
// any short burst of them.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
