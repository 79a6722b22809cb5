#pragma once

#include <array>

namespace engine {
class Scene;
}  // namespace engine

class Player;
class PoolingObjectsBullet;
class SpawnBulletPlayer;

// The riding scene's player: the bike's body with its touch stick, screen bounds and contacts; the
// rider's image; the headlight; the gun with its muzzles; the four power-ups' parts; and the stick's
// ring and knob.
class RidingPlayer {
public:
    struct Parts {
        Player& player;
        SpawnBulletPlayer& gun;
    };

    // bulletPools holds the player's bullet pool of each power level, level 1 first.
    static Parts Make(engine::Scene& scene, const std::array<PoolingObjectsBullet*, 5>& bulletPools);
};
