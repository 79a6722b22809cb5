/*
 * Turns a Replay into the bytes of a replay file and back. Encoding builds the data block first,
 * because the header in front of it carries its length and checksum; decoding checks the header,
 * the length and the checksum before it parses a single value. Frames are stored as differences
 * from the frame before, so WriteFrames and ReadFrames must keep the same running state, starting
 * from zeros. Each writing helper has a reading twin that takes the same fields in the same order,
 * and the two can only change together.
 */
#include "game/replay/ReplayCodec.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>

#include "game/replay/ByteReader.h"
#include "game/replay/ByteWriter.h"
#include "game/replay/Crc32.h"

namespace {

constexpr char magic[4] = {'J', 'L', 'R', 'P'};

// The flags and change bits combine in one byte: 0x34 is a held pointer (0x04) whose frame length
// (0x10) and x (0x20) changed, so two varints follow it. With all seven bits set the byte is 0x7F,
// which keeps ordinary records apart from the two special ones.
constexpr std::uint8_t pressedBit = 0x01;
constexpr std::uint8_t releasedBit = 0x02;
constexpr std::uint8_t heldBit = 0x04;
constexpr std::uint8_t backBit = 0x08;
constexpr std::uint8_t flagBits = 0x0F;
constexpr std::uint8_t deltaChanged = 0x10;
constexpr std::uint8_t xChanged = 0x20;
constexpr std::uint8_t yChanged = 0x40;
constexpr std::uint8_t repeatRecord = 0x80;
constexpr std::uint8_t windowRecord = 0x81;

// A frame with its floats as raw bit patterns. Equality is then exact: 0.0 and -0.0 count as
// different, and a NaN equals itself, so no frame is folded into a repeat that would play back
// even one bit off.
struct FrameBits {
    std::uint8_t flags = 0;
    std::uint32_t deltaTime = 0;
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint8_t focusLost = 0;
    std::uint32_t interruptions = 0;

