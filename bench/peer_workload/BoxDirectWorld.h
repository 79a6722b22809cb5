#pragma once

#include <box2d/box2d.h>

#include <vector>

// The peer workload written straight on Box2D, as a game without an engine of objects would: the
// enemies and pickups are kinematic sensor bodies that Box2D moves, each bullet is a bare point
// that asks Box2D's tree for the bodies under its box and tests its circle against each enemy
// found. Same world, speeds, sizes, starting places and random stream as PeerWorld, so the two can
// be set side by side; only the order of the draws after hits in one step may differ.
class BoxDirectWorld {
public:
    static constexpr float frameSeconds = 1.0f / 60.0f;

    explicit BoxDirectWorld(int bulletCount);

    void RunFrame();
    // Bullets that have touched an enemy so far.
    long hits() const { return hitCount; }

private:
    // Collects the enemies a bullet's circle overlaps.
    class EnemyQuery : public b2QueryCallback {
    public:
        explicit EnemyQuery(const b2CircleShape& bulletShape) : bulletShape(bulletShape) {}

        // The enemies overlapped by a bullet at this place.
        int CountAt(const b2World& world, b2Vec2 place);
        bool ReportFixture(b2Fixture* fixture) override;

    private:
        const b2CircleShape& bulletShape;
        b2Transform bulletPose;
        int overlapped = 0;
    };

    b2Body& AddFaller(b2Vec2 place, float speed, const b2Shape& shape, uint16 category);
    void SendFallersBack(const std::vector<b2Body*>& fallers);
    void MoveBullets();
    void HitEnemies();

    b2World world{b2Vec2_zero};
    b2CircleShape bulletShape;
    EnemyQuery query{bulletShape};
    std::vector<b2Vec2> bullets;
    std::vector<b2Body*> enemies;
    std::vector<b2Body*> pickUps;
    long hitCount = 0;
};
