/*
 * Maps each sound to an SDL_mixer channel and remembers in a table, indexed by channel, which
 * source used it last. Play and PlayOneShot pick a channel and hand it to Start, which gets the
 * clip in the device's format from Prepare, sets the volume and starts it. Entries are not cleared
 * when a sound ends by itself, so every lookup by source goes through IsPlayingFor, which also
 * asks the mixer. The table must stay the same size as the mixer's own set of channels.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int deviceFrequency = 44100;
constexpr int deviceChannels = 2;
// About 23 ms of latency: short enough for shots to feel immediate, long enough not to stutter.
constexpr int deviceChunkFrames = 1024;
constexpr int firstChannelCount = 32;
constexpr int maxChannelCount = 256;

// Maps 0..1 onto the mixer's 0..128, rounding to the nearest step: 0.5 gives 64 and 0.7 gives 90.
// The clamp matters because Mix_Volume takes a negative value as a query and changes nothing.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// A clip in the mixer's own format. It holds on to the clip because the mixer reads the clip's
// samples directly when no conversion was needed.
struct SdlMixerBackend::MixerClip {
    std::shared_ptr<const AudioClip> clip;
    std::vector<Uint8> converted;
    Mix_Chunk* chunk = nullptr;

    MixerClip() = default;
    MixerClip(const MixerClip&) = delete;
    MixerClip& operator=(const MixerClip&) = delete;
    // The chunk goes before the members whose samples it points to, since a destructor's body runs
    // ahead of member destruction. Mix_FreeChunk leaves samples loaded with Mix_QuickLoad_RAW
    // alone; they belong to converted or to the clip.
    ~MixerClip() { Mix_FreeChunk(chunk); }
};

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        Log::Error(fmt::format("The sound device cannot be opened ({}); the game plays without sound.",
                               SDL_GetError()));
        return nullptr;
    }
    // No format changes allowed: SDL converts to the device, so every clip is prepared for one
    // known format.
    if (Mix_OpenAudioDevice(deviceFrequency, AUDIO_S16SYS, deviceChannels, deviceChunkFrames, nullptr, 0) <
        0) {
        Log::Error(fmt::format("The sound device cannot be opened ({}); the game plays without sound.",
                               Mix_GetError()));
        // Balances the successful SDL_InitSubSystem above; on success the destructor does this
        // instead.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend());
}

SdlMixerBackend::SdlMixerBackend() {
    // Sized by what the mixer reports it allocated, not by what was asked for, so each table index
    // is a real channel.
    channels.resize(static_cast<size_t>(Mix_AllocateChannels(firstChannelCount)));
}

SdlMixerBackend::~SdlMixerBackend() {
    // Teardown runs in reverse of Open. Channels halt first so none still reads a chunk, and the
    // chunks are freed while the mixer is open; left to member destruction, they would be freed
    // after Mix_CloseAudio.
    Mix_HaltChannel(-1);
    prepared.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::Play(AudioSourceId source, const AudioClip& clip, bool loop, float volume) {
    int channel = -1;
    for (int index = 0; index < channelCount(); ++index) {
        // A main sound that has already ended does not match, because its channel may be silent or
        // due for another sound.
        if (channels[static_cast<size_t>(index)].mainSound && IsPlayingFor(index, source)) {
            Mix_HaltChannel(index);
            channel = index;
        }
    }
    if (channel < 0) {
        channel = FreeChannel();
    }
    Start(channel, {source, true}, clip, loop, volume);
}

void SdlMixerBackend::PlayOneShot(AudioSourceId source, const AudioClip& clip, float volume) {
    // If no channel is free, -1 is passed on and Start drops the sound.
    Start(FreeChannel(), {source, false}, clip, false, volume);
}

void SdlMixerBackend::Stop(AudioSourceId source) {
    for (int channel = 0; channel < channelCount(); ++channel) {
        if (IsPlayingFor(channel, source)) {
            Mix_HaltChannel(channel);
            // Back to source 0, so the channel no longer names a source.
            channels[static_cast<size_t>(channel)] = {};
        }
    }
}

void SdlMixerBackend::SetVolume(AudioSourceId source, float volume) {
    for (int channel = 0; channel < channelCount(); ++channel) {
        if (IsPlayingFor(channel, source)) {
            Mix_Volume(channel, MixerVolume(volume));
        }
    }
}

int SdlMixerBackend::SoundsPlaying(AudioSourceId source) const {
    int playing = 0;
    for (int channel = 0; channel < channelCount(); ++channel) {
        playing += IsPlayingFor(channel, source) ? 1 : 0;
    }
    return playing;
}

void SdlMixerBackend::SetMasterMute(bool muted) {
    // The channels' own volumes are untouched, which is why unmuting restores each sound at its
    // level, including changes made by SetVolume meanwhile.
    Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

const SdlMixerBackend::MixerClip* SdlMixerBackend::Prepare(const AudioClip& clip) {
    // Keyed by the clip's address. The entry shares ownership of the clip, so that address cannot
    // be taken over by another clip while the entry exists.
    if (auto found = prepared.find(&clip); found != prepared.end()) {
        return found->second.get();
    }
    auto mixerClip = std::make_unique<MixerClip>();
    // Requires a clip owned by a shared_ptr, as those from AudioClip::Load are; otherwise this
    // throws.
    mixerClip->clip = clip.shared_from_this();
    int frequency = 0;
    Uint16 format = 0;
    int channelsOut = 0;
    // Asks for the format the mixer really runs at, which is the target of the conversion.
    Mix_QuerySpec(&frequency, &format, &channelsOut);
    auto* samples = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip.samples().data()));
    const auto bytes = static_cast<int>(clip.samples().size() * sizeof(int16_t));
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()),
                                        clip.frequency(), format, static_cast<Uint8>(channelsOut), frequency);
    if (built == 0) {
        // The mixer only ever reads a chunk's samples, so it may use the clip's own.
        mixerClip->chunk = Mix_QuickLoad_RAW(samples, static_cast<Uint32>(bytes));
    } else if (built > 0) {
        mixerClip->converted.resize(static_cast<size_t>(bytes) * static_cast<size_t>(cvt.len_mult));
        SDL_memcpy(mixerClip->converted.data(), samples, static_cast<size_t>(bytes));
        cvt.buf = mixerClip->converted.data();
        cvt.len = bytes;
        if (SDL_ConvertAudio(&cvt) == 0) {
            // Cut to the converted length before the chunk takes the pointer, because the chunk
            // does not copy; resizing converted afterwards could leave it pointing at freed
            // memory. One second of 22050 Hz mono, 44100 bytes, grows to about 176400 bytes at
            // 44100 Hz stereo.
            mixerClip->converted.resize(static_cast<size_t>(cvt.len_cvt));
            mixerClip->chunk = Mix_QuickLoad_RAW(mixerClip->converted.data(),
                                                 static_cast<Uint32>(mixerClip->converted.size()));
        }
    }
    if (!mixerClip->chunk) {
        // Remembered as unplayable, so the error shows once and not at every play.
        Log::Error(fmt::format("Audio clip '{}' cannot be played: {}", clip.path(), SDL_GetError()));
    }
    return prepared.emplace(&clip, std::move(mixerClip)).first->second.get();
}

int SdlMixerBackend::FreeChannel() {
    for (int channel = 0; channel < channelCount(); ++channel) {
        if (!Mix_Playing(channel)) {
            return channel;
        }
    }
    // Growth doubles from 32 through 64 and 128 to 256; with 256 channels busy the new sound is
    // dropped rather than cutting off an old one.
    if (channelCount() >= maxChannelCount) {
        return -1;
    }
    const int firstNew = channelCount();
    channels.resize(static_cast<size_t>(Mix_AllocateChannels(std::min(firstNew * 2, maxChannelCount))));
    // Old channels are 0 to firstNew - 1, so firstNew is the first added one and is idle. If the
    // mixer added none, there is nothing to hand out.
    return firstNew < channelCount() ? firstNew : -1;
}

bool SdlMixerBackend::IsPlayingFor(int channel, AudioSourceId source) const {
    // Both tests are needed: the entry may be left from a sound that ended, and a playing channel
    // may belong to another source.
    return channels[static_cast<size_t>(channel)].source == source && Mix_Playing(channel);
}

void SdlMixerBackend::Start(int channel, ChannelUse use, const AudioClip& clip, bool loop, float volume) {
    // Runs before the channel check, so a clip dropped for lack of a channel is still converted
    // and ready for its next play.
    const MixerClip* mixerClip = Prepare(clip);
    if (channel < 0 || !mixerClip->chunk) {
        return;
    }
    // The volume is set before the sound starts, so not one sample plays at the channel's old one.
    Mix_Volume(channel, MixerVolume(volume));
    // A loop count of -1 repeats forever and 0 plays once. The channel is recorded for the source
    // only when the mixer accepted the sound.
    if (Mix_PlayChannel(channel, mixerClip->chunk, loop ? -1 : 0) >= 0) {
        channels[static_cast<size_t>(channel)] = use;
    }
}

}  // namespace engine
