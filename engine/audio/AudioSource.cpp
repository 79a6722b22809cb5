/*
 * Forwards a component's sounds to whichever backend Audio holds at the moment of the call,
 * addressed by a process-unique id. Play and PlayOneShot first pass CanPlay, then bring the
 * backend's volume up to date, then start the clip at sentVolume.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

AudioSourceId NextSourceId() {
    // The first id is 1, which leaves 0 free to mean no source, as SdlMixerBackend's channel table
    // uses it.
    static AudioSourceId last = 0;
    return ++last;
}

}  // namespace

AudioSource::AudioSource() : sourceId(NextSourceId()), sentVolume(AppliedVolume()) {}

void AudioSource::Play() {
    if (!CanPlay(clip)) {
        return;
    }
    // Must come before the start: it refreshes sentVolume, which the new sound is given, and moves
    // one-shots still playing to the same volume.
    ApplyVolumeChange();
    Audio::Backend().Play(sourceId, *clip, loop, sentVolume);
}

void AudioSource::Stop() {
    Audio::Backend().Stop(sourceId);
}

bool AudioSource::isPlaying() const {
    return Audio::Backend().SoundsPlaying(sourceId) > 0;
}

void AudioSource::PlayOneShot(const AudioClip* oneShotClip) {
    if (!CanPlay(oneShotClip)) {
        return;
    }
    ApplyVolumeChange();
    Audio::Backend().PlayOneShot(sourceId, *oneShotClip, sentVolume);
}

void AudioSource::LateUpdate() {
    ApplyVolumeChange();
}

void AudioSource::OnDisable() {
    // Nothing is remembered for resuming, so a reactivated source stays quiet until its next Play
    // or PlayOneShot.
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

bool AudioSource::CanPlay(const AudioClip* clipToPlay) const {
    if (!clipToPlay) {
        return false;
    }
    if (!gameObject().activeInHierarchy()) {
        Log::Error("The audio source on '" + gameObject().name + "' is inactive, so '" + clipToPlay->name() +
                   "' does not play.");
        return false;
    }
    return true;
}

float AudioSource::AppliedVolume() const {
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::ApplyVolumeChange() {
    const float applied = AppliedVolume();
    if (applied != sentVolume) {
        sentVolume = applied;
        Audio::Backend().SetVolume(sourceId, applied);
    }
}

}  // namespace engine
