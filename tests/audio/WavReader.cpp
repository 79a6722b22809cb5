/*
 * Loads a whole WAV file into memory, walks its chunks to collect the format and then the samples,
 * and measures loudness on the result. Read stops at the first data chunk, so a format chunk has
 * to come before it. On failure the Wav may already hold some header fields.
 */
#include "WavReader.h"

#include <cmath>
#include <cstring>
#include <fstream>

namespace {

uint32_t LittleEndian(const std::vector<uint8_t>& bytes, size_t at, int size) {
    // The caller makes sure that at + size lies inside bytes. The highest byte goes in first: 44
    // AC 00 00 gives 0xAC44, which is 44100.
    uint32_t value = 0;
    for (int index = size - 1; index >= 0; --index) {
        value = (value << 8) | bytes[at + static_cast<size_t>(index)];
    }
    return value;
}

bool HasTag(const std::vector<uint8_t>& bytes, size_t at, const char* tag) {
    // The length test comes first, so a short or empty file answers false and is not read past its
    // end.
    return bytes.size() >= at + 4 && std::memcmp(&bytes[at], tag, 4) == 0;
}

}  // namespace

double WavReader::Wav::Rms() const {
    double sum = 0.0;
    for (int16_t sample : samples) {
        sum += (sample / 32768.0) * (sample / 32768.0);
    }
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

double WavReader::Wav::ClippedShare() const {
    size_t clipped = 0;
    for (int16_t sample : samples) {
        clipped += std::abs(static_cast<int>(sample)) >= 32700 ? 1 : 0;
    }
    return samples.empty() ? 0.0 : static_cast<double>(clipped) / static_cast<double>(samples.size());
}

bool WavReader::Read(const std::filesystem::path& path, Wav& wav, std::string& error) {
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    if (sizeError) {
        error = "cannot read " + path.string() + ": " + sizeError.message();
        return false;
    }
    std::vector<uint8_t> bytes(size);
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        error = "no RIFF/WAVE header";
        return false;
    }
    wav.riffSize = LittleEndian(bytes, 4, 4);
    // The RIFF size leaves out its own tag and size field: a file of 1044 bytes should say 1036.
    // The tags checked above ensure at least 12 bytes, so the subtraction cannot wrap.
    wav.expectedRiffSize = static_cast<uint32_t>(bytes.size() - 8);
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = LittleEndian(bytes, at + 4, 4);
        const size_t body = at + 8;
        if (body + size > bytes.size()) {
            error = "a chunk runs past the end of the file";
            return false;
        }
        if (HasTag(bytes, at, "fmt ") && size >= 16) {
            wav.format = static_cast<uint16_t>(LittleEndian(bytes, body, 2));
            wav.channels = static_cast<uint16_t>(LittleEndian(bytes, body + 2, 2));
            wav.sampleRate = LittleEndian(bytes, body + 4, 4);
            wav.byteRate = LittleEndian(bytes, body + 8, 4);
            wav.blockAlign = static_cast<uint16_t>(LittleEndian(bytes, body + 12, 2));
            wav.bitsPerSample = static_cast<uint16_t>(LittleEndian(bytes, body + 14, 2));
            haveFormat = true;
        } else if (HasTag(bytes, at, "data")) {
            // A channel count of zero is refused because Seconds and Frames divide by it.
            if (!haveFormat || wav.bitsPerSample != 16 || wav.channels == 0) {
                error = "data before a 16-bit format chunk";
                return false;
            }
            wav.samples.resize(size / 2);
            for (size_t index = 0; index < wav.samples.size(); ++index) {
                wav.samples[index] = static_cast<int16_t>(LittleEndian(bytes, body + index * 2, 2));
            }
            return true;
        }
        // Chunks start at even offsets: a body of 5 bytes is followed by one pad byte.
        at = body + size + (size % 2);
    }
    error = "no data chunk";
    return false;
}
