/*
 * Checks the WAV files that the sound generator left in the build's output folder, then runs the
 * generator again to see that it repeats its output and reports failure. The fixture reads the
 * listed clips once into a shared map, and the tests of format, length, loudness, edges and loop
 * seams walk that map. The two run tests do without it: they start the program through the shell
 * and judge it by exit status and by the bytes on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>

#include "WavReader.h"
#include "sfxgen/GameAudioFiles.h"

using sfxgen::GameAudioFiles;

namespace {

bool IsMusic(std::string_view stem) {
    return stem.starts_with("clipsBgm");
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes(std::filesystem::file_size(path), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The clips the build wrote, read once for every test of this file.
class SfxgenOutputTest : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the suite's first test. A failed read is stored with its
    // reason instead of being asserted here, so the tests can name the clip that failed.
    static void SetUpTestSuite() {
        for (std::string_view stem : GameAudioFiles::stems) {
            WavReader::Wav wav;
            std::string error;
            const bool read = WavReader::Read(GameAudioFiles::PathOf(stem), wav, error);
            clips[std::string(stem)] = {read, error, std::move(wav)};
        }
    }

    struct Clip {
        bool read;
        std::string error;
        WavReader::Wav wav;
    };
    // Static because SetUpTestSuite has no fixture object to write to. The tests only read it, so
    // they can run in any order.
    static inline std::map<std::string, Clip> clips;
};

TEST_F(SfxgenOutputTest, TheBuildWritesExactlyTheListedClips) {
    std::set<std::string> written;
    // Directory order is unspecified, so both sides go into sets; a stray file fails the
    // comparison as surely as a missing one.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GameAudioFiles::directory))) {
        written.insert(entry.path().filename().string());
    }
    std::set<std::string> listed;
    for (std::string_view stem : GameAudioFiles::stems) {
        listed.insert(std::string(stem) + ".wav");
    }
    EXPECT_EQ(written, listed);
    EXPECT_EQ(GameAudioFiles::musicCount, 3);
    EXPECT_EQ(GameAudioFiles::growlCount, 4);
}

TEST_F(SfxgenOutputTest, EveryClipIsA16BitPcmWavAt44100Hz) {
    for (const auto& [stem, clip] : clips) {
        SCOPED_TRACE(stem);
        // Stops the test at an unreadable clip, since its header fields may still be zero.
        ASSERT_TRUE(clip.read) << clip.error;
        const WavReader::Wav& wav = clip.wav;
        EXPECT_EQ(wav.format, 1);
        EXPECT_TRUE(wav.channels == 1 || wav.channels == 2);
        EXPECT_EQ(wav.sampleRate, 44100u);
        EXPECT_EQ(wav.bitsPerSample, 16);
        // A frame is two bytes per channel: stereo gives 4 bytes, and so 176400 bytes a second.
        EXPECT_EQ(wav.blockAlign, wav.channels * 2);
        EXPECT_EQ(wav.byteRate, 44100u * wav.blockAlign);
        EXPECT_EQ(wav.riffSize, wav.expectedRiffSize);
    }
}

TEST_F(SfxgenOutputTest, EffectsAreShortAndMusicLoopsLastTenToThirtySeconds) {
    for (const auto& [stem, clip] : clips) {
        SCOPED_TRACE(stem);
        ASSERT_TRUE(clip.read);
        if (IsMusic(stem)) {
            EXPECT_GE(clip.wav.Seconds(), 10.0);
            EXPECT_LE(clip.wav.Seconds(), 30.0);
        } else {
            EXPECT_GE(clip.wav.Seconds(), 0.05);
            EXPECT_LE(clip.wav.Seconds(), 2.0);
        }
    }
}

TEST_F(SfxgenOutputTest, EveryClipIsClearlyAudibleAndDoesNotClip) {
    for (const auto& [stem, clip] : clips) {
        SCOPED_TRACE(stem);
        ASSERT_TRUE(clip.read);
        // -32 dBFS: well above silence or a stray click, for even the softest effect.
        EXPECT_GT(clip.wav.Rms(), 0.025);
        // One second of mono has 44100 samples, so at most 4 of them may be near full scale.
        EXPECT_LT(clip.wav.ClippedShare(), 1e-4);
    }
}

TEST_F(SfxgenOutputTest, EveryClipStartsAndEndsInSilence) {
    for (const auto& [stem, clip] : clips) {
        SCOPED_TRACE(stem);
        ASSERT_TRUE(clip.read);
        const WavReader::Wav& wav = clip.wav;
        for (int channel = 0; channel < wav.channels; ++channel) {
            // 0.002 of full scale is about 65 steps of a 16-bit sample, so raw values from -65 to
            // 65 pass.
            EXPECT_LT(std::abs(wav.At(0, channel)), 0.002);
            EXPECT_LT(std::abs(wav.At(wav.Frames() - 1, channel)), 0.002);
        }
    }
}

TEST_F(SfxgenOutputTest, MusicRepeatsWithoutASeam) {
    for (const auto& [stem, clip] : clips) {
        if (!IsMusic(stem)) {
            continue;
        }
        SCOPED_TRACE(stem);
        ASSERT_TRUE(clip.read);
        const WavReader::Wav& wav = clip.wav;
        for (int channel = 0; channel < wav.channels; ++channel) {
            // Going round from the last frame to the first is no bigger a step than a usual one
            // inside the loop (here, twice the average step from frame to frame).
            const std::vector<int16_t>& samples = wav.samples;
            const size_t frames = wav.Frames();
            double stepSum = 0.0;
            for (size_t frame = 1; frame < frames; ++frame) {
                stepSum += std::abs(samples[frame * wav.channels + channel] -
                                    samples[(frame - 1) * wav.channels + channel]);
            }
            // There are frames - 1 steps between neighbours. With an average step of 100, the jump
            // from last to first may be up to 200.
            const double usualStep = 2.0 * stepSum / static_cast<double>(frames - 1);
            const int seamStep = std::abs(samples[channel] - samples[(frames - 1) * wav.channels + channel]);
            EXPECT_LE(seamStep, usualStep);
        }
    }
}

TEST(SfxgenRunTest, ARunWritesTheSameBytesAsTheBuild) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("jalanan-sfxgen-" + std::to_string(getpid()));
    const std::string command = std::string(SFXGEN_PATH) + " --out " + folder.string();
    ASSERT_EQ(std::system(command.c_str()), 0);

    for (std::string_view stem : GameAudioFiles::stems) {
        SCOPED_TRACE(std::string(stem));
        const std::string made = FileBytes(folder / (std::string(stem) + ".wav"));
        // Two empty files would compare equal, so emptiness is ruled out first.
        EXPECT_FALSE(made.empty());
        EXPECT_TRUE(made == FileBytes(GameAudioFiles::PathOf(stem))) << "the synthesis is not repeatable";
    }
    std::filesystem::remove_all(folder);
}

TEST(SfxgenRunTest, AFolderThatCannotBeMadeFailsTheRun) {
    // On Linux, /proc is a view into the kernel where ordinary folders cannot be created, so the
    // path fails whatever the user's rights.
    const std::string command = std::string(SFXGEN_PATH) + " --out /proc/jalanan-no-such-folder 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
