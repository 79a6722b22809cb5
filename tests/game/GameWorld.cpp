/*
 * Builds a small riding scene in code for the game tests, with managers, pools, spawner, road and
 * gun wired by hand. The constructor resets the static engine state, swaps in a silent audio
 * backend and empties the saved data before Build makes the objects. Tests then step frames, take
 * enemies from the pool, shoot at them and ask the backend how often a clip was played.
 */
#include "GameWorld.h"

#include "TestDataFolder.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ScrollUVController.h"
#include "game/SpawnBulletPlayer.h"
#include "game/SpawnEnemy.h"
#include "game/SpawnerPosition.h"
#include "game/managers/AudioManager.h"
#include "game/managers/CameraManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/InterfaceManager.h"
#include "game/managers/PoolManager.h"
#include "game/managers/PoolingObjects.h"
#include "game/managers/PoolingObjectsBullet.h"
#include "game/managers/SaveDataManager.h"
#include "game/scenes/EnemyTemplate.h"
#include "game/scenes/RidingInterface.h"
#include "game/scenes/RidingTemplates.h"

using engine::SceneObject;

namespace {

// Writes the lowest byte first whatever the byte order of the machine: 8000 is 0x1F40, so four
// bytes come out as 40 1F 00 00.
void WriteLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A tenth of a second of a quiet square wave, mono 16-bit at 8 kHz.
void WriteWav(const std::filesystem::path& file) {
    constexpr std::uint32_t rate = 8000;
    constexpr std::uint32_t samples = 800;
    // Binary mode keeps a byte that happens to equal a newline from being translated on some
    // platforms.
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 bytes of headers and 1600 of samples make
    // 1636, while the whole file has 1644.
    WriteLittleEndian(out, 36 + samples * 2, 4);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes long: PCM, one channel, the sample rate, bytes per second,
    // bytes per sample frame and bits per sample. Bytes per second must agree with the rest, here
    // 8000 * 2 = 16000.
    WriteLittleEndian(out, 16, 4);
    WriteLittleEndian(out, 1, 2);
    WriteLittleEndian(out, 1, 2);
    WriteLittleEndian(out, rate, 4);
    WriteLittleEndian(out, rate * 2, 4);
    WriteLittleEndian(out, 2, 2);
    WriteLittleEndian(out, 16, 2);
    out.write("data", 4);
    WriteLittleEndian(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // Twenty samples up and twenty down make a period of 40, which is 200 Hz at this rate. The
        // cast turns -1000 into its 16-bit two's complement, 0xFC18, and the two low bytes are
        // written.
        WriteLittleEndian(out, (i / 20) % 2 == 0 ? 1000 : static_cast<std::uint16_t>(-1000), 2);
    }
}

// Serves both pool classes, since it needs only the three fields set below. The object that
// carries the pool is also set as the parent that stores its copies.
template <class Pool>
Pool& MakePool(engine::Scene& scene, const std::string& name, int copies, engine::Prefab prefab) {
    SceneObject& holder = scene.CreateObject(name);
    auto& pool = holder.AddComponent<Pool>();
    pool.value = copies;
    pool.templatesToPool = {std::move(prefab)};
    pool.parentStorePool = &holder;
    return pool;
}

}  // namespace

EnemyScriptObj GameWorld::PlainProfile() {
    EnemyScriptObj plain;
    plain.name = "test_enemy";
    plain.enemySpeed = 4.0f;
    plain.enemyMaxHealth = 30;
    plain.enemyValueMoney = 100;
    return plain;
}

const engine::AudioClip* GameWorld::Clip(const std::string& name) {
    const auto file = TestDataFolder("game-tests-clips") / (name + ".wav");
    // Each file is written once and then reused by later calls and later worlds. The clips sound
    // alike and differ by name, so changing WriteWav has no effect on files that are already
    // there.
    if (!std::filesystem::exists(file)) {
        WriteWav(file);
    }
    return engine::AudioClip::Load(file.string());
}

// The profile is copied because BuildPools writes a bullet pool into it, which must not reach the
// caller's object.
GameWorld::GameWorld(const EnemyScriptObj& enemyProfile, uint64_t seed) : profile(enemyProfile) {
    engine::Time::Reset();
    engine::Random::InitState(seed);
    engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
    // Put in place before Build creates the audio sources, and kept so that plays can be counted
    // later.
    sound = &engine::Audio::UseNullBackend();
    dataFolder = TestDataFolder("game-tests-prefs");
    engine::PlayerPrefs::Open(dataFolder);
    engine::PlayerPrefs::DeleteAll();
    Build();
}

