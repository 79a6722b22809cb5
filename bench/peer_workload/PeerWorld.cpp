/*
 * Builds the workload as engine objects and leaves their movement to the components and the
 * physics service. The constructor sets the global clock and random seed, limits which layers
 * meet, then makes one template per kind and fills a pool from it. Bullets are placed before
 * enemies and pickups, the same order of random draws as in BoxDirectWorld, so both worlds start
 * alike. Bullets report hits straight into this object's counter.
 */
#include "bench/peer_workload/PeerWorld.h"

#include "bench/peer_workload/PeerBullet.h"
#include "bench/peer_workload/PeerFaller.h"
#include "bench/peer_workload/PeerWorkloadValues.h"
#include "bench/peer_workload/PeerWorldBounds.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using Values = PeerWorkloadValues;

constexpr int bulletLayer = 1;
constexpr int enemyLayer = 2;
constexpr int pickUpLayer = 3;

// Only bullets and enemies meet; nothing else touches anything.
void KeepAllButBulletsAndEnemiesApart(engine::PhysicsWorld& world) {
    // Starting second at first visits each pair of layers 0 to 3 once, a layer with itself
    // included. The one allowed pair is opened after the loops, which would otherwise close it
    // again.
    for (int first = 0; first <= pickUpLayer; ++first) {
        for (int second = first; second <= pickUpLayer; ++second) {
            world.IgnoreLayerCollision(first, second, true);
        }
    }
    world.IgnoreLayerCollision(bulletLayer, enemyLayer, false);
}

float RandomX() {
    return engine::Random::Range(-PeerWorldBounds::spawnHalfWidth, PeerWorldBounds::spawnHalfWidth);
}

// A template of an inactive object with a kinematic body; dress adds its collider and behaviour.
engine::Prefab KinematicTemplate(const char* name, const std::function<void(engine::SceneObject&)>& dress) {
    return engine::Prefab(name, [name, dress](engine::Scene& into) -> engine::SceneObject& {
        engine::SceneObject& object = into.CreateObject(name);
        // The name doubles as the tag, and PeerBullet looks for "Enemy" to recognise a hit, so
        // renaming that template would stop the counting.
        object.tag = name;
        object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        dress(object);
        object.SetActive(false);
        return object;
    });
}

template <class Shape>
Shape& AddCollider(engine::SceneObject& object, int layer) {
    auto& collider = object.AddComponent<Shape>();
    collider.SetLayer(layer);
    return collider;
}

// An even spread from first to last, so a stream is steady from the first frame.
float Spread(int index, int count, float first, float last) {
    return first + (last - first) * static_cast<float>(index) / static_cast<float>(count);
}

}  // namespace

PeerWorld::PeerWorld(int bulletCount) {
    engine::Time::Reset();
    // Has to follow Reset. A fixed step equal to the frame's length is what gives one physics step
    // per frame.
    engine::Time::fixedDeltaTime = frameSeconds;
    engine::Random::InitState(Values::seed);
    KeepAllButBulletsAndEnemiesApart(scene.Service<engine::PhysicsWorld>());

    const engine::Prefab bullet = KinematicTemplate("Bullet", [this](engine::SceneObject& object) {
        AddCollider<engine::CircleCollider2D>(object, bulletLayer).SetRadius(PeerBullet::radius);
        // Every copy points at this world's own counter, so the world must stay at the same
        // address while its bullets live.
        object.AddComponent<PeerBullet>().hits = &hitCount;
    });
    FillPool(bullet, bulletCount, [bulletCount](int i) {
        return engine::Vec2{RandomX(),
                            Spread(i, bulletCount, PeerWorldBounds::bulletStart, PeerWorldBounds::top)};
    });

    const engine::Prefab enemy = KinematicTemplate("Enemy", [](engine::SceneObject& object) {
        AddCollider<engine::BoxCollider2D>(object, enemyLayer)
            .SetSize({Values::enemySize, Values::enemySize});
        object.AddComponent<PeerFaller>().speed = Values::enemySpeed;
    });
    FillPool(enemy, enemyCount, [](int i) {
        // Five columns and 50 enemies make ten rows: enemy 49 is column 4, row 9, at (8, 18).
        return engine::Vec2{
            Values::gridLeft + Values::gridStep * static_cast<float>(i % Values::gridColumns),
            Values::gridBottom + Values::gridStep * static_cast<float>(i / Values::gridColumns)};
    });

    const engine::Prefab pickUp = KinematicTemplate("Pickup", [](engine::SceneObject& object) {
        AddCollider<engine::CircleCollider2D>(object, pickUpLayer).SetRadius(Values::pickUpRadius);
        object.AddComponent<PeerFaller>().speed = Values::pickUpSpeed;
    });
    FillPool(pickUp, pickUpCount, [](int i) {
        return engine::Vec2{RandomX(),
                            Spread(i, pickUpCount, PeerWorldBounds::bottom, PeerWorldBounds::fallerStart)};
    });
}

PeerWorld::~PeerWorld() {
    // Time is global, so the fixed step set by the constructor would otherwise carry over to
    // whatever runs next.
    engine::Time::Reset();
}

int PeerWorld::simulatedBodies() const {
    // Counts on the physics world being there already: the constructor asked the scene for it.
    return scene.FindService<engine::PhysicsWorld>()->simulatedBodyCount();
}

void PeerWorld::FillPool(const engine::Prefab& copied, int count,
                         const std::function<engine::Vec2(int)>& placeOf) {
    engine::SceneObject& pool = scene.CreateObject(copied.name() + " pool");
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& copy = scene.Instantiate(copied, {}, {}, &pool);
        // Placed while still inactive, so a copy is switched on at its own starting place and not
        // where Instantiate put it.
        copy.transform().SetPosition(engine::Vec3(placeOf(i)));
        copy.SetActive(true);
    }
}
