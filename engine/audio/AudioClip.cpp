/*
 * Turns sound files into 16-bit sample buffers and keeps each loaded clip in a map for the life of
 * the process. Load normalises the path, answers from the map when it can and otherwise runs
 * Decode, which looks at the first bytes to choose between the Ogg route and SDL's WAV route. Both
 * routes report their own failures and end in the private constructor with a non-empty buffer. A
 * failed load is not stored, so a later Load of the same path reads the file again and logs again.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/audio/StbVorbis.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A function-local static is built on first use, so a Load during another file's static
// initialisation still finds a constructed map.
std::unordered_map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
    return clips;
}

// The sample buffer SDL allocates for a WAV file, freed with SDL's own call.
struct WavData {
    SDL_AudioSpec spec{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;

    WavData() = default;
    WavData(const WavData&) = delete;
    WavData& operator=(const WavData&) = delete;
    // Runs on every return path of Decode; bytes is still null when loading failed, which
    // SDL_FreeWAV accepts.
    ~WavData() { SDL_FreeWAV(bytes); }
};

// Whatever sample format the file holds becomes signed 16-bit at the file's rate and channels,
// so the rest of the engine deals with one format only.
bool ConvertToSigned16(const WavData& wav, std::vector<int16_t>& pcm) {
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, wav.spec.format, wav.spec.channels, wav.spec.freq, AUDIO_S16SYS,
                                        wav.spec.channels, wav.spec.freq);
    if (built < 0) {
        return false;
    }
    // SDL converts in place and may need up to len_mult times the input size on the way, so the
    // buffer is sized for that and not for the result.
    std::vector<Uint8> work(static_cast<size_t>(wav.length) * static_cast<size_t>(cvt.len_mult));
    SDL_memcpy(work.data(), wav.bytes, wav.length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(wav.length);
    if (built > 0 && SDL_ConvertAudio(&cvt) < 0) {
        return false;
    }
    // len_cvt is the byte count after conversion. 1000 bytes of 8-bit mono become 2000 bytes,
    // hence 1000 samples; with built == 0 the bytes were already in the right format and keep
    // their length.
    const size_t convertedBytes = built > 0 ? static_cast<size_t>(cvt.len_cvt) : wav.length;
    pcm.resize(convertedBytes / sizeof(int16_t));
    SDL_memcpy(pcm.data(), work.data(), pcm.size() * sizeof(int16_t));
    return true;
}

void ReportUnloadable(const std::string& path, const std::string& reason) {
    Log::Error(fmt::format("Audio clip '{}' cannot be loaded: {}", path, reason));
}

}  // namespace

const AudioClip* AudioClip::Load(const std::string& path) {
    // Different spellings share one entry: "sfx/../music/a.wav" becomes "music/a.wav". The step is
    // purely textual, so a relative and an absolute path to one file remain two clips.
    const std::string key = std::filesystem::path(path).lexically_normal().string();
    auto& clips = Cache();
    if (auto found = clips.find(key); found != clips.end()) {
        return found->second.get();
    }
    std::shared_ptr<AudioClip> clip = Decode(key);
    if (!clip) {
        return nullptr;
    }
    // The map owns the clip through a shared_ptr, so the returned pointer survives rehashing, and
    // shared_from_this works on the clip later.
    return clips.emplace(key, std::move(clip)).first->second.get();
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& path) {
    if (IsOggFile(path)) {
        return DecodeOgg(path);
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        ReportUnloadable(path, SDL_GetError());
        return nullptr;
    }
    WavData wav;
    // The 1 makes SDL close file itself, on failure too, so no path here closes it.
    if (!SDL_LoadWAV_RW(file, 1, &wav.spec, &wav.bytes, &wav.length)) {
        ReportUnloadable(path, SDL_GetError());
        return nullptr;
    }
    std::vector<int16_t> pcm;
    if (!ConvertToSigned16(wav, pcm)) {
        ReportUnloadable(path, SDL_GetError());
        return nullptr;
    }
    if (pcm.empty()) {
        ReportUnloadable(path, "it holds no sound");
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(path, wav.spec.freq, wav.spec.channels, std::move(pcm)));
}

// The web build ships its music as Ogg Vorbis, a tenth of the WAV's size; an Ogg file starts "OggS".
bool AudioClip::IsOggFile(const std::string& path) {
    // A missing file or one shorter than four bytes fails the read and counts as not Ogg, which
    // leaves the error report to the WAV route.
    std::ifstream file(path, std::ios::binary);
    char magic[4] = {};
    return file.read(magic, sizeof magic) && std::memcmp(magic, "OggS", sizeof magic) == 0;
}

std::shared_ptr<AudioClip> AudioClip::DecodeOgg(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    int channels = 0;
    int sampleRate = 0;
    short* samples = nullptr;
    // The result counts frames per channel, negative on failure. The decoder allocates samples
    // with malloc, so it has to be released with free on both paths below.
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels,
                                                &sampleRate, &samples);
    if (frames <= 0 || channels <= 0) {
        std::free(samples);
        ReportUnloadable(path, frames < 0 ? "it is not a readable Ogg Vorbis file" : "it holds no sound");
        return nullptr;
    }
    // Frames times channels gives the sample count: 44100 stereo frames are 88200 interleaved
    // values.
    std::vector<int16_t> pcm(samples, samples + static_cast<size_t>(frames) * static_cast<size_t>(channels));
    std::free(samples);
    return std::shared_ptr<AudioClip>(new AudioClip(path, sampleRate, channels, std::move(pcm)));
}

// clipName is built from filePath because the parameter has been moved from by then; this relies
// on filePath being declared before clipName.
AudioClip::AudioClip(std::string path, int sampleRate, int channelCount, std::vector<int16_t> pcm)
    : filePath(std::move(path)),
      clipName(std::filesystem::path(filePath).stem().string()),
      sampleRate(sampleRate),
      channelCount(channelCount),
      pcm(std::move(pcm)) {}

// 88200 samples in 2 channels at 44100 Hz are 44100 frames, so 1 second.
float AudioClip::lengthSeconds() const {
    const size_t frames = pcm.size() / static_cast<size_t>(channelCount);
    return static_cast<float>(static_cast<double>(frames) / sampleRate);
}

}  // namespace engine
