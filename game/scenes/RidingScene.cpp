/*
 * Assembles the riding scene from two data sources, the enemy profiles and the scene values, and
 * connects the parts by plain pointers. Both sources are loaded and checked before any object is
 * created; then the build runs from supplier to user: pools first, then the spawner and gun that
 * draw from them, and the GameManager near the end, once the road, spawner and gun it refers to
 * exist. The PoolManager acts as the shared registry of pools, while the local Pools struct
 * carries the bullet and enemy lists to later steps.
 */
#include "game/scenes/RidingScene.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/Light2D.h"
#include "game/ads/AdObjects.h"
#include "game/ambience/CameraManager.h"
#include "game/ambience/DayCircle.h"
#include "game/audio/SceneAudio.h"
#include "game/common/PhysicsLayers.h"
#include "game/data/GameAssets.h"
#include "game/data/RidingSceneValues.h"
#include "game/enemies/EnemyProfileStore.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/enemies/KillEffects.h"
#include "game/enemies/SpawnEnemy.h"
#include "game/enemies/SpawnerPosition.h"
#include "game/interface/RidingInterface.h"
#include "game/player/Joystick.h"
#include "game/player/RiderWardrobe.h"
#include "game/player/RidingPlayer.h"
#include "game/player/SpawnBulletPlayer.h"
#include "game/pools/PoolManager.h"
#include "game/pools/PoolingObjects.h"
#include "game/pools/PoolingObjectsBullet.h"
#include "game/road/RidingRoad.h"
#include "game/road/ScrollUVController.h"
#include "game/run/GameManager.h"
#include "game/savedata/SaveDataManager.h"
#include "game/sceneflow/SceneFlow.h"
#include "game/scenes/RidingTemplates.h"
#include "game/scenes/SceneDataError.h"

using engine::SceneObject;

