#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays through the sound device with SDL_mixer. Every sound takes a mixer channel of its own
// (the channel's volume is its source's), so one-shots of one source overlap freely; the channel
// count grows when a burst of sounds needs more.
class SdlMixerBackend : public AudioBackend {
public:
    // The opened device, or nullptr with an error line when there is none to open.
    static std::unique_ptr<SdlMixerBackend> Open();
    ~SdlMixerBackend() override;

    void Play(AudioSourceId source, const AudioClip& clip, bool loop, float volume) override;
    void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volume) override;
    void Stop(AudioSourceId source) override;
    void SetVolume(AudioSourceId source, float volume) override;
    int SoundsPlaying(AudioSourceId source) const override;
    // Through the mixer's master volume, which also covers channels started later.
    void SetMasterMute(bool muted) override;

    // Mixer channels allocated so far.
    int channelCount() const { return static_cast<int>(channels.size()); }

private:
    struct ChannelUse {
        // The source whose sound the channel played last; 0 for none.
        AudioSourceId source = 0;
        bool mainSound = false;
    };
    struct MixerClip;

    SdlMixerBackend();
    const MixerClip* Prepare(const AudioClip& clip);
    // A channel that plays nothing, growing the channel count if all are busy; -1 when the
    // count is at its limit.
    int FreeChannel();
    bool IsPlayingFor(int channel, AudioSourceId source) const;
    void Start(int channel, ChannelUse use, const AudioClip& clip, bool loop, float volume);

    std::vector<ChannelUse> channels;
    std::unordered_map<const AudioClip*, std::unique_ptr<MixerClip>> prepared;
};

}  // namespace engine
