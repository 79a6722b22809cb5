/*
 * Adds the riding player to a GameWorld and drives it with a scripted finger. The constructor
 * builds the bullet and effect pools, hands them to the world's managers, makes the player and
 * takes over the global input. Tests then advance time through Frames here, which starts an input
 * frame before each step of the world's loop. Stepping the world directly would leave out that
 * input frame.
 */
#include "PlayerWorld.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/Joystick.h"
#include "game/PhysicsLayers.h"
#include "game/Player.h"
#include "game/SpawnBulletPlayer.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/PoolManager.h"
#include "game/managers/PoolingObjects.h"
#include "game/managers/PoolingObjectsBullet.h"
#include "game/scenes/RidingPlayer.h"
#include "game/scenes/RidingTemplates.h"

namespace {

// The object holding the pool is also the parent given for its copies. The returned reference
// belongs to the scene's component, so the callers keep plain pointers to it.
template <class Pool>
Pool& AddPool(engine::Scene& scene, const std::string& name, int copies, engine::Prefab prefab) {
    engine::SceneObject& holder = scene.CreateObject(name);
    auto& pool = holder.AddComponent<Pool>();
    pool.value = copies;
    pool.templatesToPool = {std::move(prefab)};
    pool.parentStorePool = &holder;
    return pool;
}

}  // namespace

PlayerWorld::PlayerWorld(const EnemyScriptObj& enemyProfile, uint64_t seed) : world(enemyProfile, seed) {
    engine::Scene& scene = world.scene;
    scene.BeginBuild();
    // Bullet levels count from 1 and the array from 0, so level 1 is levels[0] and level 5 is
    // levels[4].
    std::array<PoolingObjectsBullet*, 5> levels{};
    for (int level = 1; level <= 5; ++level) {
        levels[static_cast<size_t>(level - 1)] = &AddPool<PoolingObjectsBullet>(
            scene, "Player Bullets", bulletsPerPool, RidingTemplates::PlayerBullet(level));
    }
    // Only the level-1 pool is kept, so BulletsInFlight does not see bullets of higher levels.
    bullets = levels[0];
    bulletParticles = &AddPool<PoolingObjects>(scene, "Bullet Particles", 30,
                                               RidingTemplates::Effect("Bullet Particle", {}, 0.4f, 2));
    pickUpHpParticles = &AddPool<PoolingObjects>(scene, "PickUp HP Particles", 4,
                                                 RidingTemplates::Effect("PickUp HP Particle", {}, 1.0f, 2));
    pickUpUtilsParticles = &AddPool<PoolingObjects>(
        scene, "PickUp Utils Particles", 4, RidingTemplates::Effect("PickUp Utils Particle", {}, 1.0f, 2));
    // The pool manager already exists in the world, and these fields point it at the pools made
    // here.
    world.pools->poolObjBulletParticle = bulletParticles;
    world.pools->poolObjPickUpHPParticle = pickUpHpParticles;
    world.pools->poolObjPickUpUtilsParticle = pickUpUtilsParticles;
    const RidingPlayer::Parts parts = RidingPlayer::Make(scene, levels);
    // Parts holds references, so the addresses taken stay good after the local struct is gone.
    player = &parts.player;
    gun = &parts.gun;
    stick = player->GetComponent<Joystick>();
    // The game manager now refers to this player's gun. The world's own gun field is left
    // unchanged.
    world.game->spawnBulletPlayer = gun;
    world.audio->clipSfxPlayerShot = GameWorld::Clip("clipSfxPlayerShot");
    world.audio->clipSfxPlayerPickUp = GameWorld::Clip("clipSfxPlayerPickUp");
    world.audio->clipSfxPlayerTriggerUpSkill = GameWorld::Clip("clipSfxPlayerTriggerUpSkill");
    PhysicsLayers::Apply(scene.Service<engine::PhysicsWorld>());
    scene.EndBuild();
    // Reset comes first to drop input state left from before, so that finger is the source in
    // place afterwards.
    engine::Input::Reset();
    engine::Input::SetSource(&finger);
}

// Runs before the members are destroyed, so the global input lets go of finger while it still
// exists.
PlayerWorld::~PlayerWorld() {
    engine::Input::Reset();
}

int PlayerWorld::Frames(int count, float seconds) {
    int steps = 0;
    for (int i = 0; i < count; ++i) {
        engine::Input::BeginFrame();
        steps += world.loop.Step(world.scene, seconds);
    }
    return steps;
}

void PlayerWorld::PastCountdown() {
    // 29 frames of 0.125 s make 3.625 s, one frame beyond the 3.5 s countdown.
    Frames(GameWorld::countdownFrames);
}

engine::Vec2 PlayerWorld::Screen(engine::Vec2 worldPoint) const {
    return engine::Camera::main()->WorldToScreenPoint(engine::Vec3(worldPoint)).XY();
}

int PlayerWorld::BulletsInFlight() const {
    int flying = 0;
    for (const auto& copy : bullets->listObjectToPool) {
        // Copies stay in the list when they are not in use, so the active flag is what tells a
        // flying bullet from a waiting one.
        flying += copy->activeSelf() ? 1 : 0;
    }
    return flying;
}

void PlayerWorld::PlaceBody(engine::Vec2 worldPoint) {
    engine::Transform& body = player->transform();
    // The depth is kept, as only x and y come from the given point.
    body.SetPosition({worldPoint.x, worldPoint.y, body.position().z});
}
