/*
 * Loads WAV files from a test folder through AudioClip::Load and checks the format, the samples,
 * the sharing of loaded clips and the reporting of bad files. Ordinary tones come from TestClips,
 * while WavBytes builds headers byte by byte for layouts and damage the tones do not cover. Load
 * answers with a pointer, so sharing is tested by comparing addresses and failure by null.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TestClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/LogCapture.h"

using engine::AudioClip;

namespace {

// A minimal PCM WAV file in any layout, for formats sfxgen never writes.
std::string WavBytes(uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data) {
    // Writes the lowest byte first, as WAV requires: 22050 is 0x5622 and becomes the bytes 22 56.
    auto field = [](uint32_t value, int size) {
        std::string bytes;
        for (int index = 0; index < size; ++index) {
            bytes.push_back(static_cast<char>((value >> (8 * index)) & 0xFF));
        }
        return bytes;
    };
    const uint16_t blockAlign = static_cast<uint16_t>(channels * bits / 8);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36, plus the samples. The whole header is 44 bytes long.
    return "RIFF" + field(36 + static_cast<uint32_t>(data.size()), 4) + "WAVE" + "fmt " + field(16, 4) +
           field(1, 2) + field(channels, 2) + field(rate, 4) + field(rate * blockAlign, 4) +
           field(blockAlign, 2) + field(bits, 2) + "data" + field(static_cast<uint32_t>(data.size()), 4) +
           data;
}

TEST(AudioClipTest, ALoadedClipKnowsItsNameLengthAndFormat) {
    TestClips clips;
    const AudioClip* clip = clips.Tone("clipSfxTest", 0.5, 2);

    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "clipSfxTest");
    EXPECT_NEAR(clip->lengthSeconds(), 0.5f, 1e-4f);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    // Samples are counted per channel: 0.5 s at 44100 Hz is 22050 frames, each with two values.
    EXPECT_EQ(clip->samples().size(), 2u * 22050u);
}

TEST(AudioClipTest, EachFileIsLoadedOnceWhateverThePathsSpelling) {
    TestClips clips;
    const AudioClip* first = clips.Tone("clipOnce", 0.1);
    // The extra "." gives a different string for the same file, so a cache keyed by the raw text
    // would load it twice.
    const std::string sameFile = (clips.folder() / "." / "clipOnce.wav").string();

    EXPECT_EQ(AudioClip::Load(sameFile), first);
    EXPECT_EQ(AudioClip::Load((clips.folder() / "clipOnce.wav").string()), first);
}

TEST(AudioClipTest, EightBitSamplesBecomeSixteenBit) {
    TestClips clips;
    // Unsigned 8-bit: 0x80 is silence, 0xC0 half way up, 0x40 half way down.
    const std::string path = clips.WriteFile("eightBit.wav", WavBytes(1, 22050, 8, "\x80\xC0\x40\x80"));
    const AudioClip* clip = AudioClip::Load(path);

    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->samples().size(), 4u);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples()[0], 0);
    // 0xC0 is 64 steps above the middle, and 64 * 256 = 16384. The tolerance of 256 is one 8-bit
    // step, which leaves room for the converter's rounding.
    EXPECT_NEAR(clip->samples()[1], 16384, 256);
    EXPECT_NEAR(clip->samples()[2], -16384, 256);
}

TEST(AudioClipTest, AFileThatIsNoClipIsReportedByNameWithoutACrash) {
    TestClips clips;
    struct Case {
        const char* what;
        std::string path;
    };
    // Each entry fails at a different stage: no file, no RIFF header, a header cut at byte 30
    // inside the fmt chunk, and a complete header with no data.
    const Case cases[] = {
        {"missing", (clips.folder() / "clipNotThere.wav").string()},
        {"not a WAV", clips.WriteFile("clipText.wav", "these are words, not sound")},
        {"cut short",
         clips.WriteFile("clipCut.wav", WavBytes(1, 44100, 16, "\x01\x02\x03\x04").substr(0, 30))},
        {"no samples", clips.WriteFile("clipEmpty.wav", WavBytes(1, 44100, 16, ""))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture per case keeps the count at exactly one error line for each failed load.
        engine::LogCapture log;
        EXPECT_EQ(AudioClip::Load(c.path), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Lines()[0].isError);
        EXPECT_NE(log.Lines()[0].text.find("Audio clip '" + c.path + "' cannot be loaded"), std::string::npos)
            << log.Lines()[0].text;
    }
}

}  // namespace
