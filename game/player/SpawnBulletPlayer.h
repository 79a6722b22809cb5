#pragma once

#include <vector>

#include "engine/core/Component.h"

class AudioManager;
class Joystick;
class PoolingObjectsBullet;

// The player's gun: fires a volley from its muzzle points while the screen is touched, or all the
// time while automatic fire runs, at most once per fire interval. The slot count picks the muzzle
// set; the drone adds its own set with twice as many muzzles. Bullets come from the pool of the
// current bullet power.
class SpawnBulletPlayer : public engine::Component {
public:
    using MuzzleSet = std::vector<engine::SceneObject*>;

    // The touch stick whose touch gates firing (designer input).
    Joystick* joystick = nullptr;
    // Taken from its slot when the gun first runs.
    AudioManager* audioManager = nullptr;
    // One bullet pool per bullet power level: index 0 = level 1 ... index 4 = level 5 (designer input).
    std::vector<PoolingObjectsBullet*> poolingObjectsArr;
    // The pool in use.
    PoolingObjectsBullet* poolingObjects = nullptr;
    // Firing allowed (designer input).
    bool isPlayerCanShot = true;
    // Bullet slots in use, 1..5; raised to 1 when the gun first runs if it is 0 or less.
    int multiSpawnBullet = 0;
    // Seconds of game time between volleys.
    float delaySpawn = 0.5f;
    // Game time before which no volley is fired.
    float delaySpawnHandler = 0.0f;
    // Muzzle points for 1 to 5 slots; the set for n slots holds at least n points (designer inputs).
    MuzzleSet pos1Bullet;
    MuzzleSet pos2Bullets;
    MuzzleSet pos3Bullets;
    MuzzleSet pos4Bullets;
    MuzzleSet pos5Bullets;
    // The five sets above in order, built when the gun first runs.
    std::vector<MuzzleSet> listArrayPositionBullet;
    // Automatic fire and drone muzzles on; written every frame by the player.
    bool isPlayerAutoActive = false;
    bool isPlayerDroneActive = false;
    // The drone's muzzle points for 1 to 5 slots; the set for n slots holds at least 2 x n points
    // (designer inputs).
    MuzzleSet pos1BulletDrone;
    MuzzleSet pos2BulletsDrone;
    MuzzleSet pos3BulletsDrone;
    MuzzleSet pos4BulletsDrone;
    MuzzleSet pos5BulletsDrone;
    // The five drone sets above in order, built when the gun first runs.
    std::vector<MuzzleSet> listArrayPositionBulletDrone;

    // Before the first frame: audio, slot count, muzzle lists, automatic fire off.
    void Start() override;
    // Every frame: a volley when one is due.
    void Update() override;

    // Switches to the pool of bullet level 1..5; a level without a pool leaves the pool in use.
    void SetpoolingObjectBullet(int level);
    void SetSlotPlayerBullet(int value) { multiSpawnBullet = value; }
    // The slot count the run controller keeps.
    int GetSlotPlayerBullet() const;

    // Fires one volley from slots when firing is allowed and the interval has passed: one shot sound,
    // a bullet per slot (and per drone muzzle); an exhausted pool skips bullets, the volley still counts.
    void ShotBullets(const MuzzleSet& slots, float bulletSpeed);

private:
    bool CanFire(const MuzzleSet& slots) const;
    void FireFrom(const MuzzleSet& points, int count, float bulletSpeed) const;
    const MuzzleSet* SetForSlots(const std::vector<MuzzleSet>& sets) const;
};