GameWorld::~GameWorld() {
    // This body runs before the members are destroyed, so the scene is torn down with the saved
    // data already closed.
    engine::PlayerPrefs::Close();
}

// The order of the stages matters: BuildPlay hands enemyPool to the spawner, and BuildPools is
// what sets it.
void GameWorld::Build() {
    scene.BeginBuild();
    BuildManagers();
    BuildPools();
    BuildPlay();
    scene.EndBuild();
}

void GameWorld::BuildManagers() {
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 20.0f;
    noise = &cameraObject.AddComponent<engine::CameraNoise>();

    saved = &scene.CreateObject("SaveDataManager").AddComponent<SaveDataManager>();
    SceneObject& audioObject = scene.CreateObject("AudioManager");
    audio = &audioObject.AddComponent<AudioManager>();
    // Music and effects get a source each, which lets MusicPlays and EffectPlays tell them apart
    // by source id.
    audio->audioSourceBgm = &scene.CreateObject("Bgm", &audioObject).AddComponent<engine::AudioSource>();
    audio->audioSourceSfxEffect =
        &scene.CreateObject("Sfx", &audioObject).AddComponent<engine::AudioSource>();
    audio->clipsBgm = {Clip("bgmMenu"), Clip("bgmRiding"), Clip("bgmGameOver")};
    audio->clipSfxPlayerHit = Clip("clipSfxPlayerHit");
    audio->clipSfxPlayerDie = Clip("clipSfxPlayerDie");
    audio->clipSfxEnemyHit = Clip("clipSfxEnemyHit");
    audio->clipSfxEnemyDie = Clip("clipSfxEnemyDie");
    audio->clipSfxEnemyShot = Clip("clipSfxEnemyShot");
    audio->clipSfxWarningWaveLevel = Clip("clipSfxWarningWaveLevel");
    audio->clipSfxCountdownPlayScene = Clip("clipSfxCountdownPlayScene");
    audio->clipSfxEnemiesGrowl = {Clip("growlA"), Clip("growlB")};

    cameraManager = &scene.CreateObject("CameraManager").AddComponent<CameraManager>();
    cameraManager->virtualCamera = &camera;
    interface = &RidingInterface::Make(scene);
}

void GameWorld::BuildPools() {
    SceneObject& registryObject = scene.CreateObject("PoolManager");
    pools = &registryObject.AddComponent<PoolManager>();
    pools->poolObjEnemyBullet =
        &MakePool<PoolingObjectsBullet>(scene, "Pool Enemy Bullet", 30, RidingTemplates::EnemyBullet(false));
    pools->poolObjEnemyBulletTargeting = &MakePool<PoolingObjectsBullet>(
        scene, "Pool Enemy Bullet Targeting", 10, RidingTemplates::EnemyBullet(true));
    pools->poolObjPopup = &MakePool<PoolingObjects>(scene, "Pool Popup", 10, RidingTemplates::PopupText());
    pools->poolObjEnemyDieParticle = &MakePool<PoolingObjects>(
        scene, "Pool Enemy Die Particle", 10, RidingTemplates::Effect("Enemy Die Particle", {}, 1.0f, 4));
    pools->poolObjPickUpHP =
        &MakePool<PoolingObjects>(scene, "Pool PickUp Hp", 30, RidingTemplates::PickUp("Hp", "hp.svg"));
    pools->poolObjPickUpAuto =
        &MakePool<PoolingObjects>(scene, "Pool PickUp Auto", 30, RidingTemplates::PickUp("Auto", "auto.svg"));
    pools->poolObjPickUpCircle = &MakePool<PoolingObjects>(scene, "Pool PickUp Circle", 30,
                                                           RidingTemplates::PickUp("Circle", "circle.svg"));
    pools->poolObjPickUpDrone = &MakePool<PoolingObjects>(scene, "Pool PickUp Drone", 30,
                                                          RidingTemplates::PickUp("Drone", "drone.svg"));
    pools->poolObjPickUpShield = &MakePool<PoolingObjects>(scene, "Pool PickUp Shield", 30,
                                                           RidingTemplates::PickUp("Shield", "shield.svg"));
    // Has to follow the bullet pools and come before the enemy template below, which is made from
    // this profile. An enemy that cannot shoot keeps whatever pool the caller's profile named.
    if (profile.isCanShot) {
        profile.poolingObjectsEnemyBullet =
            profile.isBulletTargeting ? pools->poolObjEnemyBulletTargeting : pools->poolObjEnemyBullet;
    }
    enemyPool = &MakePool<PoolingObjects>(scene, "Pool Enemy", 14,
                                          EnemyTemplate::Make(profile, {"enemy.svg", {3.0f, 5.0f}, false}));
}

