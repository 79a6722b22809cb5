/*
 * Builds the riding scene in a known state and keeps its crowd at fixed counts. The constructor
 * resets the engine's clock, random numbers, screen, audio and saved data, builds the scene,
 * resizes the pools, plays through the countdown and then collects pointers to the pooled copies.
 * From there the caller alternates TopUp and RunFrame: TopUp counts the active copies and spawns
 * what is missing, and the frame uses some of them up. Engine and game state is reached through
 * static calls, and the data folder is named after the process, so only one load should be alive
 * at a time.
 */
#include "bench/riding/RidingLoad.h"

#include <unistd.h>

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/enemies/SpawnEnemy.h"
#include "game/pools/PoolManager.h"
#include "game/pools/PoolingObjects.h"
#include "game/pools/PoolingObjectsBullet.h"
#include "game/run/GameManager.h"
#include "game/scenes/RidingScene.h"

namespace {

constexpr uint64_t seed = 2024;
constexpr int waveLevel = 10;
// The 3-2-1 countdown runs in real time before play starts.
constexpr float countdownSeconds = 4.5f;
// A player who cannot die, so the load never ends in the game-over screen.
constexpr int undyingHealth = 1000000;
// The wave-10 and over-mode enemy pools.
constexpr size_t firstEnemyPool = 9;
// Pools 9 and 10; SendEnemy draws from the same range that TakeCopies collects, otherwise enemies
// would go uncounted.
constexpr size_t enemyPools = 2;
constexpr int pickUpKinds = 5;
// Where the bench's guns and spawns stand.
constexpr float roadHalfWidth = 9.0f;
constexpr float muzzleHeight = -16.0f;
constexpr float enemyLowest = -4.0f;
constexpr float enemyHighest = 20.0f;
constexpr float pickUpFallSpeed = 3.0f;
constexpr float bulletSpeed = 50.0f;
// Room above the marks: a spent copy is back in its pool only once it has finished its frame.
constexpr int spareCopies = 64;
// Used both to size the effect pool and as TopUp's step, so the two must agree.
constexpr int particlesPerDeathEffect = 24;

// The process id keeps benches running side by side apart. A folder left under the same id is
// reused, and the constructor's DeleteAll clears its saved values.
std::filesystem::path FreshDataFolder() {
    const auto folder =
        std::filesystem::temp_directory_path() / ("jalanan-bench-riding-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// Braces evaluate left to right, so x is drawn before y and a fixed seed gives the same points
// with any compiler.
engine::Vec3 RandomPoint(float lowest, float highest) {
    return {engine::Random::Range(-roadHalfWidth, roadHalfWidth), engine::Random::Range(lowest, highest),
            0.0f};
}

// Works for both pool types, since it needs only a listObjectToPool of handles with Get().
template <class Pool>
void Append(const Pool& pool, std::vector<engine::SceneObject*>& copies) {
    for (const auto& copy : pool.listObjectToPool) {
        copies.push_back(copy.Get());
    }
}

}  // namespace

RidingLoad::RidingLoad(const Marks& marks) : marks(marks), dataFolder(FreshDataFolder()) {
    engine::Time::Reset();
    // Seeded before the scene is built, so random draws made during building and the countdown
    // repeat as well.
    engine::Random::InitState(seed);
    engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
    silence = &engine::Audio::UseNullBackend();
    engine::PlayerPrefs::Open(dataFolder);
    engine::PlayerPrefs::DeleteAll();
    scene.emplace("Riding", 1);
    BuildRidingScene(*scene);
    // Must come before the first frame, so that the pools fill to the new sizes, and TakeCopies
    // must come after the countdown, since it lists only copies that exist by then.
    SetMarksOnPools();
    // 4.5 s at 1/60 s a frame is about 270 frames.
    const int countdownFrames = static_cast<int>(countdownSeconds / frameSeconds);
    for (int frame = 0; frame < countdownFrames; ++frame) {
        RunFrame();
    }
    GameManager::Ins()->SetVAluePlayerMaxHP(undyingHealth);
    TakeCopies();
}

RidingLoad::~RidingLoad() {
    // Order matters: the scene goes while the saved data is still open, and the data is closed
    // before its folder is deleted.
    scene.reset();
    engine::PlayerPrefs::Close();
    // With an error code a failed delete is ignored; the throwing form would end the program from
    // inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void RidingLoad::SetMarksOnPools() {
    GameManager& game = *GameManager::Ins();
    game.waveLevel = waveLevel;
    // The bench sends the enemies itself, so their number stays at the mark.
    scene->FindObjectOfType<SpawnEnemy>()->isSpawnEnemies = false;
    PoolManager& pools = *PoolManager::Ins();
    // Set outright, 1000 + 64 = 1064 copies at the reference, while the effect and pickup pools
    // below are only ever raised.
    pools.poolObjPlayerBulletLv1->value = marks.bullets + spareCopies;
    // At the reference 500 / 24 + 64 = 20 + 64 = 84 copies.
    pools.poolObjEnemyDieParticle->value = std::max(pools.poolObjEnemyDieParticle->value,
                                                    marks.particles / particlesPerDeathEffect + spareCopies);
    for (PoolingObjects* pool : {pools.poolObjPickUpHP, pools.poolObjPickUpAuto, pools.poolObjPickUpCircle,
                                 pools.poolObjPickUpDrone, pools.poolObjPickUpShield}) {
        // At the reference 20 / 5 + 64 / 5 = 4 + 12 = 16 copies of each kind.
        pool->value = std::max(pool->value, marks.pickUps / pickUpKinds + spareCopies / pickUpKinds);
    }
    // Zero leaves the pool at its designer value rather than emptying it.
    if (marks.idleCopies > 0) {
        pools.poolObjPlayerBulletLv2->value = marks.idleCopies;
    }
}

void RidingLoad::TakeCopies() {
    PoolManager& pools = *PoolManager::Ins();
    Append(*pools.poolObjPlayerBulletLv1, bullets);
    const SpawnEnemy& spawner = *scene->FindObjectOfType<SpawnEnemy>();
    for (size_t pool = firstEnemyPool; pool < firstEnemyPool + enemyPools; ++pool) {
        Append(*spawner.poolingObjectsList[pool], enemies);
    }
    for (const PoolingObjects* pool :
         {pools.poolObjPickUpHP, pools.poolObjPickUpAuto, pools.poolObjPickUpCircle, pools.poolObjPickUpDrone,
          pools.poolObjPickUpShield}) {
        Append(*pool, pickUps);
    }
    // Takes in more than the death effects, so particles of other systems in the scene count
    // towards the mark too.
    particleSystems = scene->FindObjectsOfType<engine::ParticleSystem>(true);
}

void RidingLoad::TopUp() {
    // The null backend keeps a record of every sound for tests; forgotten before each frame, it
    // neither grows nor allocates. Nothing in the game asks what is playing.
    silence->Clear();
    // Each loop counts the live ones once and then makes one attempt per missing one, so it ends
    // even when a pool has nothing to give. A count already above its mark is left alone.
    for (int live = liveBullets(); live < marks.bullets; ++live) {
        FireBullet();
    }
    for (int live = liveEnemies(); live < marks.enemies; ++live) {
        SendEnemy();
    }
    // The running count picks the kind: from 17 live, kinds 2, 3 and 4 are sent.
    for (int live = livePickUps(); live < marks.pickUps; ++live) {
        SendPickUp(live % pickUpKinds);
    }
    // Each effect is taken as 24 particles without counting again: from 460 live, two are spawned
    // (484, then 508).
    for (int live = liveParticles(); live < marks.particles; live += particlesPerDeathEffect) {
        PoolManager::Ins()->SpawnEnemyDieParticle(RandomPoint(muzzleHeight, enemyHighest));
    }
}

void RidingLoad::FireBullet() {
    if (engine::SceneObject* bullet =
            PoolManager::Ins()->poolObjPlayerBulletLv1->GetPooledObject(bulletSpeed)) {
        // Placed before it is activated, so it never goes live where its last use ended.
        bullet->transform().SetPositionAndRotation(RandomPoint(muzzleHeight, muzzleHeight), {});
        bullet->SetActive(true);
    }
}

void RidingLoad::SendEnemy() {
    const SpawnEnemy& spawner = *scene->FindObjectOfType<SpawnEnemy>();
    const size_t pool =
        firstEnemyPool + static_cast<size_t>(engine::Random::Range(0, static_cast<int>(enemyPools)));
    if (engine::SceneObject* enemy = spawner.poolingObjectsList[pool]->GetPooledObject()) {
        enemy->transform().SetPosition(RandomPoint(enemyLowest, enemyHighest));
        enemy->SetActive(true);
    }
}

// The point is drawn before the kind is looked at, so every kind uses up the same random numbers.
// Kinds run from 0 to 4, and 4 falls to the default.
void RidingLoad::SendPickUp(int kind) {
    PoolManager& pools = *PoolManager::Ins();
    const engine::Vec3 where = RandomPoint(enemyLowest, enemyHighest);
    switch (kind) {
        case 0:
            pools.SpawnPickUpHp(where, pickUpFallSpeed);
            break;
        case 1:
            pools.SpawnPickUpAuto(where, pickUpFallSpeed);
            break;
        case 2:
            pools.SpawnPickUpCircle(where, pickUpFallSpeed);
            break;
        case 3:
            pools.SpawnPickUpDrone(where, pickUpFallSpeed);
            break;
        default:
            pools.SpawnPickUpShield(where, pickUpFallSpeed);
            break;
    }
}

// Null entries are skipped, and a copy under an inactive parent does not count as live.
int RidingLoad::CountActive(const std::vector<engine::SceneObject*>& copies) {
    return static_cast<int>(std::count_if(copies.begin(), copies.end(), [](const engine::SceneObject* copy) {
        return copy && copy->activeInHierarchy();
    }));
}

int RidingLoad::liveBullets() const {
    return CountActive(bullets);
}

int RidingLoad::liveEnemies() const {
    return CountActive(enemies);
}

int RidingLoad::livePickUps() const {
    return CountActive(pickUps);
}

int RidingLoad::liveParticles() const {
    int particles = 0;
    for (const engine::ParticleSystem* system : particleSystems) {
        particles += system->particleCount();
    }
    return particles;
}
