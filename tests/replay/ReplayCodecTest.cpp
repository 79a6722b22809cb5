/*
 * Encodes replays to bytes, decodes them again and checks that nothing changes, then damages the
 * bytes or the values and checks that decoding refuses them with a fitting reason. Most tests
 * start from one sample replay whose size and saved values are fixed, so byte offsets can be
 * worked out by hand. A damaged byte inside the checksummed data needs a fresh checksum if the
 * test is to reach the checks that come after it. The last test takes the same path through a file
 * on disk.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "TempReplayFolder.h"
#include "game/replay/ByteWriter.h"
#include "game/replay/Crc32.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/ReplayFile.h"

namespace {

// Frames of every kind: taps, drags of a held pointer, the back key, uneven lengths, a long still
// stretch, and floats whose bits matter (negative zero, a subnormal, the largest float).
Replay SampleReplay() {
    Replay replay;
    replay.seed = 0xFEEDFACECAFEBEEFull;
    // The keys and the text are part of the layout: the refusal test adds up their lengths to find
    // the frame count, so a change here must be carried over there.
    replay.savedValues = {{"Costume", SavedValue::Type::Int, -3, 0.0f, ""},
                          {"Bgm", SavedValue::Type::Float, 0, 0.35f, ""},
                          {"UserId", SavedValue::Type::String, 0, 0.0f, "Budi123"}};
    for (int index = 0; index < 400; ++index) {
        ReplayFrame frame;
        // Seven slightly different lengths in rotation, so the codec cannot treat these frames as
        // one repeated length.
        frame.deltaTime = 1.0f / 60.0f + static_cast<float>(index % 7) * 1e-5f;
        // Each 50 frames hold one gesture: pressed on frame 0, held on frames 0 to 29, released on
        // frame 30, then nothing until frame 50.
        frame.input.pressed = index % 50 == 0;
        frame.input.held = index % 50 < 30;
        frame.input.released = index % 50 == 30;
        frame.input.backReleased = index == 123;
        frame.input.position = {540.0f + std::sin(static_cast<float>(index)) * 200.0f,
                                static_cast<float>(index) * 1.5f};
        frame.focusLost = index >= 200 && index < 260;
        // One focus change where the loss begins and one later at frame 300; a frame may carry no
        // more than one.
        frame.interruptions = index == 200 || index == 300 ? 1 : 0;
        replay.frames.push_back(frame);
    }
    // Frame 399 is copied 1000 times. Its place in the cycle is 49, past the release, so the
    // stretch has no pointer held.
    replay.frames.insert(replay.frames.end(), 1000, replay.frames.back());
    ReplayFrame odd;
    // The smallest positive float: still a valid length, as the decoder refuses zero and below.
    odd.deltaTime = std::numeric_limits<float>::denorm_min();
    odd.input.position = {-0.0f, std::numeric_limits<float>::max()};
    replay.frames.push_back(odd);
    replay.checkpoints = {{300, 0x0123456789ABCDEFull}, {600, 42}, {900, ~0ull}};
    // Filled in last because it takes the frame count from the finished list: 400 + 1000 + 1 =
    // 1401.
    replay.result = {7, 123456, 4, static_cast<int>(replay.frames.size()), true, 0xABCDull};
    return replay;
}

// Plain == would call 0.0 and -0.0 equal and a NaN different from itself; comparing the bits does
// neither.
bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

void ExpectSameFrames(const std::vector<ReplayFrame>& expected, const std::vector<ReplayFrame>& actual) {
    // Stops before the loop could index past the shorter list. It leaves only this function, so
    // the calling test carries on.
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        SCOPED_TRACE(index);
        const ReplayFrame& want = expected[index];
        const ReplayFrame& got = actual[index];
        EXPECT_TRUE(SameBits(want.deltaTime, got.deltaTime));
        EXPECT_TRUE(SameBits(want.input.position.x, got.input.position.x));
        EXPECT_TRUE(SameBits(want.input.position.y, got.input.position.y));
        EXPECT_EQ(want.input.pressed, got.input.pressed);
        EXPECT_EQ(want.input.released, got.input.released);
        EXPECT_EQ(want.input.held, got.input.held);
        EXPECT_EQ(want.input.backReleased, got.input.backReleased);
        EXPECT_EQ(want.focusLost, got.focusLost);
        EXPECT_EQ(want.interruptions, got.interruptions);
    }
}

TEST(ReplayCodec, GivesBackEveryFrameBitForBitWithTheSeedSavedValuesCheckpointsAndResult) {
    const Replay original = SampleReplay();
    std::string error;
    const std::optional<Replay> decoded = ReplayCodec::Decode(ReplayCodec::Encode(original), error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->seed, original.seed);
    ExpectSameFrames(original.frames, decoded->frames);
    EXPECT_EQ(decoded->checkpoints, original.checkpoints);
    // The summary is compared as text, and the final hash separately below.
    EXPECT_EQ(decoded->result.Summary(), original.result.Summary());
    EXPECT_EQ(decoded->result.finalHash, original.result.finalHash);
    ASSERT_EQ(decoded->savedValues.size(), 3u);
    EXPECT_EQ(decoded->savedValues[0].intValue, -3);
    EXPECT_TRUE(SameBits(decoded->savedValues[1].floatValue, 0.35f));
    EXPECT_EQ(decoded->savedValues[2].text, "Budi123");
    EXPECT_EQ(decoded->savedValues[2].type, SavedValue::Type::String);
}

TEST(ReplayCodec, AStillStretchCostsAFewBytesAndAnEvenDragAFewBytesAFrame) {
    Replay still;
    still.frames.assign(1, ReplayFrame{1.0f / 60.0f, {}});
    const std::size_t oneFrame = ReplayCodec::Encode(still).size();
    still.frames.assign(100000, ReplayFrame{1.0f / 60.0f, {}});
    // 99,999 further identical frames may add four bytes at most, which only works if a repeat is
    // stored as a count.
    EXPECT_LE(ReplayCodec::Encode(still).size(), oneFrame + 4);

    Replay drag;
    for (int index = 0; index < 6000; ++index) {
        drag.frames.push_back(
            {1.0f / 60.0f, {false, false, true, {500.0f + static_cast<float>(index % 90), 700.0f}}});
    }
    // The pointer's x climbs from 500 to 589 and then jumps back. At five bytes a frame the limit
    // is 30,000 bytes, against 72,000 for the three floats of each frame stored plainly.
    EXPECT_LT(ReplayCodec::Encode(drag).size(), 6000u * 5u);
}

// Where the data starts in a file of SampleReplay.
std::size_t SampleDataAt() {
    // HeaderSize also counts the build id and its length byte, which the headerSize constant
    // leaves out. The sample has no id, so its data starts one byte after that constant.
    return ReplayCodec::HeaderSize(SampleReplay());
}

// Fits only files with the sample's header length, that is with an empty build id, and at least
// that many bytes long. The header itself is not covered by the sum.
std::vector<std::uint8_t> WithFreshChecksum(std::vector<std::uint8_t> bytes) {
    const std::span<const std::uint8_t> data(bytes.data() + SampleDataAt(), bytes.size() - SampleDataAt());
    const std::uint32_t crc = Crc32(data);
    for (int index = 0; index < 4; ++index) {
        bytes[12 + static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(crc >> (8 * index));
    }
    return bytes;
}

TEST(ReplayCodec, RefusesDamagedAndForeignFilesSayingWhatIsWrong) {
    const std::vector<std::uint8_t> good = ReplayCodec::Encode(SampleReplay());
    // The frame count sits after the seed and the saved values.
    const std::size_t frameCountAt =
        SampleDataAt() + 8 + 1 + (1 + 7 + 1 + 4) + (1 + 3 + 1 + 4) + (1 + 6 + 1 + 1 + 7);
    struct Damage {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> apply;
        const char* reason;
    };
    const std::vector<Damage> damages = {
        {"empty", [](auto& bytes) { bytes.clear(); }, "truncated: 0 bytes"},
        {"half a header", [](auto& bytes) { bytes.resize(9); }, "shorter than the 16-byte header"},
        {"cut in the frames", [](auto& bytes) { bytes.resize(bytes.size() / 2); },
         "truncated: the header announces"},
        {"another format", [](auto& bytes) { bytes[0] = 'P'; }, "not a Jalanan replay"},
        {"a later version", [](auto& bytes) { bytes[4] = 3; }, "version 3; this build reads versions 1 to 2"},
        {"version 0", [](auto& bytes) { bytes[4] = 0; }, "version 0; this build reads versions 1 to 2"},
        {"a build id past the end",
         [](auto& bytes) {
             // Leaves the fixed header and the id's length byte, which then promises 40 characters
             // where none follow.
             bytes.resize(ReplayCodec::headerSize + 1);
             bytes.back() = 40;
         },
         "the header ends inside the build id"},
        {"a flipped bit", [](auto& bytes) { bytes[bytes.size() - 20] ^= 0x04; }, "bad checksum"},
        {"bytes appended", [](auto& bytes) { bytes.push_back(0); }, "1 unexpected bytes"},
        {"a frame count too large, checksum mended",
         [&](auto& bytes) {
             // The highest byte of the little-endian count: 1401 becomes more than two billion
             // frames, far beyond what the remaining bytes can hold.
             bytes[frameCountAt + 3] = 0x7F;
             bytes = WithFreshChecksum(bytes);
         },
         "more than the"},
        {"a frame count below the frames held, checksum mended",
         [&](auto& bytes) {
             // 1401 fits in the two low bytes, so overwriting those makes the count exactly 2 and
             // leaves the other frames unaccounted for.
             bytes[frameCountAt] = 2;
             bytes[frameCountAt + 1] = 0;
             bytes = WithFreshChecksum(bytes);
         },
         "damaged"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Each case damages its own copy, so no damage carries over into the next.
        std::vector<std::uint8_t> bytes = good;
        damage.apply(bytes);
        std::string error;
        EXPECT_FALSE(ReplayCodec::Decode(bytes, error));
        EXPECT_NE(error.find(damage.reason), std::string::npos) << error;
    }
}

// A file names the build that recorded it; a file from before files named one still reads, with no
// build id.
TEST(ReplayCodec, KeepsTheRecordingBuildsIdAndStillReadsVersionOneFiles) {
    Replay named = SampleReplay();
    named.buildId = "0123456789abcdef";
    std::string error;
    const std::optional<Replay> decoded = ReplayCodec::Decode(ReplayCodec::Encode(named), error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->buildId, "0123456789abcdef");

    // Version 1: the same file without the id's length byte.
    std::vector<std::uint8_t> versionOne = ReplayCodec::Encode(SampleReplay());
    // The sample's id is empty, so its length byte is all that has to go. The checksum needs no
    // update, since it covers only the data behind the header.
    versionOne.erase(versionOne.begin() + ReplayCodec::headerSize);
    versionOne[4] = 1;
    const std::optional<Replay> old = ReplayCodec::Decode(versionOne, error);
    ASSERT_TRUE(old) << error;
    EXPECT_EQ(old->buildId, "");
    EXPECT_EQ(old->result.Summary(), SampleReplay().result.Summary());
    ExpectSameFrames(SampleReplay().frames, old->frames);
}

// Values a hostile file may carry and no recorded run does, each of which could keep a playback busy
// for as long as the file likes.
TEST(ReplayCodec, RefusesFramesNoRecordedRunHolds) {
    struct Forgery {
        const char* what;
        std::function<void(Replay&)> apply;
        const char* reason;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    // Encode writes these values without complaint, so the files are well formed with matching
    // checksums and only the decoder's checks on the values can refuse them.
    const std::vector<Forgery> forgeries = {
        {"two focus changes in one frame", [](Replay& replay) { replay.frames[10].interruptions = 2; },
         "frame 10 has 2 focus changes"},
        {"billions of focus changes", [](Replay& replay) { replay.frames[10].interruptions = 0x7fffffff; },
         "focus changes, more than one"},
        {"a frame of no length", [](Replay& replay) { replay.frames[5].deltaTime = 0.0f; },
         "frame 5 lasts 0 s"},
        {"a frame of negative length", [](Replay& replay) { replay.frames[5].deltaTime = -0.016f; },
         "frame 5 lasts -0.016 s"},
        {"a frame of endless length", [&](Replay& replay) { replay.frames[5].deltaTime = infinity; },
         "frame 5 lasts inf s"},
        {"a frame length that is not a number",
         [](Replay& replay) { replay.frames[5].deltaTime = std::numeric_limits<float>::quiet_NaN(); },
         "frame 5 lasts nan s"},
        {"a pointer at infinity", [&](Replay& replay) { replay.frames[7].input.position.x = -infinity; },
         "frame 7 has its pointer at no real position"},
        {"a still stretch before any frame, of no length",
         [](Replay& replay) { replay.frames.assign(1000, ReplayFrame{}); }, "frame 0 lasts 0 s"},
        {"a million frames of a microsecond",
         [](Replay& replay) {
             // Each length is positive and passes on its own, but a million of them add up to one
             // second, so only the rate over the whole run gives them away.
             replay.frames.assign(1'000'000, ReplayFrame{1e-6f, {}});
         },
         "more than 240 a second"},
    };
    for (const Forgery& forgery : forgeries) {
        SCOPED_TRACE(forgery.what);
        Replay replay = SampleReplay();
        forgery.apply(replay);
        std::string error;
        EXPECT_FALSE(ReplayCodec::Decode(ReplayCodec::Encode(replay), error));
        EXPECT_NE(error.find(forgery.reason), std::string::npos) << error;
    }
    // The fastest the game itself runs, frame after frame, is a real run.
    Replay fast = SampleReplay();
    // Sits exactly on the limit of 240 frames a second, so a check that also refused equality, or
    // lost precision while summing 100,000 lengths, would fail here.
    fast.frames.assign(100'000, ReplayFrame{1.0f / 240.0f, {}});
    std::string error;
    EXPECT_TRUE(ReplayCodec::Decode(ReplayCodec::Encode(fast), error)) << error;
}

TEST(ReplayFile, SavesAndLoadsAndNamesTheFileInEveryError) {
    const TempReplayFolder folder("codec");
    const std::filesystem::path file = folder.path() / "run.jlr";
    std::string error;
    ASSERT_TRUE(ReplayFile::Save(SampleReplay(), file, error)) << error;
    const std::optional<Replay> loaded = ReplayFile::Load(file, error);
    ASSERT_TRUE(loaded) << error;
    ExpectSameFrames(SampleReplay().frames, loaded->frames);
    // A finished save must leave no .partial file beside the replay.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "run.jlr.partial"));

    // 40 bytes keep the whole header but end inside the saved values, so the error is about
    // missing data and not about a short header.
    std::filesystem::resize_file(file, 40);
    const std::pair<std::filesystem::path, const char*> broken[] = {
        {folder.path() / "absent.jlr", "missing"},
        {folder.path(), "is not a file"},
        {file, "truncated"},
    };
    for (const auto& [path, reason] : broken) {
        SCOPED_TRACE(reason);
        EXPECT_FALSE(ReplayFile::Load(path, error));
        // The path is part of the expected text, so an error left over from the previous case
        // cannot satisfy this one.
        EXPECT_NE(error.find("Replay " + path.string() + ": " + reason), std::string::npos) << error;
    }
}

}  // namespace