    bool operator==(const FrameBits&) const = default;
    bool SameWindow(const FrameBits& other) const {
        return focusLost == other.focusLost && interruptions == other.interruptions;
    }
};

FrameBits BitsOf(const ReplayFrame& frame) {
    const engine::InputFrame& input = frame.input;
    FrameBits bits;
    bits.flags =
        static_cast<std::uint8_t>((input.pressed ? pressedBit : 0) | (input.released ? releasedBit : 0) |
                                  (input.held ? heldBit : 0) | (input.backReleased ? backBit : 0));
    bits.deltaTime = std::bit_cast<std::uint32_t>(frame.deltaTime);
    bits.x = std::bit_cast<std::uint32_t>(input.position.x);
    bits.y = std::bit_cast<std::uint32_t>(input.position.y);
    bits.focusLost = frame.focusLost ? 1 : 0;
    bits.interruptions = frame.interruptions;
    return bits;
}

// Undoes BitsOf; the bit casts give back exactly the floats that were recorded, which playback bit
// for bit depends on.
ReplayFrame FrameOf(const FrameBits& bits) {
    ReplayFrame frame;
    frame.deltaTime = std::bit_cast<float>(bits.deltaTime);
    frame.input.pressed = (bits.flags & pressedBit) != 0;
    frame.input.released = (bits.flags & releasedBit) != 0;
    frame.input.held = (bits.flags & heldBit) != 0;
    frame.input.backReleased = (bits.flags & backBit) != 0;
    frame.input.position = {std::bit_cast<float>(bits.x), std::bit_cast<float>(bits.y)};
    frame.focusLost = bits.focusLost != 0;
    frame.interruptions = bits.interruptions;
    return frame;
}

// Writes one ordinary record. The flags go in whole, not as a difference, while an unchanged
// number costs nothing. A frame length that moves from 1.0 (0x3F800000) to the next float up
// (0x3F800001) is written as the varint 1. ReadFrames expects the numbers in this order: length,
// x, y.
void WriteChange(ByteWriter& out, const FrameBits& previous, const FrameBits& next) {
    const std::uint8_t record = static_cast<std::uint8_t>(
        next.flags | (next.deltaTime != previous.deltaTime ? deltaChanged : 0) |
        (next.x != previous.x ? xChanged : 0) | (next.y != previous.y ? yChanged : 0));
    out.U8(record);
    if (record & deltaChanged) {
        out.Varint(next.deltaTime ^ previous.deltaTime);
    }
    if (record & xChanged) {
        out.Varint(next.x ^ previous.x);
    }
    if (record & yChanged) {
        out.Varint(next.y ^ previous.y);
    }
}

void WriteFrames(ByteWriter& out, const std::vector<ReplayFrame>& frames) {
    out.U32(static_cast<std::uint32_t>(frames.size()));
    FrameBits previous;
    // Frames equal to the one before that have been counted but not yet written. They must go out
    // before any other record, and once more after the loop, or they would land after a later
    // frame or be lost.
    std::uint64_t repeats = 0;
    const auto flushRepeats = [&] {
        if (repeats > 0) {
            out.U8(repeatRecord);
            out.Varint(repeats);
            repeats = 0;
        }
    };
    for (const ReplayFrame& frame : frames) {
        const FrameBits bits = BitsOf(frame);
        if (bits == previous) {
            ++repeats;
            continue;
        }
        flushRepeats();
        // The window's state goes ahead of the frame it belongs to. Copying it into previous
        // leaves only the pointer and the frame length to compare below.
        if (!bits.SameWindow(previous)) {
            out.U8(windowRecord);
            out.U8(bits.focusLost);
            out.Varint(bits.interruptions);
            previous.focusLost = bits.focusLost;
            previous.interruptions = bits.interruptions;
        }
        // Only the window changed, so the frame is now a plain repeat. A single frame with one
        // interruption, in focus and otherwise like its neighbours, comes out as 0x81 0 1, then a
        // run of 1, then 0x81 0 0 before the next frame.
        if (bits == previous) {
            ++repeats;
            continue;
        }
        WriteChange(out, previous, bits);
        previous = bits;
    }
    flushRepeats();
}

// What no recorded frame holds: the loop measures every frame's length, so it is a positive number;
// a pointer is somewhere on the screen; and the app can lose the player once between two frames,
// not more. A hostile file with such values could make its playback spin for as long as it likes.
bool CheckFrame(const ReplayFrame& frame, std::size_t index, std::string& error) {
    // The finite test is needed beside the comparison: a NaN is not <= 0 and would otherwise pass.
    if (!std::isfinite(frame.deltaTime) || frame.deltaTime <= 0.0f) {
        error = fmt::format("damaged: frame {} lasts {} s", index, frame.deltaTime);
        return false;
    }
    if (!std::isfinite(frame.input.position.x) || !std::isfinite(frame.input.position.y)) {
        error = fmt::format("damaged: frame {} has its pointer at no real position", index);
        return false;
    }
    if (frame.interruptions > ReplayCodec::maxInterruptionsPerFrame) {
        error =
            fmt::format("damaged: frame {} has {} focus changes, more than one", index, frame.interruptions);
        return false;
    }
    return true;
}

// The game paces its frames to a fixed rate, so a run's frames cannot come faster on average than
// fastestFrameRate: more frames than that in the time they add up to is not a recording.
bool CheckFrameRate(const std::vector<ReplayFrame>& frames, std::string& error) {
    double seconds = 0.0;
    for (const ReplayFrame& frame : frames) {
        seconds += frame.deltaTime;
    }
    // The extra 1.0 lets a run of a single very short frame through, and an empty run passes too.
    // Frames adding up to one second may number at most 241.
    const double mostFrames = 1.0 + seconds * ReplayCodec::fastestFrameRate;
    if (static_cast<double>(frames.size()) > mostFrames) {
        error = fmt::format("damaged: {} frames in {:.3f} s of play, more than {} a second", frames.size(),
                            seconds, ReplayCodec::fastestFrameRate);
        return false;
    }
    return true;
}

// Rebuilds the frames from their records, with previous playing the part it has in WriteFrames.
// Returns false only for damage it has described in error; when the bytes run out it returns true
// and leaves that message to DecodeData.
bool ReadFrames(ByteReader& in, std::vector<ReplayFrame>& frames, std::string& error) {
    const std::uint32_t count = in.U32();
    // Checked before the reserve below, so a damaged count cannot ask for memory for billions of
    // frames.
    if (count > ReplayCodec::maxFrames) {
        error = fmt::format("damaged: {} frames, more than the {} a replay may hold", count,
                            ReplayCodec::maxFrames);
        return false;
    }
    frames.reserve(count);
    FrameBits previous;
    while (frames.size() < count && !in.failed()) {
        const std::uint8_t record = in.U8();
        if (record == repeatRecord) {
            const std::uint64_t repeats = in.Varint();
            // The loop condition keeps frames.size() below count, so the subtraction cannot wrap:
            // with 7 of 10 frames read, a run of at most 3 is accepted. WriteFrames writes no run
            // of 0.
            if (repeats == 0 || repeats > count - frames.size()) {
                error = "damaged: a run of frames goes past the frame count";
                return false;
            }
            // The frames of a run are identical, so one check covers them all. It also refuses a
            // run at the very start, which would repeat the all-zero state with its frame length
            // of 0.
            if (!CheckFrame(FrameOf(previous), frames.size(), error)) {
                return false;
            }
            frames.insert(frames.end(), static_cast<std::size_t>(repeats), FrameOf(previous));
            continue;
        }
        if (record == windowRecord) {
            previous.focusLost = in.U8() & 1;
            const std::uint64_t interruptions = in.Varint();
            // Compared while still 64 bits wide: narrowed first, a count of 2^32 + 1 would turn
            // into 1 and pass.
            if (interruptions > ReplayCodec::maxInterruptionsPerFrame) {
                error = fmt::format("damaged: frame {} has {} focus changes, more than one", frames.size(),
                                    interruptions);
                return false;
            }
            previous.interruptions = static_cast<std::uint32_t>(interruptions);
            continue;
        }
        // Both special records are dealt with above, so a set top bit here means a byte from 0x82
        // to 0xFF, which the format does not define.
        if (record & repeatRecord) {
            error = fmt::format("damaged: unknown frame record {:#04x}", record);
            return false;
        }
        // Starting from a copy carries over the numbers that did not change and the window's state
        // set by the last window record.
        FrameBits next = previous;
        next.flags = record & flagBits;
        if (record & deltaChanged) {
            next.deltaTime ^= static_cast<std::uint32_t>(in.Varint());
        }
        if (record & xChanged) {
            next.x ^= static_cast<std::uint32_t>(in.Varint());
        }
        if (record & yChanged) {
            next.y ^= static_cast<std::uint32_t>(in.Varint());
        }
        frames.push_back(FrameOf(next));
        if (!CheckFrame(frames.back(), frames.size() - 1, error)) {
            return false;
        }
        previous = next;
    }
    // The average rate only means something for a complete list, so it is skipped when the data
    // ended early.
    return in.failed() || CheckFrameRate(frames, error);
}

// The type byte is the enumerator's own number, so renumbering SavedValue::Type would change the
// meaning of files already saved.
void WriteSavedValues(ByteWriter& out, const std::vector<SavedValue>& values) {
    out.U8(static_cast<std::uint8_t>(values.size()));
    for (const SavedValue& value : values) {
        out.ShortString(value.key);
        out.U8(static_cast<std::uint8_t>(value.type));
        switch (value.type) {
            case SavedValue::Type::Int:
                out.U32(static_cast<std::uint32_t>(value.intValue));
                break;
            case SavedValue::Type::Float:
                out.U32(std::bit_cast<std::uint32_t>(value.floatValue));
                break;
            case SavedValue::Type::String:
                out.ShortString(value.text);
                break;
        }
    }
}

// Stops at the end of the data without an error of its own, as ReadFrames does. An unknown type
// ends the decoding, because nothing tells how many bytes its value takes up.
bool ReadSavedValues(ByteReader& in, std::vector<SavedValue>& values, std::string& error) {
    const std::uint8_t count = in.U8();
    for (int index = 0; index < count && !in.failed(); ++index) {
        SavedValue value;
        value.key = in.ShortString();
        const std::uint8_t type = in.U8();
        switch (type) {
            case static_cast<std::uint8_t>(SavedValue::Type::Int):
                value.intValue = static_cast<int>(in.U32());
                break;
            case static_cast<std::uint8_t>(SavedValue::Type::Float):
                value.floatValue = std::bit_cast<float>(in.U32());
                break;
            case static_cast<std::uint8_t>(SavedValue::Type::String):
                value.text = in.ShortString();
                break;
            default:
                error = fmt::format("damaged: saved value \"{}\" has unknown type {}", value.key, type);
                return false;
        }
        // Cast only after the switch has let the number through, so value.type holds a known
        // enumerator.
        value.type = static_cast<SavedValue::Type>(type);
        values.push_back(std::move(value));
    }
    return true;
}

// Signed numbers travel as their 32-bit pattern: -1 is written as 0xFFFFFFFF and ReadResult casts
// it back to -1.
void WriteResult(ByteWriter& out, const RunResult& result) {
    out.U32(static_cast<std::uint32_t>(result.waveLevel));
    out.U32(static_cast<std::uint32_t>(result.money));
    out.U32(static_cast<std::uint32_t>(result.hits));
    out.U32(static_cast<std::uint32_t>(result.frames));
    out.U8(result.gameOver ? 1 : 0);
    out.U64(result.finalHash);
}

RunResult ReadResult(ByteReader& in) {
    RunResult result;
    result.waveLevel = static_cast<int>(in.U32());
    result.money = static_cast<int>(in.U32());
    result.hits = static_cast<int>(in.U32());
    result.frames = static_cast<int>(in.U32());
    result.gameOver = in.U8() != 0;
    result.finalHash = in.U64();
    return result;
}

// Builds the part of the file that the header's length and checksum cover. The build id is not in
// it; Encode puts that between the fixed header and this block.
std::vector<std::uint8_t> EncodeData(const Replay& replay) {
    ByteWriter out;
    out.U64(replay.seed);
    WriteSavedValues(out, replay.savedValues);
    WriteFrames(out, replay.frames);
    out.U32(static_cast<std::uint32_t>(replay.checkpoints.size()));
    for (const RunCheckpoint& checkpoint : replay.checkpoints) {
        out.U32(static_cast<std::uint32_t>(checkpoint.frame));
        out.U64(checkpoint.hash);
    }
    WriteResult(out, replay.result);
    return out.bytes();
}

// Reads what EncodeData wrote, in the same order. The result leaves buildId empty for Decode to
// fill in.
std::optional<Replay> DecodeData(std::span<const std::uint8_t> data, std::string& error) {
    ByteReader in(data);
    Replay replay;
    replay.seed = in.U64();
    if (!ReadSavedValues(in, replay.savedValues, error) || !ReadFrames(in, replay.frames, error)) {
        return std::nullopt;
    }
    const std::uint32_t checkpoints = in.U32();
    // Bounds the loop below by the frames already accepted, whatever count the file claims.
    if (checkpoints > replay.frames.size()) {
        error = "damaged: more checkpoints than frames";
        return std::nullopt;
    }
    for (std::uint32_t index = 0; index < checkpoints && !in.failed(); ++index) {
        RunCheckpoint checkpoint;
        checkpoint.frame = static_cast<int>(in.U32());
        checkpoint.hash = in.U64();
        replay.checkpoints.push_back(checkpoint);
    }
    replay.result = ReadResult(in);
    // The helpers above return normally when the reader fails, so this check is what keeps a
    // half-read replay from being handed out.
    if (in.failed()) {
        error = "damaged: its data ends early";
        return std::nullopt;
    }
    if (in.remaining() > 0) {
        error = fmt::format("damaged: {} unexpected bytes after its data", in.remaining());
        return std::nullopt;
    }
    return replay;
}

}  // namespace

