#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Reads a PCM WAV file on its own terms, independent of the code that wrote it, so tests check
// the files against the format rather than against the writer.
class WavReader {
public:
    struct Wav {
        uint16_t format = 0;
        uint16_t channels = 0;
        uint32_t sampleRate = 0;
        uint32_t byteRate = 0;
        uint16_t blockAlign = 0;
        uint16_t bitsPerSample = 0;
        // The RIFF size field, and what it should be for the file's length.
        uint32_t riffSize = 0;
        uint32_t expectedRiffSize = 0;
        // Interleaved 16-bit samples from the data chunk.
        std::vector<int16_t> samples;

        double Seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
        // Root mean square of all samples, 0..1 of full scale.
        double Rms() const;
        // Share of samples at or beyond nearly full scale.
        double ClippedShare() const;
        // The sample of a frame and channel, -1..1.
        double At(size_t frame, int channel) const { return samples[frame * channels + channel] / 32768.0; }
        size_t Frames() const { return samples.size() / channels; }
    };

    // Answers false with the reason in error when the file is not a readable PCM WAV.
    static bool Read(const std::filesystem::path& path, Wav& wav, std::string& error);
};
