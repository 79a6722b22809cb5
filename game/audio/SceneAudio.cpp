/*
 * Builds a scene's audio manager in one pass: the manager's object first, then its three channels
 * as child objects, then every clip, looked up by a stem that the generator's file table turns
 * into a path. The caller gets a manager whose channels and clips have all been assigned.
 */
#include "game/audio/SceneAudio.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioManager.h"
#include "sfxgen/GameAudioFiles.h"

using sfxgen::GameAudioFiles;

namespace {

const engine::AudioClip* Clip(std::string_view stem) {
    return engine::AudioClip::Load(GameAudioFiles::PathOf(stem));
}

// The clips named stem0, stem1, ... in order.
std::vector<const engine::AudioClip*> NumberedClips(std::string_view stem, int count) {
    // The number is appended to the stem from 0 up, so a count of 2 loads stem0 and stem1, and a
    // clip's index in the list equals its file number.
    std::vector<const engine::AudioClip*> clips;
    for (int number = 0; number < count; ++number) {
        clips.push_back(Clip(fmt::format("{}{}", stem, number)));
    }
    return clips;
}

// One object per channel gives each its own source, so music, clicks and effects keep separate
// clips and volumes.
engine::AudioSource& MakeChannel(engine::Scene& scene, engine::SceneObject& parent, const char* name) {
    return scene.CreateObject(name, &parent).AddComponent<engine::AudioSource>();
}

}  // namespace

AudioManager& SceneAudio::Make(engine::Scene& scene) {
    engine::SceneObject& object = scene.CreateObject("AudioManager");
    auto& audio = object.AddComponent<AudioManager>();
    audio.audioSourceBgm = &MakeChannel(scene, object, "Bgm");
    audio.audioSourceSfxInterface = &MakeChannel(scene, object, "Sfx Interface");
    audio.audioSourceSfxEffect = &MakeChannel(scene, object, "Sfx Effect");

    audio.clipsBgm = NumberedClips("clipsBgm", GameAudioFiles::musicCount);
    // The stems are lookup keys, not tied to the fields by the compiler: renaming a field leaves
    // its stem as it is.
    audio.clipSfxUiFoward = Clip("clipSfxUiFoward");
    audio.clipSfxUiBackward = Clip("clipSfxUiBackward");
    audio.clipSfxPlayerHit = Clip("clipSfxPlayerHit");
    audio.clipSfxPlayerDie = Clip("clipSfxPlayerDie");
    audio.clipSfxPlayerShot = Clip("clipSfxPlayerShot");
    audio.clipSfxPlayerPickUp = Clip("clipSfxPlayerPickUp");
    audio.clipSfxPlayerTriggerUpSkill = Clip("clipSfxPlayerTriggerUpSkill");
    audio.clipSfxEnemyHit = Clip("clipSfxEnemyHit");
    audio.clipSfxEnemyDie = Clip("clipSfxEnemyDie");
    audio.clipSfxEnemyShot = Clip("clipSfxEnemyShot");
    audio.clipSfxWarningWaveLevel = Clip("clipSfxWarningWaveLevel");
    audio.clipSfxCountdownPlayScene = Clip("clipSfxCountdownPlayScene");
    audio.clipSfxEnemiesGrowl = NumberedClips("clipSfxEnemiesGrowl", GameAudioFiles::growlCount);
    return audio;
}
