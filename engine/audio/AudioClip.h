#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound loaded from a WAV file, held as interleaved signed 16-bit samples at the file's own rate
// and channel count. Clips are loaded once per path and live until the process ends, so a plain
// pointer to one never dangles.
class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    // The clip of the WAV file at path, loaded on the first call for that path. A missing or
    // unreadable file gives nullptr and an error line naming the file.
    static const AudioClip* Load(const std::string& path);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The file name without folder and extension ("clipSfxPlayerShot").
    const std::string& name() const { return clipName; }
    const std::string& path() const { return filePath; }
    // Playing time of one pass, in seconds.
    float lengthSeconds() const;
    // Sample frames per second.
    int frequency() const { return sampleRate; }
    // 1 for mono, 2 for stereo.
    int channels() const { return channelCount; }
    // Interleaved samples, channels() per frame.
    const std::vector<int16_t>& samples() const { return pcm; }

private:
    AudioClip(std::string path, int sampleRate, int channelCount, std::vector<int16_t> pcm);
    static std::shared_ptr<AudioClip> Decode(const std::string& path);
    static bool IsOggFile(const std::string& path);
    static std::shared_ptr<AudioClip> DecodeOgg(const std::string& path);

    std::string filePath;
    std::string clipName;
    int sampleRate;
    int channelCount;
    std::vector<int16_t> pcm;
};

}  // namespace engine
