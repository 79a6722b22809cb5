/*
 * Routes music to one channel and one-shots to two others; a call on an unset channel does
 * nothing. Awake has to run before Ins() can hand out this manager.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"

namespace {

void PlayOneShotOn(engine::AudioSource* channel, const engine::AudioClip* clip) {
    if (channel) {
        channel->PlayOneShot(clip);
    }
}

// The value goes through unclamped: keeping it within 0..1 is up to the caller.
void SetVolumeOf(engine::AudioSource* channel, float volume) {
    if (channel) {
        channel->volume = volume;
    }
}

}  // namespace

void AudioManager::Awake() {
    ins.Set(this);
}

void AudioManager::SetClipBgmAndPlay(const engine::AudioClip* clipBgm) {
    PlayBgm(clipBgm, true);
}

void AudioManager::SetClipBgmAndPlayNoLoop(const engine::AudioClip* clipBgm) {
    PlayBgm(clipBgm, false);
}

void AudioManager::SetVolumeBgm(float volume) {
    SetVolumeOf(audioSourceBgm, volume);
}

void AudioManager::SetVolumeSfx(float volume) {
    SetVolumeOf(audioSourceSfxInterface, volume);
    SetVolumeOf(audioSourceSfxEffect, volume);
}

void AudioManager::PlayOneShotSfxInterface(const engine::AudioClip* clipSfx) {
    PlayOneShotOn(audioSourceSfxInterface, clipSfx);
}

void AudioManager::PlayOneShotSfxEffect(const engine::AudioClip* clipSfx) {
    PlayOneShotOn(audioSourceSfxEffect, clipSfx);
}

void AudioManager::PlayBgm(const engine::AudioClip* clipBgm, bool loop) {
    if (!audioSourceBgm) {
        return;
    }
    // Clip and loop flag go in before Play, so the channel starts with both. Music has a single
    // channel, so a new track takes the old one's place.
    audioSourceBgm->clip = clipBgm;
    audioSourceBgm->loop = loop;
    audioSourceBgm->Play();
}
