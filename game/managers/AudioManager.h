#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The scene's three sound channels and the clips the game plays on them. Every channel and clip is
// a designer input; a clip left unset plays nothing.
class AudioManager : public engine::Component {
public:
    // The manager created last, or nullptr once its scene is gone.
    static AudioManager* Ins() { return ins.Get(); }

    // Music.
    engine::AudioSource* audioSourceBgm = nullptr;
    // Entry 0 menu music, entry 1 in-game music, entry 2 game-over music.
    std::vector<const engine::AudioClip*> clipsBgm;
    // Gameplay effects: one-shots mixed over whatever plays.
    engine::AudioSource* audioSourceSfxEffect = nullptr;
    const engine::AudioClip* clipSfxPlayerHit = nullptr;
    const engine::AudioClip* clipSfxPlayerDie = nullptr;
    const engine::AudioClip* clipSfxEnemyHit = nullptr;
    const engine::AudioClip* clipSfxEnemyDie = nullptr;
    const engine::AudioClip* clipSfxEnemyShot = nullptr;
    const engine::AudioClip* clipSfxWarningWaveLevel = nullptr;
    const engine::AudioClip* clipSfxCountdownPlayScene = nullptr;
    // Enemy growls, one picked at random.
    std::vector<const engine::AudioClip*> clipSfxEnemiesGrowl;

    // At creation: takes the instance slot.
    void Awake() override;

    // The clip on the music channel, looping, from the start.
    void SetClipBgmAndPlay(const engine::AudioClip* clipBgm);
    // The clip on the music channel, once, from the start.
    void SetClipBgmAndPlayNoLoop(const engine::AudioClip* clipBgm);
    // One-shot on the gameplay effects channel.
    void PlayOneShotSfxEffect(const engine::AudioClip* clipSfx);

private:
    void PlayBgm(const engine::AudioClip* clipBgm, bool loop);

    static inline engine::InstanceSlot<AudioManager> ins;
};
