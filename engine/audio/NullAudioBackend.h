#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A silent backend that records every sound it is asked to play, so tests can assert what was
// heard, on which source and how loud. Sounds end after their clip's length in real time, read
// from Time::realtimeSinceStartup, unless they loop.
class NullAudioBackend : public AudioBackend {
public:
    struct PlayRecord {
        AudioSourceId source;
        const AudioClip* clip;
        bool loop;
        bool oneShot;
        // The volume at the moment the sound started.
        float startVolume;
        // The volume it is playing at now (the last change of its source while it played).
        float volume;
        // Time::realtimeSinceStartup when it started.
        float startTime;
        // Stopped, or replaced by a later Play of its source.
        bool stopped;
    };

    void Play(AudioSourceId source, const AudioClip& clip, bool loop, float volume) override;
    void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volume) override;
    void Stop(AudioSourceId source) override;
    void SetVolume(AudioSourceId source, float volume) override;
    int SoundsPlaying(AudioSourceId source) const override;
    void SetMasterMute(bool muted) override { masterMuted = muted; }

    // Whether everything is silenced now.
    bool MasterMuted() const { return masterMuted; }

    // Every sound started so far, oldest first.
    const std::vector<PlayRecord>& Plays() const { return plays; }
    // The sounds started on one source, oldest first.
    std::vector<PlayRecord> PlaysOn(AudioSourceId source) const;
    // How many times a clip of this name was started on the source.
    int CountPlays(AudioSourceId source, std::string_view clipName) const;
    void Clear() { plays.clear(); }

private:
    bool IsSounding(const PlayRecord& record) const;

    std::vector<PlayRecord> plays;
    bool masterMuted = false;
};

}  // namespace engine
