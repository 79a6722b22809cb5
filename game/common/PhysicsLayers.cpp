/*
 * Switches off collisions between all the layers in use, then switches the listed pairs back on.
 */
#include "game/common/PhysicsLayers.h"

#include <array>
#include <utility>

#include "engine/physics/PhysicsWorld.h"

namespace {

// Counts from the highest layer number, 6 + 1 = 7, so a layer numbered above pickUp is left out of
// the reset until this changes.
constexpr int layersInUse = PhysicsLayers::pickUp + 1;

constexpr std::array<std::pair<int, int>, 8> touchingPairs{{
    {PhysicsLayers::enemy, PhysicsLayers::player},
    {PhysicsLayers::enemy, PhysicsLayers::playerBullet},
    {PhysicsLayers::enemy, PhysicsLayers::playerRing},
    {PhysicsLayers::border, PhysicsLayers::playerBullet},
    {PhysicsLayers::border, PhysicsLayers::enemyBullet},
    {PhysicsLayers::player, PhysicsLayers::enemyBullet},
    {PhysicsLayers::player, PhysicsLayers::pickUp},
    {PhysicsLayers::playerRing, PhysicsLayers::enemyBullet},
}};

}  // namespace

void PhysicsLayers::Apply(engine::PhysicsWorld& world) {
    // Starting second at first visits each pair once and includes a layer against itself.
    for (int first = 0; first < layersInUse; ++first) {
        for (int second = first; second < layersInUse; ++second) {
            world.IgnoreLayerCollision(first, second, true);
        }
    }
    for (const auto& [first, second] : touchingPairs) {
        world.IgnoreLayerCollision(first, second, false);
    }
}
