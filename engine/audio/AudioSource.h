#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// A sound channel on a scene object: one main clip (Play, optionally looping) and any number of
// one-shots mixed over it, all at the source's volume. Sounds play only while the object is
// active in the scene and stop when it is deactivated or destroyed.
class AudioSource : public Component {
public:
    AudioSource();

    // The clip Play starts; nullptr plays nothing.
    const AudioClip* clip = nullptr;
    // Whether Play's clip starts over each time it ends.
    bool loop = false;
    // Loudness of everything the source plays, 0 (silent) to 1 (as recorded). A sound starts at
    // the volume of the moment; later changes reach the sounds already playing at the end of the
    // frame (LateUpdate), or at once with the source's next Play or PlayOneShot.
    float volume = 1.0f;
    // Silences the source while its sounds go on; unmuting brings them back where they are.
    bool mute = false;

    // Starts clip from its beginning, replacing the clip the source was playing.
    void Play();
    // Stops the clip and every one-shot of the source.
    void Stop();
    // True while the clip or any one-shot of the source is still playing.
    bool isPlaying() const;
    // Plays oneShotClip once over whatever the source is playing; the source's clip is unchanged.
    void PlayOneShot(const AudioClip* oneShotClip);

    // The name this source's sounds carry in the audio backend.
    AudioSourceId id() const { return sourceId; }

    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool CanPlay(const AudioClip* clipToPlay) const;
    float AppliedVolume() const;
    void ApplyVolumeChange();

    AudioSourceId sourceId;
    // The volume the backend last heard of, so only real changes are sent.
    float sentVolume;
};

}  // namespace engine
