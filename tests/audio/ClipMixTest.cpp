/*
 * Checks the loudness meter on computed sine tones, then uses the same measuring code on the
 * game's written clips. Samples are floats in -1..1 with the channels interleaved, and the channel
 * count is passed along beside them. The tone tests give the meter known values to meet, which is
 * what the comparison with the catalogue then rests on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "WavReader.h"
#include "sfxgen/GameAudioFiles.h"
#include "tools/sfxgen/ClipCatalog.h"
#include "tools/sfxgen/Loudness.h"
#include "tools/sfxgen/SampleBuffer.h"

using sfxgen::ClipCatalog;
using sfxgen::Loudness;

namespace {

// Writes the same value to every channel of a frame, so a stereo tone is the mono one on both
// sides.
std::vector<float> Tone(double hertz, double amplitude, double seconds, int channels) {
    const auto frames = static_cast<size_t>(seconds * sfxgen::SampleBuffer::sampleRate);
    std::vector<float> samples;
    for (size_t frame = 0; frame < frames; ++frame) {
        const double t = static_cast<double>(frame) / sfxgen::SampleBuffer::sampleRate;
        for (int channel = 0; channel < channels; ++channel) {
            samples.push_back(static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hertz * t)));
        }
    }
    return samples;
}

std::vector<float> Samples(const WavReader::Wav& wav) {
    std::vector<float> samples;
    for (int16_t sample : wav.samples) {
        // Dividing by 32768 maps the lowest 16-bit value to exactly -1; the highest, 32767, lands
        // just below 1.
        samples.push_back(static_cast<float>(sample) / 32768.0f);
    }
    return samples;
}

TEST(Loudness, AFullScaleToneOnBothSpeakersReadsZeroAndHalfAsLoudReadsSixLess) {
    EXPECT_NEAR(Loudness::Integrated(Tone(1000.0, 1.0, 2.0, 2), 2), 0.0, 0.1);
    // Half the amplitude is 20 * log10(0.5) = -6.02 decibels against the full-scale tone.
    EXPECT_NEAR(Loudness::Momentary(Tone(1000.0, 0.5, 2.0, 2), 2), -6.02, 0.1);
}

// A mono clip counts for two speakers. Counted once, it would carry half the power and read about
// 3 decibels lower than the stereo tone.
TEST(Loudness, AMonoClipReadsAsItPlaysOnBothSpeakers) {
    EXPECT_NEAR(Loudness::Momentary(Tone(440.0, 0.3, 1.0, 1), 1),
                Loudness::Momentary(Tone(440.0, 0.3, 1.0, 2), 2), 0.01);
}

TEST(Loudness, DeepBassWeighsLessThanTheMiddleOfTheRange) {
    EXPECT_LT(Loudness::Integrated(Tone(30.0, 0.5, 2.0, 2), 2),
              Loudness::Integrated(Tone(1000.0, 0.5, 2.0, 2), 2) - 1.0);
}

// The mix is set by measured loudness: every written clip sounds at its level in the catalogue, unless
// reaching it would take the peak past the mixer's headroom.
TEST(ClipMix, EveryClipIsWrittenAtItsLoudnessInTheMix) {
    for (const ClipCatalog::Recipe& recipe : ClipCatalog::All()) {
        SCOPED_TRACE(recipe.stem);
        WavReader::Wav wav;
        std::string error;
        ASSERT_TRUE(WavReader::Read(sfxgen::GameAudioFiles::PathOf(recipe.stem), wav, error)) << error;
        const std::vector<float> samples = Samples(wav);
        float peak = 0.0f;
        for (float sample : samples) {
            peak = std::max(peak, std::abs(sample));
        }
        const double measured = ClipCatalog::Measured(samples, wav.channels, recipe.measure);
        // The peak decides which rule holds. A clip peaking at 0.5 had room to reach its level and
        // must be within 0.3 of it; one at 0.88 or more counts as held back by the headroom and
        // must measure below its level.
        if (peak < 0.88f) {
            EXPECT_NEAR(measured, recipe.loudness, 0.3);
        } else {
            EXPECT_LT(measured, recipe.loudness);
        }
    }
}

}  // namespace