std::vector<std::uint8_t> ReplayCodec::Encode(const Replay& replay) {
    const std::vector<std::uint8_t> data = EncodeData(replay);
    ByteWriter out;
    for (const char letter : magic) {
        out.U8(static_cast<std::uint8_t>(letter));
    }
    out.U16(version);
    // Fills the header's unused two bytes, which Decode reads and drops.
    out.U16(0);
    out.U32(static_cast<std::uint32_t>(data.size()));
    out.U32(Crc32(data));
    out.ShortString(replay.buildId);
    out.Bytes(data);
    return out.bytes();
}

std::optional<Replay> ReplayCodec::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    // Makes the fixed-size slices below valid; taking the first 16 bytes of a shorter span would
    // be undefined.
    if (bytes.size() < headerSize) {
        error = fmt::format("truncated: {} bytes, shorter than the {}-byte header", bytes.size(), headerSize);
        return std::nullopt;
    }
    ByteReader header(bytes.first(headerSize));
    for (const char letter : magic) {
        if (header.U8() != static_cast<std::uint8_t>(letter)) {
            error = "not a Jalanan replay (its first bytes are not \"JLRP\")";
            return std::nullopt;
        }
    }
    const std::uint16_t fileVersion = header.U16();
    if (fileVersion < oldestVersion || fileVersion > version) {
        error = fmt::format("replay format version {}; this build reads versions {} to {}", fileVersion,
                            oldestVersion, version);
        return std::nullopt;
    }
    header.U16();
    const std::uint32_t dataSize = header.U32();
    const std::uint32_t checksum = header.U32();
    std::span<const std::uint8_t> data = bytes.subspan(headerSize);
    std::string buildId;
    // Version 1 data begins right after the fixed header; reading an id there would swallow the
    // first bytes of the seed.
    if (fileVersion >= 2) {
        ByteReader idReader(data);
        buildId = idReader.ShortString();
        if (idReader.failed()) {
            error = "truncated: the header ends inside the build id";
            return std::nullopt;
        }
        // What the reader consumed is the size minus what remains: a 5-letter id takes 1 + 5
        // bytes, so the data starts 6 bytes further on.
        data = data.subspan(data.size() - idReader.remaining());
    }
    // Both length checks come before the checksum, so a cut-off file or one with bytes added is
    // reported as such and not as a bad checksum.
    if (data.size() < dataSize) {
        error = fmt::format("truncated: the header announces {} bytes of data, the file holds {}", dataSize,
                            data.size());
        return std::nullopt;
    }
    if (data.size() > dataSize) {
        error = fmt::format("damaged: {} unexpected bytes after its data", data.size() - dataSize);
        return std::nullopt;
    }
    if (Crc32(data) != checksum) {
        error = "bad checksum: the file is damaged";
        return std::nullopt;
    }
    std::optional<Replay> replay = DecodeData(data, error);
    if (replay) {
        replay->buildId = std::move(buildId);
    }
    return replay;
}
