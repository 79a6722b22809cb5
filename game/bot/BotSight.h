#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Vec2.h"
#include "game/bot/BotBody.h"

namespace engine {
class SceneObject;
}  // namespace engine

class PoolingObjectsBase;

// What the autoplay bot sees of the running riding scene at the start of a frame: the player and its
// reach, the enemies and everything that hurts, and the pickups. Read through the scene's own pools,
// the way a player reads the screen.
class BotSight {
public:
    // Looks at the scene of the live run controller; false (and nothing seen) without one or without
    // a player.
    bool Look();

    BotBody player;
    // The box the player's body is kept in (its centre's reach), world units.
    engine::Vec2 reachMin;
    engine::Vec2 reachMax;
    // Move speed of the touch stick at full drag, world units per second.
    float playerSpeed = 0.0f;
    // Where the touch stick's centre is, world units.
    engine::Vec2 stickCentre;
    // The enemies on the road, to be shot.
    std::vector<BotBody> enemies;
    // Everything that costs health on contact: enemies, their ring bullets and their bullets.
    std::vector<BotBody> threats;
    // Pickups worth riding into: power-ups always, health only for a hurt player.
    std::vector<BotBody> pickUps;

private:
    void LookAtPool(const PoolingObjectsBase* pool, std::vector<BotBody>& into);
    void LookAtEnemies();
    void LookAtEnemy(const engine::SceneObject& object);
    void LookAtPickUps(bool isHurt);
    BotBody Body(const engine::SceneObject& object);

    // Where each object was last frame, for the speed of those moved to a point (homing bullets).
    std::unordered_map<const engine::SceneObject*, engine::Vec2> lastPositions;
    std::unordered_map<const engine::SceneObject*, engine::Vec2> seenPositions;
};
