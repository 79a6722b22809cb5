#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

// Names one audio source for the backend; never reused, so a stale id addresses nothing.
using AudioSourceId = uint64_t;

// Where audio sources send their sounds: the sound device, or a silent recorder. Every sound
// belongs to one source; volumes are 0..1 and already include the source's mute.
class AudioBackend {
public:
    AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;
    virtual ~AudioBackend() = default;

    // Starts clip from its beginning as the source's main sound, replacing the main sound it had;
    // its one-shots go on.
    virtual void Play(AudioSourceId source, const AudioClip& clip, bool loop, float volume) = 0;
    // Starts clip once, mixed over everything the source is playing.
    virtual void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volume) = 0;
    // Silences every sound of the source, its main sound and its one-shots.
    virtual void Stop(AudioSourceId source) = 0;
    // Changes the volume of every sound the source is playing.
    virtual void SetVolume(AudioSourceId source, float volume) = 0;
    // How many of the source's sounds have not ended yet (its main sound and its one-shots).
    virtual int SoundsPlaying(AudioSourceId source) const = 0;
    // Silences everything, sounds started later included, while the sounds run on; unmuting brings
    // them back at their own volumes.
    virtual void SetMasterMute(bool muted) = 0;
};

}  // namespace engine
