#pragma once

#include <filesystem>
#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "game/data/EnemyScriptObj.h"

namespace engine {
class AudioClip;
class CameraNoise;
class NullAudioBackend;
}  // namespace engine

class AudioManager;
class CameraManager;
class GameManager;
class InterfaceManager;
class PoolManager;
class PoolingObjects;
class SaveDataManager;
class ScrollUVController;
class SpawnBulletPlayer;
class SpawnEnemy;

// A small riding scene of real engine objects for the run-core tests: every manager, one enemy pool
// serving every wave level, the registry's pools, a spawner with seven points, the road controller,
// the gun and the level-up gate. Clocks, random stream, saved data and audio start fresh for each
// world; frames are 1/8 s so game times add up exactly.
class GameWorld {
public:
    static constexpr float frameSeconds = 0.125f;
    // Frames from the first one to the end of the start countdown (0.5 s + 3 x 1 s of real time).
    static constexpr int countdownFrames = 29;

    // A plain enemy: 30 health, pays 100, does not shoot.
    static EnemyScriptObj PlainProfile();
    // A clip made for the tests, named after the file (a clip field's name, say).
    static const engine::AudioClip* Clip(const std::string& name);

    explicit GameWorld(const EnemyScriptObj& enemyProfile = PlainProfile(), uint64_t seed = 7);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    void Frames(int count);
    // Runs frames until the game clock (seconds since the scene loaded) has reached the time.
    void RunUntilGameClock(float seconds);
    // Activates a free enemy of the pool at a position.
    engine::SceneObject& ReleaseEnemy(engine::Vec3 position);
    // Puts a player bullet on the enemy and runs the frame in which it touches it.
    void ShootAt(engine::SceneObject& enemy);
    // Times the clip of this name was started on the effects channel / the music channel.
    int EffectPlays(const std::string& clipName) const;
    int MusicPlays(const std::string& clipName) const;
    int ActiveEnemies() const;

    EnemyScriptObj profile;
    engine::LogCapture log;
    engine::Scene scene{"Riding", 1};
    engine::FrameLoop loop;
    engine::NullAudioBackend* sound = nullptr;
    GameManager* game = nullptr;
    InterfaceManager* interface = nullptr;
    AudioManager* audio = nullptr;
    CameraManager* cameraManager = nullptr;
    engine::CameraNoise* noise = nullptr;
    SaveDataManager* saved = nullptr;
    PoolManager* pools = nullptr;
    PoolingObjects* enemyPool = nullptr;
    SpawnEnemy* spawner = nullptr;
    ScrollUVController* road = nullptr;
    SpawnBulletPlayer* gun = nullptr;

private:
    void Build();
    void BuildManagers();
    void BuildPools();
    void BuildPlay();

    std::filesystem::path dataFolder;
};
