/*
 * Gives each TestClips object its own temporary folder and fills it on demand with generated tones
 * or given bytes.
 */
#include "TestClips.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "tools/sfxgen/SampleBuffer.h"
#include "tools/sfxgen/WavWriter.h"

namespace {

std::filesystem::path UniqueFolder() {
    // The process id separates test programs running at once, and the counter separates objects
    // within one.
    static int made = 0;
    return std::filesystem::temp_directory_path() /
           ("jalanan-audio-" + std::to_string(getpid()) + "-" + std::to_string(++made));
}

}  // namespace

TestClips::TestClips() : root(UniqueFolder()) {
    std::filesystem::create_directories(root);
}

TestClips::~TestClips() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

const engine::AudioClip* TestClips::Tone(const std::string& name, double seconds, int channels) {
    sfxgen::SampleBuffer tone(channels, seconds);
    for (size_t frame = 0; frame < tone.frames(); ++frame) {
        tone.Add(frame, 0.25f * static_cast<float>(std::sin(frame * 0.06)));
    }
    const std::string path = (root / (name + ".wav")).string();
    std::string error;
    EXPECT_TRUE(sfxgen::WavWriter::Write(tone, path, error)) << error;
    return engine::AudioClip::Load(path);
}

std::string TestClips::WriteFile(const std::string& fileName, const std::string& bytes) {
    const std::filesystem::path path = root / fileName;
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}