namespace {

// Half the visible height: the portrait view sees about +-11 x +-20 world units.
constexpr float cameraSize = 20.0f;
// Profiles are expected under the numbers 01 to 10; LoadProfiles refuses to go on if one of them
// is absent.
constexpr int enemyProfiles = 10;

// Creates a holder object under storage with one pool on it. The holder is also the pool's
// parentStorePool, so each pool has its own branch in the hierarchy. The templates are taken by
// value and moved in, which lets callers pass a temporary list or keep their own copy.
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

// Returns the scene's shared store, not a copy, because GiveProfilesTheirBulletPools later writes
// into the profiles it holds.
EnemyProfileStore& LoadProfiles(engine::Scene& scene) {
    auto& store = scene.Service<EnemyProfileStore>();
    std::string error;
    if (!store.LoadDirectory(GameAssets::EnemiesFolder(), error)) {
        throw SceneDataError(error);
    }
    for (int number = 1; number <= enemyProfiles; ++number) {
        // A folder can load without error and still lack a profile, so each number is looked up by
        // name. The width of two pads with a zero: 1 gives enemy_01 and 10 gives enemy_10.
        if (!store.Find(fmt::format("enemy_{:02}", number))) {
            error = fmt::format("Enemy profiles {}: enemy_{:02}.json is missing",
                                GameAssets::EnemiesFolder().string(), number);
            engine::Log::Error(error);
            throw SceneDataError(error);
        }
    }
    return store;
}

// Takes the loaded profiles because the values file is read against them, so LoadProfiles has to
// run first. A failed load is logged here and then thrown, which keeps SceneDataError's promise
// that its line is already in the log.
RidingSceneValues LoadValues(const EnemyProfileStore& profiles) {
    std::string error;
    std::optional<RidingSceneValues> values =
        RidingSceneValues::Load(GameAssets::Root() / "scenes" / "riding.json", profiles, error);
    if (!values) {
        engine::Log::Error(error);
        throw SceneDataError(error);
    }
    return std::move(*values);
}

engine::Camera& MakeCamera(engine::Scene& scene) {
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    // Set back along z from the plane at 0, where the scene's flat objects such as the borders are
    // placed.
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

// Pointers to pools that live on scene objects; this struct owns none of them and is valid only as
// long as those objects. Index i holds level i + 1 in both lists.
struct Pools {
    std::array<PoolingObjectsBullet*, 5> playerBullets{};
    std::vector<PoolingObjects*> enemies;
};

void MakeBulletAndEffectPools(engine::Scene& scene, SceneObject& storage,
                              const RidingSceneValues::Pools& sizes, PoolManager& registry, Pools& pools) {
    // Levels count from 1 and the array from 0, so level 5 lands in slot 4. The level also picks
    // the template, which makes each pool hold bullets of one level only.
    for (int level = 1; level <= 5; ++level) {
        pools.playerBullets[static_cast<size_t>(level - 1)] =
            &MakePool<PoolingObjectsBullet>(scene, storage, fmt::format("Pool Player Bullet Lv{}", level),
                                            sizes.playerBullets, {RidingTemplates::PlayerBullet(level)});
    }
    registry.poolObjPlayerBulletLv1 = pools.playerBullets[0];
    registry.poolObjPlayerBulletLv2 = pools.playerBullets[1];
    registry.poolObjPlayerBulletLv3 = pools.playerBullets[2];
    registry.poolObjPlayerBulletLv4 = pools.playerBullets[3];
    registry.poolObjPlayerBulletLv5 = pools.playerBullets[4];
    registry.poolObjEnemyBullet = &MakePool<PoolingObjectsBullet>(
        scene, storage, "Pool Enemy Bullet", sizes.enemyBullets, {RidingTemplates::EnemyBullet(false)});
    registry.poolObjEnemyBulletTargeting =
        &MakePool<PoolingObjectsBullet>(scene, storage, "Pool Enemy Bullet Targeting",
                                        sizes.enemyBulletsTargeting, {RidingTemplates::EnemyBullet(true)});
    registry.poolObjPopup = &MakePool<PoolingObjects>(scene, storage, "Pool Popup", sizes.popupTexts,
                                                      {RidingTemplates::PopupText()});
    registry.poolObjBulletParticle = &MakePool<PoolingObjects>(
        scene, storage, "Pool Bullet Particle", sizes.bulletParticles,
        {RidingTemplates::Effect("Bullet Particle", {1.0f, 0.85f, 0.4f, 1.0f}, 0.4f, 6)});
    registry.poolObjEnemyDieParticle = &MakePool<PoolingObjects>(
        scene, storage, "Pool Enemy Die Particle", sizes.enemyDieParticles,
        {RidingTemplates::Effect("Enemy Die Particle", {1.0f, 0.5f, 0.2f, 1.0f}, 1.0f, 24)});
    registry.poolObjPickUpHPParticle = &MakePool<PoolingObjects>(
        scene, storage, "Pool PickUp HP Particle", sizes.pickUpHpParticles,
        {RidingTemplates::Effect("PickUp HP Particle", {0.4f, 1.0f, 0.5f, 1.0f}, 1.0f, 16)});
    registry.poolObjPickUpUtilsParticle = &MakePool<PoolingObjects>(
        scene, storage, "Pool PickUp Utils Particle", sizes.pickUpUtilsParticles,
        {RidingTemplates::Effect("PickUp Utils Particle", engine::Rgba::White(), 1.0f, 16)});
}

void MakePickUpPools(engine::Scene& scene, SceneObject& storage, int copies, PoolManager& registry) {
    // The tag is used twice, in the pool's name and as the tag of the pickup itself: "Hp" gives
    // "Pool PickUp Hp" and pickups tagged "Hp". All five pools get the same number of copies.
    const auto pickUpPool = [&](const char* tag, const char* sprite) {
        return &MakePool<PoolingObjects>(scene, storage, fmt::format("Pool PickUp {}", tag), copies,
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
void GiveProfilesTheirBulletPools(const EnemyProfileStore& store, const RidingSceneValues& values,
                                  const PoolManager& registry) {
    for (const RidingSceneValues::EnemyKind& kind : values.enemyKinds) {
        // Dereferenced without a check, so every kind listed in the scene values must name a
        // profile in the store. The reference is to the stored profile, and the change is seen by
        // everyone who uses it afterwards.
        EnemyScriptObj& profile = *store.Find(kind.profile);
        // Profiles that cannot shoot keep their pool pointer untouched.
        if (profile.isCanShot) {
            profile.poolingObjectsEnemyBullet = profile.isBulletTargeting
                                                    ? registry.poolObjEnemyBulletTargeting
                                                    : registry.poolObjEnemyBullet;
        }
    }
}

// Makes one template per enemy kind, then one pool per wave level from the templates that level
// lists. A kind that appears in several levels is built once and its template copied into each
// pool.
void MakeEnemyPools(engine::Scene& scene, SceneObject& storage, const EnemyProfileStore& store,
                    const RidingSceneValues& values, PoolManager& registry, Pools& pools) {
    std::map<std::string, engine::Prefab> templates;
    for (const RidingSceneValues::EnemyKind& kind : values.enemyKinds) {
        // The map keeps the first entry for a profile name; a second kind with the same profile
        // would be ignored together with its look.
        templates.emplace(kind.profile, EnemyTemplate::Make(*store.Find(kind.profile), kind.look));
    }
    for (int level = 1; level <= RidingSceneValues::waveLevels; ++level) {
        const RidingSceneValues::WaveLevelPool& pool = values.waveLevelPools[static_cast<size_t>(level - 1)];
        std::vector<engine::Prefab> ofLevel;
        for (const std::string& enemy : pool.enemies) {
            // Throws std::out_of_range if a level names an enemy that is not among enemyKinds.
            ofLevel.push_back(templates.at(enemy));
        }
        pools.enemies.push_back(&MakePool<PoolingObjects>(
            scene, storage, fmt::format("Pool Enemy Lv{}", level), pool.copies, ofLevel));
    }
    // Ten separate registry fields are filled from the list by position, so waveLevels must be at
    // least 10 for every index to exist. If the number of levels changes, this table has to change
    // with it.
    PoolingObjects** registrySlots[] = {&registry.poolObjEnemyLv1, &registry.poolObjEnemyLv2,
                                        &registry.poolObjEnemyLv3, &registry.poolObjEnemyLv4,
                                        &registry.poolObjEnemyLv5, &registry.poolObjEnemyLv6,
                                        &registry.poolObjEnemyLv7, &registry.poolObjEnemyLv8,
                                        &registry.poolObjEnemyLv9, &registry.poolObjEnemyLv10};
    for (size_t i = 0; i < std::size(registrySlots); ++i) {
        *registrySlots[i] = pools.enemies[i];
    }
}

Pools MakePools(engine::Scene& scene, const EnemyProfileStore& store, const RidingSceneValues& values) {
    SceneObject& storage = scene.CreateObject("Pools");
    auto& registry = storage.AddComponent<PoolManager>();
    Pools pools;
    // This order matters: the bullet pools must be in the registry before the profiles are pointed
    // at them, and the profiles must be complete before enemy templates are made from them.
    MakeBulletAndEffectPools(scene, storage, values.pools, registry, pools);
    MakePickUpPools(scene, storage, values.pools.pickUps, registry);
    GiveProfilesTheirBulletPools(store, values, registry);
    MakeEnemyPools(scene, storage, store, values, registry, pools);
    return pools;
}

SpawnEnemy& MakeSpawner(engine::Scene& scene, const RidingSceneValues::Spawner& values, const Pools& pools) {
    SceneObject& spawnerObject = scene.CreateObject("SpawnEnemy");
    auto& spawner = spawnerObject.AddComponent<SpawnEnemy>();
    spawner.adjustBoundsY = values.adjustBoundsY;
    spawner.delaySpawn = values.delaySpawn;
    // Copies the list of pool pointers, one per wave level with level 1 first; the pools
    // themselves are shared with the registry.
    spawner.poolingObjectsList = pools.enemies;
    // Listed from the left edge to the right edge, and spawnPosition is filled in the same order:
    // index 0 is left, 3 is mid, 6 is right. Reordering this array changes which point an index
    // means.
    constexpr std::array<SpawnType, 7> types{SpawnType::left, SpawnType::leftFar,   SpawnType::leftNear,
                                             SpawnType::mid,  SpawnType::rightNear, SpawnType::rightFar,
                                             SpawnType::right};
    for (SpawnType type : types) {
        SceneObject& point =
            scene.CreateObject(fmt::format("Spawn Point {}", static_cast<int>(type)), &spawnerObject);
        auto& position = point.AddComponent<SpawnerPosition>();
        position.mySpawnType = type;
        position.adjustBounds = values.adjustBounds;
        spawner.spawnPosition.push_back(&point.transform());
    }
    return spawner;
}

// Static walls beyond the view, so bullets that miss everything end on a contact. They are thick:
// the fastest player bullets cover more than three units in one physics step and would pass
// through a thin wall, flying on for ever and emptying their pool.
void MakeBorders(engine::Scene& scene) {
    // Each wall's inner face lies outside the view of about +-11 x +-20. The top wall covers y 33
    // to 53 and the bottom one -45 to -25; the side walls begin at x -15 and 15. The sides run
    // from y -45 to 53, level with the outer faces of the other two, so the corners have no gap.
    SceneObject& borders = scene.CreateObject("Borders");
    const struct {
        const char* name;
        engine::Vec2 position;
        engine::Vec2 size;
    } walls[] = {{"Border Top", {0.0f, 43.0f}, {90.0f, 20.0f}},
                 {"Border Bottom", {0.0f, -35.0f}, {90.0f, 20.0f}},
                 {"Border Left", {-25.0f, 4.0f}, {20.0f, 98.0f}},
                 {"Border Right", {25.0f, 4.0f}, {20.0f, 98.0f}}};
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
    // Reads the colour from the DayCircle just added, so changing its day colour also changes the
    // light the scene starts with.
    lightObject.AddComponent<engine::Light2D>().color = cycle.dayColor;
}

// The run's start values and skill levels, which the run applies when it starts.
void SetRunValues(GameManager& game, const RidingSceneValues::Run& run) {
    // Copies plain values into the GameManager; called before EndBuild, while the scene is still
    // being put together.
    game.waveLevel = run.waveLevel;
    game.durationChangeWaveLevel = run.durationChangeWaveLevel;
    game.incrementUvSpeed = run.incrementUvSpeed;
    game.percentageSpawnUtil = run.percentageSpawnUtil;
    game.playerMoveSpeed = run.playerMoveSpeed;
    game.playerMaxHP = run.playerMaxHP;
    game.playerBulletSpeed = run.playerBulletSpeed;
    game.playerFireRate = run.playerFireRate;
    game.playerBulletPower = run.playerBulletPower;
    game.playerBulletSlot = run.playerBulletSlot;
}

}  // namespace

void BuildRidingScene(engine::Scene& scene) {
    // Both loads come before BeginBuild, so bad data throws before this function has created a
    // single object.
    EnemyProfileStore& profiles = LoadProfiles(scene);
    const RidingSceneValues values = LoadValues(profiles);
    scene.BeginBuild();
    engine::Camera& camera = MakeCamera(scene);
    scene.CreateObject("SaveDataManager").AddComponent<SaveDataManager>();
    SceneAudio::Make(scene);
    MakeCameraManager(scene, camera);
    RidingInterface::Make(scene);
    // Restarts and the way back to the menu go through the scene flow and its fade.
    SceneFlow::Make(scene);
    // Has to precede the spawner, which takes the enemy pools, and the player, whose gun takes the
    // bullet pools.
    const Pools pools = MakePools(scene, profiles, values);
    ScrollUVController& road = RidingRoad::Make(scene, values.roadStartingSpeed);
    SpawnEnemy& spawner = MakeSpawner(scene, values.spawner, pools);
    KillEffects::Make(scene);
    SpawnBulletPlayer& gun = RidingPlayer::Make(scene, pools.playerBullets).gun;
    // The result is used without a null check, so this line must stay after the step that creates
    // the Joystick. It gives the joystick the same kerb inset as the road, keeping the two in
    // agreement.
    scene.FindObjectOfType<Joystick>()->kerbInset = RidingRoad::kerbInset;
    // The rider wears the costume and rides the motorbike chosen in the menu's wardrobe.
    RiderWardrobe::Dress(scene);
    MakeDayAndNight(scene);
    MakeBorders(scene);
    PhysicsLayers::Apply(scene.Service<engine::PhysicsWorld>());
    // Comes after the spawner, road and gun because it stores their addresses; all three are
    // references to objects in this scene.
    auto& game = scene.CreateObject("GameManager").AddComponent<GameManager>();
    game.spawnEnemy = &spawner;
    game.scrollUVController = &road;
    game.spawnBulletPlayer = &gun;
    game.TriggerLevelUpPlayer = RidingTemplates::LevelUpGate();
    SetRunValues(game, values.run);
    // Advertising: no banner during a run; the rewarded ad's closed action (after an earned reward
    // only) is the revive, which gives back the scene's revive health.
    AddAdObjects(scene, AdsSceneValues{}, [reviveHealth = values.run.reviveHealth] {
        if (GameManager* run = GameManager::Ins()) {
            run->PlayerRevive(reviveHealth);
        }
    });
    scene.EndBuild();
}
