/*
 * Runs the workload on a bare b2World, keeping the bullets as plain points outside it. The
 * constructor seeds the random stream and lays everything out in metres, at half the shared
 * values. A frame sends strays back, lets Box2D move the fallers, moves the bullets by hand and
 * asks the world's tree what they touch. Starting places, strays and hits draw from one random
 * stream, so the order of these passes decides which x each gets.
 */
#include "bench/peer_workload/BoxDirectWorld.h"

#include "bench/peer_workload/PeerBullet.h"
#include "bench/peer_workload/PeerWorkloadValues.h"
#include "bench/peer_workload/PeerWorld.h"
#include "bench/peer_workload/PeerWorldBounds.h"
#include "engine/core/Random.h"

namespace {

using Values = PeerWorkloadValues;

constexpr float enemyHalfSize = Values::enemySize / 2.0f;
constexpr uint16 enemyCategory = 0x0002;
constexpr uint16 pickUpCategory = 0x0004;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
// The engine hands its world to Box2D at half scale, which doubles the skin Box2D gives its boxes;
// the same scale here keeps the bodies the same sizes.
constexpr float boxMetresPerUnit = 0.5f;
constexpr float top = PeerWorldBounds::top * boxMetresPerUnit;
constexpr float bottom = PeerWorldBounds::bottom * boxMetresPerUnit;
constexpr float bulletStart = PeerWorldBounds::bulletStart * boxMetresPerUnit;
constexpr float fallerStart = PeerWorldBounds::fallerStart * boxMetresPerUnit;

float RandomX() {
    return engine::Random::Range(-PeerWorldBounds::spawnHalfWidth, PeerWorldBounds::spawnHalfWidth) *
           boxMetresPerUnit;
}

// The index stays below count, so last is never reached: 20 pickups from -20 to 18 stand 1.9 units
// apart, the final one at 16.1, all halved on return.
float Spread(int index, int count, float first, float last) {
    return (first + (last - first) * static_cast<float>(index) / static_cast<float>(count)) *
           boxMetresPerUnit;
}

}  // namespace

BoxDirectWorld::BoxDirectWorld(int bulletCount) {
    engine::Random::InitState(Values::seed);
    // The query holds a reference to this shape, so the radius set here is the one it tests with.
    bulletShape.m_radius = PeerBullet::radius * boxMetresPerUnit;
    bullets.reserve(static_cast<size_t>(bulletCount));
    for (int i = 0; i < bulletCount; ++i) {
        const float x = RandomX();
        bullets.push_back({x, Spread(i, bulletCount, PeerWorldBounds::bulletStart, PeerWorldBounds::top)});
    }
    b2PolygonShape enemyShape;
    enemyShape.SetAsBox(enemyHalfSize * boxMetresPerUnit, enemyHalfSize * boxMetresPerUnit);
    for (int i = 0; i < PeerWorld::enemyCount; ++i) {
        // Columns fill first: enemy 7 is column 2, row 1, so (0, -14) units becomes (0, -7)
        // metres.
        const b2Vec2 place{
            (Values::gridLeft + Values::gridStep * static_cast<float>(i % Values::gridColumns)) *
                boxMetresPerUnit,
            (Values::gridBottom + Values::gridStep * static_cast<float>(i / Values::gridColumns)) *
                boxMetresPerUnit};
        enemies.push_back(&AddFaller(place, Values::enemySpeed, enemyShape, enemyCategory));
    }
    b2CircleShape pickUpShape;
    pickUpShape.m_radius = Values::pickUpRadius * boxMetresPerUnit;
    for (int i = 0; i < PeerWorld::pickUpCount; ++i) {
        const float x = RandomX();
        const b2Vec2 place{
            x, Spread(i, PeerWorld::pickUpCount, PeerWorldBounds::bottom, PeerWorldBounds::fallerStart)};
        pickUps.push_back(&AddFaller(place, Values::pickUpSpeed, pickUpShape, pickUpCategory));
    }
}

b2Body& BoxDirectWorld::AddFaller(b2Vec2 place, float speed, const b2Shape& shape, uint16 category) {
    b2BodyDef body;
    body.type = b2_kinematicBody;
    body.position = place;
    body.linearVelocity = {0.0f, -speed * boxMetresPerUnit};
    b2Body& made = *world.CreateBody(&body);
    b2FixtureDef fixture;
    // CreateFixture clones the shape, so the caller's local shape may go out of scope afterwards.
    fixture.shape = &shape;
    fixture.isSensor = true;
    fixture.filter.categoryBits = category;
    made.CreateFixture(&fixture);
    return made;
}

// The engine's order: the bullets' checks, then the enemies' and the pickups', then the step, then
// the hits.
void BoxDirectWorld::RunFrame() {
    for (b2Vec2& bullet : bullets) {
        if (bullet.y > top) {
            bullet = {RandomX(), bulletStart};
        }
    }
    SendFallersBack(enemies);
    SendFallersBack(pickUps);
    world.Step(frameSeconds, velocityIterations, positionIterations);
    MoveBullets();
    HitEnemies();
}

void BoxDirectWorld::SendFallersBack(const std::vector<b2Body*>& fallers) {
    for (b2Body* faller : fallers) {
        if (faller->GetPosition().y < bottom) {
            // SetTransform leaves the linear velocity alone, so the body goes on falling from its
            // new place.
            faller->SetTransform({RandomX(), fallerStart}, 0.0f);
        }
    }
}

void BoxDirectWorld::MoveBullets() {
    // One frame's travel is 0.5 m, less than an enemy's 0.8 m height, so a bullet cannot jump over
    // one head-on.
    const float travel = frameSeconds * PeerBullet::speed * boxMetresPerUnit;
    for (b2Vec2& bullet : bullets) {
        bullet.y += travel;
    }
}

// A bullet touching two enemies at once counts two hits and starts again twice, as in the engine.
void BoxDirectWorld::HitEnemies() {
    for (b2Vec2& bullet : bullets) {
        // Counted once, at the place before any restart; a new place is first tested in the next
        // frame.
        const int overlapped = query.CountAt(world, bullet);
        for (int hit = 0; hit < overlapped; ++hit) {
            ++hitCount;
            bullet = {RandomX(), bulletStart};
        }
    }
}

int BoxDirectWorld::EnemyQuery::CountAt(const b2World& world, b2Vec2 place) {
    // The callback receives just a fixture, so pose and count are members and must be set before
    // the query runs.
    bulletPose.Set(place, 0.0f);
    overlapped = 0;
    b2AABB box;
    bulletShape.ComputeAABB(&box, bulletPose, 0);
    world.QueryAABB(this, box);
    return overlapped;
}

bool BoxDirectWorld::EnemyQuery::ReportFixture(b2Fixture* fixture) {
    // The tree compares boxes enlarged by a margin, so it can report bodies the circle misses; the
    // exact shape test decides.
    if (fixture->GetFilterData().categoryBits == enemyCategory &&
        b2TestOverlap(&bulletShape, 0, fixture->GetShape(), 0, bulletPose,
                      fixture->GetBody()->GetTransform())) {
        ++overlapped;
    }
    // Keeps looking: the query goes on to the other bodies under the box.
    return true;
}