void GameWorld::BuildPlay() {
    SceneObject& spawnerObject = scene.CreateObject("SpawnEnemy");
    spawner = &spawnerObject.AddComponent<SpawnEnemy>();
    // Starts false, so a test can place its own enemies through ReleaseEnemy.
    spawner->isSpawnEnemies = false;
    spawner->adjustBoundsY = 4;
    // The eleven entries share one pool, so whichever one is picked yields the enemy under test.
    spawner->poolingObjectsList.assign(11, enemyPool);
    for (int type = 0; type < 7; ++type) {
        SceneObject& point = scene.CreateObject("Spawn Point", &spawnerObject);
        // Types 0 to 6 are made from the loop counter, so the loop's limit has to stay in step
        // with SpawnType. The points are appended in the same order.
        point.AddComponent<SpawnerPosition>().mySpawnType = static_cast<SpawnType>(type);
        spawner->spawnPosition.push_back(&point.transform());
    }
    road = &scene.CreateObject("ScrollUVController").AddComponent<ScrollUVController>();
    road->scrollSpeedController = 0.05f;
    gun = &scene.CreateObject("Gun").AddComponent<SpawnBulletPlayer>();
    for (int level = 1; level <= 5; ++level) {
        // Appended from level 1 upwards, so index 0 holds the level 1 bullets, which ShootAt takes
        // with front.
        gun->poolingObjectsArr.push_back(&MakePool<PoolingObjectsBullet>(
            scene, "Pool Player Bullet", 4, RidingTemplates::PlayerBullet(level)));
    }
    game = &scene.CreateObject("GameManager").AddComponent<GameManager>();
    game->TriggerLevelUpPlayer = RidingTemplates::LevelUpGate();
}

void GameWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        loop.Step(scene, frameSeconds);
    }
}

void GameWorld::RunUntilGameClock(float seconds) {
    // Stops after the first frame that reaches the time, so the clock may end up to a frame past
    // it. If the clock is already there no frame runs, and if it stands still the loop does not
    // end.
    while (engine::Time::timeSinceLevelLoad < seconds) {
        Frames(1);
    }
}

SceneObject& GameWorld::ReleaseEnemy(engine::Vec3 position) {
    // The pool must have a copy to give, as the result is used unchecked.
    SceneObject* enemy = enemyPool->GetPooledObject();
    // Placed before it is switched on, so it is never active at the spot where its last use left
    // it.
    enemy->transform().SetPosition(position);
    enemy->SetActive(true);
    return *enemy;
}

void GameWorld::ShootAt(SceneObject& enemy) {
    PoolingObjectsBullet& bullets = *gun->poolingObjectsArr.front();
    SceneObject* bullet = bullets.GetPooledObject(0.0f);
    // The bullet starts on top of the enemy, so no flight time is needed and a single frame
    // follows. Callers must allow for that frame, because the rest of the scene moves on with it.
    bullet->transform().SetPosition(enemy.transform().position());
    bullet->SetActive(true);
    Frames(1);
}

int GameWorld::EffectPlays(const std::string& clipName) const {
    // Both the source and the clip have to match, so the same clip played as music is not counted
    // here.
    return sound->CountPlays(audio->audioSourceSfxEffect->id(), clipName);
}

int GameWorld::MusicPlays(const std::string& clipName) const {
    return sound->CountPlays(audio->audioSourceBgm->id(), clipName);
}

int GameWorld::ActiveEnemies() const {
    int active = 0;
    for (const auto& copy : enemyPool->listObjectToPool) {
        // Reads each copy's own switch, so idle copies waiting in the pool are left out and the
        // state of the pool's holder plays no part.
        active += copy->activeSelf() ? 1 : 0;
    }
    return active;
}
