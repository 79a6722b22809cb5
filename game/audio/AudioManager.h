#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The scene's three sound channels (music, interface clicks, gameplay effects) and the clips the
// game plays on them. Every channel and clip is a designer input; an unset channel or clip plays
// nothing.
class AudioManager : public engine::Component {
public:
    // The manager created last, or nullptr once its scene is gone.
    static AudioManager* Ins() { return ins.Get(); }

    // Music.
    engine::AudioSource* audioSourceBgm = nullptr;
    // Entry 0 menu music, entry 1 in-game music, entry 2 game-over music.
    std::vector<const engine::AudioClip*> clipsBgm;
    // Interface clicks, forward and backward.
    engine::AudioSource* audioSourceSfxInterface = nullptr;
    const engine::AudioClip* clipSfxUiFoward = nullptr;
    const engine::AudioClip* clipSfxUiBackward = nullptr;
    // Gameplay effects: one-shots mixed over whatever plays.
    engine::AudioSource* audioSourceSfxEffect = nullptr;
    const engine::AudioClip* clipSfxPlayerHit = nullptr;
    const engine::AudioClip* clipSfxPlayerDie = nullptr;
    // One per volley of the player's gun.
    const engine::AudioClip* clipSfxPlayerShot = nullptr;
    // Collecting a health or power-up pickup.
    const engine::AudioClip* clipSfxPlayerPickUp = nullptr;
    // Riding into a level-up gate.
    const engine::AudioClip* clipSfxPlayerTriggerUpSkill = nullptr;
    const engine::AudioClip* clipSfxEnemyHit = nullptr;
    const engine::AudioClip* clipSfxEnemyDie = nullptr;
    const engine::AudioClip* clipSfxEnemyShot = nullptr;
    const engine::AudioClip* clipSfxWarningWaveLevel = nullptr;
    // Each number of the start countdown.
    const engine::AudioClip* clipSfxCountdownPlayScene = nullptr;
    // Enemy growls, one picked at random.
    std::vector<const engine::AudioClip*> clipSfxEnemiesGrowl;

    // At creation: takes the instance slot.
    void Awake() override;

    // The clip on the music channel, looping, from the start.
    void SetClipBgmAndPlay(const engine::AudioClip* clipBgm);
    // The clip on the music channel, once, from the start.
    void SetClipBgmAndPlayNoLoop(const engine::AudioClip* clipBgm);
    // Music loudness, 0..1.
    void SetVolumeBgm(float volume);
    // The same loudness, 0..1, on the interface and on the gameplay effects channel.
    void SetVolumeSfx(float volume);
    // One-shot on the interface channel; overlapping clicks mix.
    void PlayOneShotSfxInterface(const engine::AudioClip* clipSfx);
    // One-shot on the gameplay effects channel.
    void PlayOneShotSfxEffect(const engine::AudioClip* clipSfx);

private:
    void PlayBgm(const engine::AudioClip* clipBgm, bool loop);

    static inline engine::InstanceSlot<AudioManager> ins;
};
