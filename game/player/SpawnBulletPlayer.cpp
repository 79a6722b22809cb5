/*
 * Fires a volley from the muzzle set that matches the slot count, while the stick is touched or
 * the auto flag is on and the wait since the last volley is over. Player updates the auto and
 * drone flags each frame, GameManager supplies the bullet speed, and multiSpawnBullet and
 * poolingObjects decide how many bullets leave and from which pool.
 */
#include "game/player/SpawnBulletPlayer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/player/Joystick.h"
#include "game/pools/PoolingObjectsBullet.h"
#include "game/run/GameManager.h"

using engine::Time;

void SpawnBulletPlayer::Start() {
    audioManager = AudioManager::Ins();
    if (multiSpawnBullet <= 0) {
        multiSpawnBullet = 1;
    }
    // Copies of the sets, indexed by slot count minus 1; muzzles added to the named fields after
    // this are not used for firing.
    listArrayPositionBullet = {pos1Bullet, pos2Bullets, pos3Bullets, pos4Bullets, pos5Bullets};
    isPlayerAutoActive = false;
    listArrayPositionBulletDrone = {pos1BulletDrone, pos2BulletsDrone, pos3BulletsDrone, pos4BulletsDrone,
                                    pos5BulletsDrone};
}

void SpawnBulletPlayer::Update() {
    const MuzzleSet* slots = SetForSlots(listArrayPositionBullet);
    const GameManager* game = GameManager::Ins();
    if (slots && game) {
        ShotBullets(*slots, game->GetValuePlayerBulletSpeed());
    }
}

void SpawnBulletPlayer::ShotBullets(const MuzzleSet& slots, float bulletSpeed) {
    if (!CanFire(slots) || Time::time < delaySpawnHandler) {
        return;
    }
    if (audioManager) {
        audioManager->PlayOneShotSfxEffect(audioManager->clipSfxPlayerShot);
    }
    FireFrom(slots, multiSpawnBullet, bulletSpeed);
    if (isPlayerDroneActive) {
        if (const MuzzleSet* drone = SetForSlots(listArrayPositionBulletDrone)) {
            // The drone sets hold two muzzles per slot: 3 slots fire 3 bullets from the gun and 6
            // from the drones.
            FireFrom(*drone, 2 * multiSpawnBullet, bulletSpeed);
        }
    }
    // Counts from this frame's time, so a late frame delays the next volley and is not caught up.
    delaySpawnHandler = Time::time + delaySpawn;
}

bool SpawnBulletPlayer::CanFire(const MuzzleSet& slots) const {
    const bool triggered = (joystick && joystick->isTouch) || isPlayerAutoActive;
    return isPlayerCanShot && Time::timeScale > 0.0f && triggered &&
           multiSpawnBullet <= static_cast<int>(slots.size());
}

void SpawnBulletPlayer::FireFrom(const MuzzleSet& points, int count, float bulletSpeed) const {
    if (!poolingObjects) {
        return;
    }
    // Keeps the loop inside a set that is shorter than the count.
    const int available = std::min(count, static_cast<int>(points.size()));
    for (int i = 0; i < available; ++i) {
        if (const engine::SceneObject* point = points[static_cast<size_t>(i)]) {
            poolingObjects->FireFrom(point->transform(), bulletSpeed);
        }
    }
}

// The set for the current slot count, or nothing for a count outside 1..5.
const SpawnBulletPlayer::MuzzleSet* SpawnBulletPlayer::SetForSlots(const std::vector<MuzzleSet>& sets) const {
    if (multiSpawnBullet < 1 || multiSpawnBullet > static_cast<int>(sets.size())) {
        return nullptr;
    }
    return &sets[static_cast<size_t>(multiSpawnBullet - 1)];
}

// A level outside the list keeps the pool in use.
void SpawnBulletPlayer::SetpoolingObjectBullet(int level) {
    if (level >= 1 && level <= static_cast<int>(poolingObjectsArr.size())) {
        poolingObjects = poolingObjectsArr[static_cast<size_t>(level - 1)];
    }
}

int SpawnBulletPlayer::GetSlotPlayerBullet() const {
    const GameManager* game = GameManager::Ins();
    return game ? game->GetValuePlayerBulletMulti() : 0;
}
