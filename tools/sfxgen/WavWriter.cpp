/*
 * Builds the complete WAV image in memory, a 44-byte header followed by the samples, and writes it
 * to disk in one call. The size fields come from the sample count before any sample is converted,
 * so header and data must agree on two bytes per sample.
 */
#include "tools/sfxgen/WavWriter.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "tools/sfxgen/SampleBuffer.h"

namespace sfxgen {
namespace {

// WAV fields are little-endian whatever the machine.
void PutLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int size) {
    for (int index = 0; index < size; ++index) {
        // Lowest byte first: 44100 (0xAC44) in four bytes becomes 44 AC 00 00.
        bytes.push_back(static_cast<uint8_t>(value >> (8 * index)));
    }
}

void PutTag(std::vector<uint8_t>& bytes, const char* tag) {
    bytes.insert(bytes.end(), tag, tag + 4);
}

int16_t ToPcm16(float sample) {
    // Clamping comes first because a value beyond 16 bits would not survive the cast; -1 maps to
    // -32767.
    return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

bool WavWriter::Write(const SampleBuffer& buffer, const std::string& path, std::string& error) {
    const auto channels = static_cast<uint32_t>(buffer.channels());
    const uint32_t bytesPerFrame = channels * 2;
    const auto dataBytes = static_cast<uint32_t>(buffer.samples().size() * 2);
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // The RIFF size leaves out the tag and the size field itself, hence 44 - 8 = 36.
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, channels, 2);
    PutLittleEndian(bytes, SampleBuffer::sampleRate, 4);
    PutLittleEndian(bytes, SampleBuffer::sampleRate * bytesPerFrame, 4);
    PutLittleEndian(bytes, bytesPerFrame, 2);
    PutLittleEndian(bytes, 16, 2);
    PutTag(bytes, "data");
    PutLittleEndian(bytes, dataBytes, 4);
    for (float sample : buffer.samples()) {
        PutLittleEndian(bytes, static_cast<uint16_t>(ToPcm16(sample)), 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this check covers it too.
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace sfxgen
