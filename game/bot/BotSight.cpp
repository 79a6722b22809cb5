/*
 * Look rebuilds the bot's picture of the road from scratch: the player with its speed, stick and
 * reach, then enemies, enemy bullets and pickups from the scene's pools. Everything seen passes
 * through Body, which measures its box and velocity and notes its position for the next look. The
 * steering reads the resulting public fields, so they describe the moment of the last successful
 * Look.
 */
#include "game/bot/BotSight.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/SpawnEnemy.h"
#include "game/player/Boundaries.h"
#include "game/player/Joystick.h"
#include "game/player/Player.h"
#include "game/pools/PoolManager.h"
#include "game/pools/PoolingObjects.h"
#include "game/pools/PoolingObjectsBullet.h"
#include "game/run/GameManager.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

bool IsOnRoad(const SceneObject* object) {
    return object && !object->IsDestroyed() && object->activeInHierarchy();
}

Vec2 HalfSize(const SceneObject& object) {
    // A mirrored object has a negative scale, hence the absolute values: a box 2 wide at scale
    // -1.5 has half width 1.5. A circle takes the larger axis, and an object with neither collider
    // counts as a point.
    const Vec2 scale = object.transform().lossyScale().XY();
    if (const auto* box = object.GetComponent<engine::BoxCollider2D>()) {
        return {box->size().x * std::abs(scale.x) / 2.0f, box->size().y * std::abs(scale.y) / 2.0f};
    }
    if (const auto* circle = object.GetComponent<engine::CircleCollider2D>()) {
        const float radius = circle->radius() * std::max(std::abs(scale.x), std::abs(scale.y));
        return {radius, radius};
    }
    return {};
}

}  // namespace

bool BotSight::Look() {
    enemies.clear();
    threats.clear();
    pickUps.clear();
    // The swap comes before any call to Body, which reads the old positions and fills the new map.
    // After a look that fails, the new map stays empty, so the next one derives no speed from
    // stale positions.
    lastPositions.swap(seenPositions);
    seenPositions.clear();
    const GameManager* game = GameManager::Ins();
    const Player* seenPlayer = game ? game->scene().FindObjectOfType<Player>() : nullptr;
    if (!seenPlayer || !IsOnRoad(&seenPlayer->gameObject())) {
        // The lists are empty here, but the player, reach and stick centre keep their earlier
        // values, so callers must heed the result.
        return false;
    }
    player = Body(seenPlayer->gameObject());
    playerSpeed = static_cast<float>(game->GetValuePlayerSpeed());
    if (const auto* stick = seenPlayer->GetComponent<Joystick>()) {
        stickCentre = stick->pointA;
    }
    if (const auto* bounds = seenPlayer->GetComponent<Boundaries>()) {
        // The reach is the screen's half size less the body's, with extra room kept free at the
        // top. With bounds (5, 9), body (0.5, 1) and an extension of 2, it runs from (-4.5, -8) to
        // (4.5, 6).
        reachMin = {bounds->objectWidth - bounds->screenBounds.x,
                    bounds->objectHeight - bounds->screenBounds.y};
        reachMax = {bounds->screenBounds.x - bounds->objectWidth,
                    bounds->screenBounds.y - (bounds->objectHeight + bounds->ExtendTopBoundaries)};
    }
    LookAtEnemies();
    if (const PoolManager* pools = PoolManager::Ins()) {
        LookAtPool(pools->poolObjEnemyBullet, threats);
        LookAtPool(pools->poolObjEnemyBulletTargeting, threats);
    }
    LookAtPickUps(game->GetValuePlayerHP() < game->GetValuePlayerMaxHP());
    return true;
}

void BotSight::LookAtPool(const PoolingObjectsBase* pool, std::vector<BotBody>& into) {
    if (!pool) {
        return;
    }
    for (const auto& copy : pool->listObjectToPool) {
        // Pools also hold copies waiting for reuse; only active ones are on the road.
        if (const SceneObject* object = copy.Get(); IsOnRoad(object)) {
            into.push_back(Body(*object));
        }
    }
}

// A wave level's pool may serve several levels; each is looked at once.
void BotSight::LookAtEnemies() {
    const GameManager* game = GameManager::Ins();
    if (!game || !game->spawnEnemy) {
        return;
    }
    // Looking at a shared pool twice would list its enemies twice and double their cost in the
    // steering.
    std::vector<const PoolingObjects*> looked;
    for (const PoolingObjects* pool : game->spawnEnemy->poolingObjectsList) {
        if (!pool || std::find(looked.begin(), looked.end(), pool) != looked.end()) {
            continue;
        }
        looked.push_back(pool);
        for (const auto& copy : pool->listObjectToPool) {
            if (const SceneObject* object = copy.Get(); IsOnRoad(object)) {
                LookAtEnemy(*object);
            }
        }
    }
}

// An enemy's ring bullets ride along with it.
void BotSight::LookAtEnemy(const SceneObject& object) {
    const BotBody enemy = Body(object);
    enemies.push_back(enemy);
    // An enemy is both a target to line up with and something to keep clear of, so it goes into
    // both lists.
    threats.push_back(enemy);
    const Enemy* brain = object.GetComponent<Enemy>();
    if (!brain || !brain->circleBulletParent) {
        return;
    }
    for (const SceneObject* ringBullet : brain->circleBulletParent->gameObject().children()) {
        if (IsOnRoad(ringBullet)) {
            BotBody bullet = Body(*ringBullet);
            // Overrides the bullet's own measured velocity, so the steering predicts it moving
            // with its enemy.
            bullet.velocity = enemy.velocity;
            threats.push_back(bullet);
        }
    }
}

void BotSight::LookAtPickUps(bool isHurt) {
    const PoolManager* pools = PoolManager::Ins();
    if (!pools) {
        return;
    }
    if (isHurt) {
        LookAtPool(pools->poolObjPickUpHP, pickUps);
    }
    for (const PoolingObjects* pool : {pools->poolObjPickUpAuto, pools->poolObjPickUpCircle,
                                       pools->poolObjPickUpDrone, pools->poolObjPickUpShield}) {
        LookAtPool(pool, pickUps);
    }
}

// Bodies moved to a point (homing bullets) stand still between physics steps; their speed is taken
// from how far they went since the last frame.
BotBody BotSight::Body(const SceneObject& object) {
    BotBody body;
    body.position = object.transform().position().XY();
    body.halfSize = HalfSize(object);
    // Noted before the early return and for every body. The address serves only as a key and is
    // never followed later, so an object that has since gone does no harm here.
    seenPositions[&object] = body.position;
    const auto* rigidbody = object.GetComponent<engine::Rigidbody2D>();
    if (!rigidbody) {
        return body;
    }
    body.velocity = rigidbody->velocity();
    const auto last = lastPositions.find(&object);
    // Only a body that reports no velocity gets a derived one: 0.1 units in a 0.02 second frame
    // gives 5 units per second. One seen for the first time stays at zero, and the time check
    // avoids dividing by zero.
    if (body.velocity == Vec2{} && last != lastPositions.end() && engine::Time::deltaTime > 0.0f) {
        body.velocity = (body.position - last->second) / engine::Time::deltaTime;
    }
    return body;
}
