#pragma once

#include "GameWorld.h"
#include "engine/core/Vec2.h"
#include "engine/input/ScriptedInput.h"

class Joystick;
class Player;
class PoolingObjects;
class PoolingObjectsBullet;
class SpawnBulletPlayer;

// The run-core test world with the riding scene's player in it (body, touch stick, screen bounds, gun
// with its muzzles, power-ups, headlight), its own bullet pools, the effect pools the player uses, the
// riding scene's collision layers, and a scripted finger read before every frame.
class PlayerWorld {
public:
    // Bullets in each of the player's five pools.
    static constexpr int bulletsPerPool = 20;

    explicit PlayerWorld(const EnemyScriptObj& enemyProfile = GameWorld::PlainProfile(), uint64_t seed = 7);
    ~PlayerWorld();
    PlayerWorld(const PlayerWorld&) = delete;
    PlayerWorld& operator=(const PlayerWorld&) = delete;

    // Frames of the given real length, the finger read before each; answers the physics steps run.
    int Frames(int count, float seconds = GameWorld::frameSeconds);
    // Runs the start countdown out, so the game runs.
    void PastCountdown();
    // The screen pixel over a world point.
    engine::Vec2 Screen(engine::Vec2 worldPoint) const;
    // Player bullets of the level-1 pool now flying.
    int BulletsInFlight() const;
    // Puts the body at a world point (the physics body follows at the next step).
    void PlaceBody(engine::Vec2 worldPoint);

    GameWorld world;
    engine::ScriptedInput finger;
    Player* player = nullptr;
    SpawnBulletPlayer* gun = nullptr;
    Joystick* stick = nullptr;
    PoolingObjectsBullet* bullets = nullptr;
    PoolingObjects* bulletParticles = nullptr;
    PoolingObjects* pickUpHpParticles = nullptr;
    PoolingObjects* pickUpUtilsParticles = nullptr;
};
