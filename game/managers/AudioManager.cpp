/*
 * Sends clips to the music and effects channels: both music methods go through PlayBgm and differ
 * only in looping, while effects play as one-shots. A call for an unset channel does nothing.
 */
#include "game/managers/AudioManager.h"

#include "engine/audio/AudioSource.h"

void AudioManager::Awake() {
    ins.Set(this);
}

void AudioManager::SetClipBgmAndPlay(const engine::AudioClip* clipBgm) {
    PlayBgm(clipBgm, true);
}

void AudioManager::SetClipBgmAndPlayNoLoop(const engine::AudioClip* clipBgm) {
    PlayBgm(clipBgm, false);
}

void AudioManager::PlayOneShotSfxEffect(const engine::AudioClip* clipSfx) {
    if (audioSourceSfxEffect) {
        audioSourceSfxEffect->PlayOneShot(clipSfx);
    }
}

void AudioManager::PlayBgm(const engine::AudioClip* clipBgm, bool loop) {
    if (!audioSourceBgm) {
        return;
    }
    // Clip and loop flag are set before Play.
    audioSourceBgm->clip = clipBgm;
    audioSourceBgm->loop = loop;
    audioSourceBgm->Play();
}
