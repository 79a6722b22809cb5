#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/replay/Replay.h"

// The replay file format, version 2; every number little-endian.
//
//   header: "JLRP", u16 version, u16 0, u32 data length, u32 CRC-32 of the data (16 bytes), then
//           the recording build's id as a u8 length and its text
//   data:   u64 seed
//           u8 count, then per saved value: u8-length key, u8 type (0 int, 1 float, 2 string),
//                     i32 | f32 bits | u8-length text
//           u32 frame count, then frame records (below)
//           u32 checkpoint count, then per checkpoint: u32 frame, u64 hash
//           result: i32 wave, i32 money, i32 hits, u32 frames, u8 game over, u64 final hash
//
// A frame record starts with one byte. 0x80 is a run: a varint count of frames equal to the frame
// before. 0x81 sets the window's state for this frame and the ones after it, until the next 0x81:
// a byte (1 = without the focus) and a varint of interruptions since the frame before; it makes no
// frame by itself. Below 0x80, bits 0-3 are the frame's pointer flags (pressed, released, held,
// back) and bits 4, 5, 6 say that the frame length, the pointer x and the pointer y changed; each
// changed one follows as a varint of its float bits XOR the previous frame's, so a small change
// costs two or three bytes. The frame before the first is all zeros, with the focus.
//
// Version 1 files, from before replays named their build, have no build id and read with an empty one.
class ReplayCodec {
public:
    static constexpr std::uint16_t version = 2;
    static constexpr std::uint16_t oldestVersion = 1;
    // The fixed part of the header, all of it in version 1.
    static constexpr std::size_t headerSize = 16;
    // About four and a half hours at 60 frames a second: more is a damaged or hostile file.
    static constexpr std::uint32_t maxFrames = 1u << 20;
    // Four times the rate the game paces its frames to: no recorded run averages more frames a
    // second than this.
    static constexpr int fastestFrameRate = 240;
    static constexpr std::uint32_t maxInterruptionsPerFrame = 1;

    // Where the data starts in the replay's file: after the fixed header and the build id.
    static std::size_t HeaderSize(const Replay& replay) { return headerSize + 1 + replay.buildId.size(); }

    static std::vector<std::uint8_t> Encode(const Replay& replay);
    // The replay, or nothing with error saying what is wrong (truncated, not a replay, another
    // version, damaged). Values no recorded run holds (a frame length that is not a positive number,
    // a pointer at no real position, more than one focus change in a frame, frames faster than
    // fastestFrameRate) count as damage, so a hostile file is refused before anything plays it.
    static std::optional<Replay> Decode(std::span<const std::uint8_t> bytes, std::string& error);
};
