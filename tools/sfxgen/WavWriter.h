#pragma once

#include <string>

namespace sfxgen {

class SampleBuffer;

// Writes a buffer as a 16-bit PCM WAV file.
class WavWriter {
public:
    // Answers false with the reason in error when the file cannot be written.
    static bool Write(const SampleBuffer& buffer, const std::string& path, std::string& error);
};

}  // namespace sfxgen
