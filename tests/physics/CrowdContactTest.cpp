/*
 * Checks contacts among many objects whose layers are kept apart, with bullets on one layer and
 * enemies on another. The fixture switches off contacts within each of the two layers, so only a
 * bullet and an enemy can meet. The tests then count journal lines after flights through a crowd,
 * after swaps made inside a callback and after layer rules change during a touch. The last one
 * uses plain boxes without bodies instead.
 */
#include "PhysicsScene.h"

#include <gmock/gmock.h>

#include <algorithm>

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

constexpr int bulletLayer = 3;
constexpr int enemyLayer = 4;

class CrowdContacts : public PhysicsScene {
protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        // Each layer is set to ignore itself; the pairing of bullets with enemies is left on.
        world().IgnoreLayerCollision(bulletLayer, bulletLayer);
        world().IgnoreLayerCollision(enemyLayer, enemyLayer);
    }

    SceneObject& MakeBullet(const std::string& name, Vec2 position) {
        SceneObject& bullet = MakeCircle(name, position, Carrier::Kinematic, 0.2f);
        ColliderOf(bullet).SetLayer(bulletLayer);
        return bullet;
    }

    SceneObject& MakeEnemy(const std::string& name, Vec2 position) {
        // Reaches 0.8 units to each side of its position, which the spacing in the tests relies
        // on.
        SceneObject& enemy = MakeBox(name, position, Carrier::Kinematic, {1.6f, 1.6f});
        ColliderOf(enemy).SetLayer(enemyLayer);
        return enemy;
    }

    long Count(const std::string& entry) const { return std::count(journal.begin(), journal.end(), entry); }
};

// A column of bullets flies up through a row of enemies: every bullet meets exactly the enemy above
// it, once, and neither bullets nor enemies ever meet their own kind, though they overlap.
TEST_F(CrowdContacts, EachBulletMeetsTheEnemyInItsColumnOnceAndNothingOfItsOwnKind) {
    constexpr int columns = 6;
    constexpr int bulletsPerColumn = 5;
    for (int column = 0; column < columns; ++column) {
        // Columns are 3 units apart. A bullet at x with radius 0.2 lies within its enemy, x - 0.8
        // to x + 0.8, and within the twin, x - 0.3 to x + 1.3, but stays clear of the next column,
        // which starts at x + 2.2.
        const float x = 3.0f * static_cast<float>(column);
        MakeEnemy("enemy" + std::to_string(column), {x, 6.0f});
        MakeEnemy("twin" + std::to_string(column), {x + 0.5f, 6.0f});
        for (int i = 0; i < bulletsPerColumn; ++i) {
            SceneObject& bullet = MakeBullet("bullet", {x, -0.1f * static_cast<float>(i)});
            BodyOf(bullet).SetVelocity({0.0f, 20.0f});
        }
    }
    // 25 frames of 0.02 s at speed 20 make 10 units. The last bullet flies from y = -0.4 to 9.6,
    // past the enemies' upper edge at 6.8, so every touch has begun and ended.
    RunFrames(25);
    // The bullets share one name, so this adds up the five of the column. Over all columns the
    // journal holds 4 * 6 * 5 = 120 lines.
    EXPECT_EQ(Count("bullet collision enemy0/tag-enemy0"), bulletsPerColumn);
    EXPECT_EQ(Count("bullet collision twin5/tag-twin5"), bulletsPerColumn);
    EXPECT_EQ(Count("bullet collision bullet/tag-bullet"), 0);
    EXPECT_EQ(Count("enemy0 collision twin0/tag-twin0"), 0);
    // Each bullet and each of its two enemies hear of the touch: four lines per bullet.
    EXPECT_EQ(journal.size(), static_cast<size_t>(4 * columns * bulletsPerColumn));
}

// A pooled bullet spent on its hit and another sent out at the same place within the same callback
// are two bullets: the new one's touch is reported too.
TEST_F(CrowdContacts, ABulletSentOutWhereASpentOneHitReportsItsOwnTouch) {
    SceneObject& spent = MakeBullet("spent", {0.0f, 0.0f});
    SceneObject& fresh = MakeBullet("fresh", {20.0f, 0.0f});
    fresh.SetActive(false);
    MakeEnemy("enemy", {0.5f, 0.0f});
    // The swap happens while the spent bullet's touch is being reported. The fresh one takes over
    // the same spot, so a touch recognised by place alone would be missed.
    LogOf(spent).onContact = [&](engine::Collider2D&) {
        spent.SetActive(false);
        fresh.transform().SetPosition(Vec3(0.0f, 0.0f));
        fresh.SetActive(true);
    };
    RunFrames(3);
    EXPECT_EQ(Count("spent collision enemy/tag-enemy"), 1);
    EXPECT_EQ(Count("fresh collision enemy/tag-enemy"), 1);
}

TEST_F(CrowdContacts, ATouchGoingOnWhenItsLayersAreKeptApartLastsUntilTheTwoPart) {
    SceneObject& bullet = MakeBullet("bullet", {0.0f, 0.0f});
    MakeEnemy("enemy", {0.5f, 0.0f});
    RunFrames(2);
    ASSERT_EQ(Count("bullet collision enemy/tag-enemy"), 1);

    // The rule is set and lifted while the two still overlap. The running touch survives both
    // changes, so no second report appears.
    world().IgnoreLayerCollision(bulletLayer, enemyLayer);
    RunFrames(2);
    world().IgnoreLayerCollision(bulletLayer, enemyLayer, false);
    RunFrames(2);
    EXPECT_EQ(Count("bullet collision enemy/tag-enemy"), 1) << "the touch never ended";

    // This time the bullet leaves while the rule is on. The old touch ends, and the return to the
    // same spot is ignored.
    world().IgnoreLayerCollision(bulletLayer, enemyLayer);
    bullet.transform().SetPosition(Vec3(5.0f, 0.0f));
    RunFrames(2);
    bullet.transform().SetPosition(Vec3(0.0f, 0.0f));
    RunFrames(2);
    EXPECT_EQ(Count("bullet collision enemy/tag-enemy"), 1) << "kept apart once they had parted";
}

TEST_F(CrowdContacts, StandingCollidersOfOneLayerNeverMeetEvenWhenMovedOntoEachOther) {
    MakeBox("wall", {0.0f, 0.0f}, Carrier::None, {4.0f, 1.0f});
    SceneObject& gate = MakeBox("gate", {0.0f, 5.0f}, Carrier::None, {4.0f, 1.0f});
    RunFrames(2);
    // The gate now overlaps the wall, but neither has a body, so the overlap is not reported.
    gate.transform().SetPosition(Vec3(0.5f, 0.2f));
    RunFrames(2);
    EXPECT_THAT(journal, IsEmpty());
    SceneObject& rider = MakeCircle("rider", {0.0f, 3.0f}, Carrier::Kinematic, 0.5f);
    // Moved before its first step, the rider starts at y = 0.3 on both boxes. Its four lines show
    // that wall and gate can be touched and that the gate's collider followed its transform.
    rider.transform().SetPosition(Vec3(0.0f, 0.3f));
    RunFrames(1);
    EXPECT_THAT(journal,
                UnorderedElementsAre("rider collision wall/tag-wall", "wall collision rider/tag-rider",
                                     "rider collision gate/tag-gate", "gate collision rider/tag-rider"));
}

}  // namespace
