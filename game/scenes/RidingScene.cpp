#include "game/scenes/RidingScene.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/Light2D.h"
#include "game/DayCircle.h"
#include "game/PhysicsLayers.h"
#include "game/ScrollUVController.h"
#include "game/SpawnBulletPlayer.h"
#include "game/SpawnEnemy.h"
#include "game/SpawnerPosition.h"
#include "game/data/EnemyProfileStore.h"
#include "game/managers/CameraManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/PoolManager.h"
#include "game/managers/PoolingObjects.h"
#include "game/managers/PoolingObjectsBullet.h"
#include "game/managers/SaveDataManager.h"
#include "game/managers/ads/AdObjects.h"
#include "game/scenes/EnemyTemplate.h"
#include "game/scenes/RiderWardrobe.h"
#include "game/scenes/RidingInterface.h"
#include "game/scenes/RidingPlayer.h"
#include "game/scenes/RidingRoad.h"
#include "game/scenes/RidingTemplates.h"
#include "game/scenes/SceneAudio.h"
#include "game/scenes/SceneFlow.h"
#include "game/util/GameAssets.h"

using engine::SceneObject;

namespace {

// Half the visible height: the portrait view sees about +-11 x +-20 world units.
constexpr float cameraSize = 20.0f;
constexpr float startingRoadSpeed = 0.05f;
constexpr int enemyProfiles = 10;
constexpr int waveLevels = 11;

struct EnemyKind {
    engine::Vec2 size;
    bool hasExplosion;
};

// Drawn sizes follow the art's proportions (64 art pixels per world unit).
constexpr std::array<EnemyKind, enemyProfiles> enemyKinds{{
    {{2.00f, 3.50f}, false},
    {{2.50f, 4.50f}, false},
    {{2.50f, 4.50f}, false},
    {{2.75f, 5.25f}, false},
    {{2.25f, 3.50f}, false},
    {{2.88f, 5.25f}, false},
    {{2.88f, 5.50f}, true},
    {{2.50f, 4.50f}, false},
    {{3.50f, 7.00f}, false},
    {{4.00f, 8.25f}, true},
}};

// Templates of each wave level's pool, as profile numbers; level 11 mixes the strongest kinds.
const std::array<std::vector<int>, waveLevels> enemiesOfWaveLevel{{
    {1},
    {1, 2},
    {2, 3},
    {3, 4},
    {4, 5},
    {5, 6},
    {6, 7},
    {7, 8},
    {8, 9},
    {9, 10},
    {8, 9, 10},
}};

// Copies per wave level's pool: enough for the densest spawns of that level while earlier enemies
// are still on the road.
constexpr std::array<int, waveLevels> enemiesPerPool{8, 10, 12, 14, 16, 20, 24, 28, 32, 36, 40};

template <class Pool>
Pool& MakePool(engine::Scene& scene, SceneObject& storage, const std::string& name, int copies,
               std::vector<engine::Prefab> templates) {
    SceneObject& holder = scene.CreateObject(name, &storage);
    auto& pool = holder.AddComponent<Pool>();
    pool.value = copies;
    pool.templatesToPool = std::move(templates);
    pool.parentStorePool = &holder;
    return pool;
}

EnemyProfileStore& LoadProfiles(engine::Scene& scene) {
    auto& store = scene.Service<EnemyProfileStore>();
    std::string error;
    if (!store.LoadDirectory(GameAssets::EnemiesFolder(), error)) {
        throw std::runtime_error(error);
    }
    for (int number = 1; number <= enemyProfiles; ++number) {
        if (!store.Find(fmt::format("enemy_{:02}", number))) {
            error = fmt::format("Enemy profiles {}: enemy_{:02}.json is missing",
                                GameAssets::EnemiesFolder().string(), number);
            engine::Log::Error(error);
            throw std::runtime_error(error);
        }
    }
    return store;
}

EnemyScriptObj& Profile(const EnemyProfileStore& store, int number) {
    return *store.Find(fmt::format("enemy_{:02}", number));
}

engine::Camera& MakeCamera(engine::Scene& scene) {
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = cameraSize;
    camera.backgroundColor = {0.16f, 0.17f, 0.2f, 1.0f};
    cameraObject.AddComponent<engine::CameraNoise>();
    return camera;
}

void MakeCameraManager(engine::Scene& scene, engine::Camera& camera) {
    scene.CreateObject("CameraManager").AddComponent<CameraManager>().virtualCamera = &camera;
}

struct Pools {
    std::array<PoolingObjectsBullet*, 5> playerBullets{};
    std::vector<PoolingObjects*> enemies;
};

void MakeBulletAndEffectPools(engine::Scene& scene, SceneObject& storage, PoolManager& registry,
                              Pools& pools) {
    for (int level = 1; level <= 5; ++level) {
        pools.playerBullets[static_cast<size_t>(level - 1)] =
            &MakePool<PoolingObjectsBullet>(scene, storage, fmt::format("Pool Player Bullet Lv{}", level), 60,
                                            {RidingTemplates::PlayerBullet(level)});
    }
    registry.poolObjPlayerBulletLv1 = pools.playerBullets[0];
    registry.poolObjPlayerBulletLv2 = pools.playerBullets[1];
    registry.poolObjPlayerBulletLv3 = pools.playerBullets[2];
    registry.poolObjPlayerBulletLv4 = pools.playerBullets[3];
    registry.poolObjPlayerBulletLv5 = pools.playerBullets[4];
    registry.poolObjEnemyBullet = &MakePool<PoolingObjectsBullet>(scene, storage, "Pool Enemy Bullet", 120,
                                                                  {RidingTemplates::EnemyBullet(false)});
    registry.poolObjEnemyBulletTargeting = &MakePool<PoolingObjectsBullet>(
        scene, storage, "Pool Enemy Bullet Targeting", 40, {RidingTemplates::EnemyBullet(true)});
    registry.poolObjPopup =
        &MakePool<PoolingObjects>(scene, storage, "Pool Popup", 20, {RidingTemplates::PopupText()});
    registry.poolObjBulletParticle = &MakePool<PoolingObjects>(
        scene, storage, "Pool Bullet Particle", 24,
        {RidingTemplates::Effect("Bullet Particle", {1.0f, 0.85f, 0.4f, 1.0f}, 0.4f, 6)});
    registry.poolObjEnemyDieParticle = &MakePool<PoolingObjects>(
        scene, storage, "Pool Enemy Die Particle", 16,
        {RidingTemplates::Effect("Enemy Die Particle", {1.0f, 0.5f, 0.2f, 1.0f}, 1.0f, 24)});
    registry.poolObjPickUpHPParticle = &MakePool<PoolingObjects>(
        scene, storage, "Pool PickUp HP Particle", 4,
        {RidingTemplates::Effect("PickUp HP Particle", {0.4f, 1.0f, 0.5f, 1.0f}, 1.0f, 16)});
    registry.poolObjPickUpUtilsParticle = &MakePool<PoolingObjects>(
        scene, storage, "Pool PickUp Utils Particle", 4,
        {RidingTemplates::Effect("PickUp Utils Particle", engine::Rgba::White(), 1.0f, 16)});
}

void MakePickUpPools(engine::Scene& scene, SceneObject& storage, PoolManager& registry) {
    const auto pickUpPool = [&](const char* tag, const char* sprite) {
        return &MakePool<PoolingObjects>(scene, storage, fmt::format("Pool PickUp {}", tag), 4,
                                         {RidingTemplates::PickUp(tag, sprite)});
    };
    registry.poolObjPickUpHP = pickUpPool("Hp", "sprites/pickup_hp.svg");
    registry.poolObjPickUpAuto = pickUpPool("Auto", "sprites/pickup_auto.svg");
    registry.poolObjPickUpCircle = pickUpPool("Circle", "sprites/pickup_circle.svg");
    registry.poolObjPickUpDrone = pickUpPool("Drone", "sprites/pickup_drone.svg");
    registry.poolObjPickUpShield = pickUpPool("Shield", "sprites/pickup_shield.svg");
}

// A shooting profile refers to the bullet pool it fires from, the way a designer sets it in the
// asset; pools of several kinds assign the same again when they fill.
void GiveProfilesTheirBulletPools(const EnemyProfileStore& store, const PoolManager& registry) {
    for (int number = 1; number <= enemyProfiles; ++number) {
        EnemyScriptObj& profile = Profile(store, number);
        if (profile.isCanShot) {
            profile.poolingObjectsEnemyBullet = profile.isBulletTargeting
                                                    ? registry.poolObjEnemyBulletTargeting
                                                    : registry.poolObjEnemyBullet;
        }
    }
}

void MakeEnemyPools(engine::Scene& scene, SceneObject& storage, const EnemyProfileStore& store,
                    PoolManager& registry, Pools& pools) {
    std::vector<engine::Prefab> templates;
    for (int number = 1; number <= enemyProfiles; ++number) {
        const EnemyKind& kind = enemyKinds[static_cast<size_t>(number - 1)];
        templates.push_back(EnemyTemplate::Make(
            Profile(store, number),
            {fmt::format("sprites/enemy_{:02}.svg", number), kind.size, kind.hasExplosion}));
    }
    for (int level = 1; level <= waveLevels; ++level) {
        std::vector<engine::Prefab> ofLevel;
        for (int number : enemiesOfWaveLevel[static_cast<size_t>(level - 1)]) {
            ofLevel.push_back(templates[static_cast<size_t>(number - 1)]);
        }
        pools.enemies.push_back(
            &MakePool<PoolingObjects>(scene, storage, fmt::format("Pool Enemy Lv{}", level),
                                      enemiesPerPool[static_cast<size_t>(level - 1)], ofLevel));
    }
    PoolingObjects** registrySlots[] = {&registry.poolObjEnemyLv1, &registry.poolObjEnemyLv2,
                                        &registry.poolObjEnemyLv3, &registry.poolObjEnemyLv4,
                                        &registry.poolObjEnemyLv5, &registry.poolObjEnemyLv6,
                                        &registry.poolObjEnemyLv7, &registry.poolObjEnemyLv8,
                                        &registry.poolObjEnemyLv9, &registry.poolObjEnemyLv10};
    for (size_t i = 0; i < std::size(registrySlots); ++i) {
        *registrySlots[i] = pools.enemies[i];
    }
}

Pools MakePools(engine::Scene& scene, const EnemyProfileStore& store) {
    SceneObject& storage = scene.CreateObject("Pools");
    auto& registry = storage.AddComponent<PoolManager>();
    Pools pools;
    MakeBulletAndEffectPools(scene, storage, registry, pools);
    MakePickUpPools(scene, storage, registry);
    GiveProfilesTheirBulletPools(store, registry);
    MakeEnemyPools(scene, storage, store, registry, pools);
    return pools;
}

SpawnEnemy& MakeSpawner(engine::Scene& scene, const Pools& pools) {
    SceneObject& spawnerObject = scene.CreateObject("SpawnEnemy");
    auto& spawner = spawnerObject.AddComponent<SpawnEnemy>();
    spawner.adjustBoundsY = 4;
    spawner.delaySpawn = 5.0f;
    spawner.poolingObjectsList = pools.enemies;
    constexpr std::array<SpawnType, 7> types{SpawnType::left, SpawnType::leftFar,   SpawnType::leftNear,
                                             SpawnType::mid,  SpawnType::rightNear, SpawnType::rightFar,
                                             SpawnType::right};
    for (SpawnType type : types) {
        SceneObject& point =
            scene.CreateObject(fmt::format("Spawn Point {}", static_cast<int>(type)), &spawnerObject);
        point.AddComponent<SpawnerPosition>().mySpawnType = type;
        spawner.spawnPosition.push_back(&point.transform());
    }
    return spawner;
}

// Static walls beyond the view, so bullets that miss everything end on a contact.
void MakeBorders(engine::Scene& scene) {
    SceneObject& borders = scene.CreateObject("Borders");
    const struct {
        const char* name;
        engine::Vec2 position;
        engine::Vec2 size;
    } walls[] = {{"Border Top", {0.0f, 34.0f}, {60.0f, 2.0f}},
                 {"Border Bottom", {0.0f, -26.0f}, {60.0f, 2.0f}},
                 {"Border Left", {-16.0f, 4.0f}, {2.0f, 62.0f}},
                 {"Border Right", {16.0f, 4.0f}, {2.0f, 62.0f}}};
    for (const auto& wall : walls) {
        SceneObject& object = scene.CreateObject(wall.name, &borders);
        object.transform().SetPosition(engine::Vec3(wall.position));
        auto& collider = object.AddComponent<engine::BoxCollider2D>();
        collider.SetSize(wall.size);
        collider.SetLayer(PhysicsLayers::border);
    }
}

// The global light that day and night tint, starting by day.
void MakeDayAndNight(engine::Scene& scene) {
    SceneObject& lightObject = scene.CreateObject("Global Light 2D");
    auto& cycle = lightObject.AddComponent<DayCircle>();
    lightObject.AddComponent<engine::Light2D>().color = cycle.dayColor;
}

}  // namespace

