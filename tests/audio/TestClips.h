#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"

// A temporary folder of small WAV files for the audio tests, removed when it goes.
class TestClips {
public:
    TestClips();
    ~TestClips();
    TestClips(const TestClips&) = delete;
    TestClips& operator=(const TestClips&) = delete;

    // Writes a quiet sine tone of the given length and channels as <name>.wav and loads it.
    const engine::AudioClip* Tone(const std::string& name, double seconds, int channels = 1);
    // Writes raw bytes as a file in the folder and answers its path.
    std::string WriteFile(const std::string& fileName, const std::string& bytes);
    const std::filesystem::path& folder() const { return root; }

private:
    std::filesystem::path root;
};