void BuildRidingScene(engine::Scene& scene) {
    EnemyProfileStore& profiles = LoadProfiles(scene);
    scene.BeginBuild();
    engine::Camera& camera = MakeCamera(scene);
    scene.CreateObject("SaveDataManager").AddComponent<SaveDataManager>();
    SceneAudio::Make(scene);
    MakeCameraManager(scene, camera);
    RidingInterface::Make(scene);
    // Restarts and the way back to the menu go through the scene flow and its fade.
    SceneFlow::Make(scene);
    const Pools pools = MakePools(scene, profiles);
    ScrollUVController& road = RidingRoad::Make(scene, startingRoadSpeed);
    SpawnEnemy& spawner = MakeSpawner(scene, pools);
    SpawnBulletPlayer& gun = RidingPlayer::Make(scene, pools.playerBullets).gun;
    // The rider wears the costume and rides the motorbike chosen in the menu's wardrobe.
    RiderWardrobe::Dress(scene);
    MakeDayAndNight(scene);
    MakeBorders(scene);
    PhysicsLayers::Apply(scene.Service<engine::PhysicsWorld>());
    auto& game = scene.CreateObject("GameManager").AddComponent<GameManager>();
    game.spawnEnemy = &spawner;
    game.scrollUVController = &road;
    game.spawnBulletPlayer = &gun;
    game.TriggerLevelUpPlayer = RidingTemplates::LevelUpGate();
    // Advertising: no banner during a run; the rewarded ad's closed action (after an earned reward
    // only) is the revive, which gives back 3 health.
    AddAdObjects(scene, AdsSceneValues{}, [] {
        if (GameManager* run = GameManager::Ins()) {
            run->PlayerRevive(3);
        }
    });
    scene.EndBuild();
}
