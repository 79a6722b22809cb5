/*
 * Checks that bodies, transforms and colliders agree on where things are. Motion by velocity, by
 * MovePosition and by direct changes to the transform is compared with worked-out positions, at
 * 0.02 s a frame. Further tests cover pushing between body kinds and how scale, rotation, offset
 * and parents shape a collider. Where a shape cannot be read directly, a small probe object is
 * placed at the expected edge and the journal tells whether it was touched.
 */
#include "PhysicsScene.h"

#include <gmock/gmock.h>

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

constexpr float tolerance = 1e-4f;

// Compares x and y only; z is left out.
void ExpectAt(const SceneObject& object, Vec2 expected) {
    const Vec3 position = object.transform().position();
    EXPECT_NEAR(position.x, expected.x, tolerance);
    EXPECT_NEAR(position.y, expected.y, tolerance);
}

struct BodyCase {
    const char* name;
    Carrier carrier;
};

void PrintTo(const BodyCase& c, std::ostream* out) { *out << c.name; }

// Its tests run once for a kinematic and once for a dynamic body, so both must give the same
// numbers.
class EitherBody : public PhysicsScene, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(EitherBody, MovePositionLandsOnThePointAtTheNextStepAndStops) {
    SceneObject& body = MakeCircle("body", {1.0f, 1.0f}, GetParam().carrier);
    BodyOf(body).MovePosition({2.2f, 0.1f});
    // The request alone moves nothing; the transform changes with the next step.
    ExpectAt(body, {1.0f, 1.0f});
    RunFrames(1);
    ExpectAt(body, {2.2f, 0.1f});
    EXPECT_EQ(BodyOf(body).velocity(), Vec2());
    RunFrames(5);
    ExpectAt(body, {2.2f, 0.1f});
}

TEST_P(EitherBody, MovePositionLandsEvenFartherThanOneStepCanTravel) {
    SceneObject& body = MakeCircle("body", {1.0f, 1.0f}, GetParam().carrier);
    BodyOf(body).SetVelocity({0.0f, 3.0f});
    // The target is about 36 units away, to be reached in one step of 0.02 s. The velocity set
    // before must not carry the body on afterwards, so the second step has to leave it in place.
    BodyOf(body).MovePosition({30.0f, -20.0f});
    RunFrames(1);
    ExpectAt(body, {30.0f, -20.0f});
    RunFrames(1);
    ExpectAt(body, {30.0f, -20.0f});
}

TEST_P(EitherBody, VelocityCarriesTheBodyItsDistanceOverTheSteps) {
    SceneObject& body = MakeCircle("body", {0.0f, 0.0f}, GetParam().carrier);
    BodyOf(body).SetVelocity({2.0f, -30.0f});
    // 25 frames are 0.5 s, giving x = 1 and y = -15. The velocity must read the same at the end,
    // so neither gravity nor damping may act on the body.
    RunFrames(25);
    ExpectAt(body, {2.0f * 0.5f, -30.0f * 0.5f});
    EXPECT_NEAR(BodyOf(body).position().y, -15.0f, tolerance);
    EXPECT_NEAR(BodyOf(body).velocity().y, -30.0f, tolerance);
}

TEST_P(EitherBody, TheFastestBulletsKeepTheirFullSpeed) {
    SceneObject& body = MakeCircle("body", {0.0f, -18.0f}, GetParam().carrier);
    // 170 units a second is 3.4 units a step, and ten steps lead from y = -18 to 16. A cap on
    // speed would leave the body short of that.
    BodyOf(body).SetVelocity({0.0f, 170.0f});
    RunFrames(10);
    EXPECT_NEAR(body.transform().position().y, -18.0f + 170.0f * 0.2f, 1e-3f);
}

TEST_P(EitherBody, ATransformMovedByCodeIsWhereTheBodyGoesOnFrom) {
    SceneObject& body = MakeCircle("body", {0.0f, 0.0f}, GetParam().carrier, 0.2f);
    // The marker is a trigger so that it reports the body without pushing it off course.
    ColliderOf(MakeBox("marker", {10.0f, 5.0f}, Carrier::None, {0.1f, 0.1f})).SetIsTrigger(true);
    BodyOf(body).SetVelocity({1.0f, 0.0f});
    RunFrames(5);
    body.transform().SetPosition(Vec3(10.0f, 5.0f));
    RunFrames(1);
    // The step starts from the new place and adds 1.0 * 0.02 to x. After the next move and step x
    // is 10.04, so the velocity outlives both jumps.
    ExpectAt(body, {10.02f, 5.0f});
    body.transform().Translate(Vec3(0.0f, -5.0f));
    RunFrames(1);
    ExpectAt(body, {10.04f, 0.0f});
    // One touch with two sides: the body met the marker at the place it was moved to.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_P(EitherBody, AChildBodyMovedWithItsParentFollows) {
    SceneObject& holder = scene.CreateObject("holder");
    SceneObject& body = MakeCircle("body", {0.0f, 0.0f}, GetParam().carrier);
    body.SetParent(&holder);
    holder.transform().SetPosition(Vec3(0.0f, 4.0f));
    holder.transform().SetLocalScale(Vec3(2.0f, 2.0f, 1.0f));
    BodyOf(body).SetVelocity({0.0f, 1.0f});
    RunFrames(10);
    // Velocity counts in world units despite the parent's scale: 10 frames at speed 1 add 0.2 to
    // the parent's y of 4. In the parent's space that is 0.2 / 2 = 0.1.
    ExpectAt(body, {0.0f, 4.2f});
    EXPECT_NEAR(body.transform().localPosition().y, 0.1f, tolerance);
}

INSTANTIATE_TEST_SUITE_P(Physics, EitherBody,
                         ::testing::Values(BodyCase{"Kinematic", Carrier::Kinematic},
                                           BodyCase{"Dynamic", Carrier::Dynamic}));

using Motion = PhysicsScene;

TEST_F(Motion, AKinematicBodyIsNeitherPushedNorPushing) {
    SceneObject& rock = MakeBox("rock", {0.0f, 0.0f}, Carrier::Kinematic);
    SceneObject& ball = MakeCircle("ball", {-3.0f, 0.0f}, Carrier::Dynamic);
    BodyOf(ball).SetVelocity({5.0f, 0.0f});
    // 60 frames at speed 5 make 6 units, so the ball must pass straight through the rock from x =
    // -3 to 3 without being slowed.
    RunFrames(60);
    ExpectAt(rock, {0.0f, 0.0f});
    ExpectAt(ball, {3.0f, 0.0f});
}

TEST_F(Motion, ABodyMadeKinematicAtRunTimeIsNoLongerPushed) {
    SceneObject& rock = MakeBox("rock", {0.0f, 0.0f}, Carrier::Dynamic);
    // The body starts out dynamic, so this tests the change itself and not a body made kinematic
    // from the beginning.
    BodyOf(rock).SetBodyType(engine::RigidbodyType2D::Kinematic);
    SceneObject& ball = MakeCircle("ball", {-3.0f, 0.0f}, Carrier::Dynamic);
    BodyOf(ball).SetVelocity({5.0f, 0.0f});
    RunFrames(60);
    ExpectAt(rock, {0.0f, 0.0f});
}

TEST_F(Motion, AReactivatedBodyGoesOnAtItsOldVelocity) {
    SceneObject& ball = MakeCircle("ball", {0.0f, 0.0f}, Carrier::Kinematic);
    BodyOf(ball).SetVelocity({0.0f, 2.0f});
    ball.SetActive(false);
    EXPECT_EQ(BodyOf(ball).velocity(), Vec2(0.0f, 2.0f));
    RunFrames(5);
    ball.SetActive(true);
    RunFrames(5);
    // Only the five frames after reactivation count: 2.0 * 0.1 s = 0.2. The frames spent inactive
    // are not made up for.
    ExpectAt(ball, {0.0f, 0.2f});
}

TEST_F(Motion, DynamicBodiesCollideWithEachOtherAndStopAtStaticWalls) {
    SceneObject& wall = MakeBox("wall", {3.0f, 0.0f}, Carrier::None, {1.0f, 10.0f});
    SceneObject& struck = MakeBox("struck", {0.0f, 0.0f}, Carrier::Dynamic);
    SceneObject& striker = MakeBox("striker", {-3.0f, 0.0f}, Carrier::Dynamic);
    BodyOf(striker).SetVelocity({5.0f, 0.0f});
    RunFrames(100);
    // The wall's near face is at 3 - 0.5 = 2.5. The struck box, half a unit from centre to side,
    // rests against it at 2.0 and the striker behind that at 1.0.
    ExpectAt(wall, {3.0f, 0.0f});
    // Box2D keeps a thin skin between touching boxes, a few hundredths of a unit each.
    EXPECT_NEAR(struck.transform().position().x, 2.0f, 0.1f);
    EXPECT_NEAR(striker.transform().position().x, 1.0f, 0.1f);
}

TEST_F(Motion, TurningTheTransformTurnsTheCollider) {
    SceneObject& bar = MakeBox("bar", {0.0f, 0.0f}, Carrier::Kinematic, {4.0f, 0.2f});
    MakeBox("above", {0.0f, 1.5f}, Carrier::Kinematic, {0.2f, 0.2f});
    RunFrames(3);
    EXPECT_THAT(journal, IsEmpty());
    // Lying flat, the bar reaches only y = 0.1, while the small box starts at 1.4. Upright it
    // reaches 2.0 and covers the box.
    bar.transform().SetEulerAngles(Vec3(0.0f, 0.0f, 90.0f));
    RunFrames(2);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_FLOAT_EQ(BodyOf(bar).rotation(), 90.0f);
    EXPECT_FLOAT_EQ(bar.transform().eulerAngles().z, 90.0f);
}

struct ScaleCase {
    const char* name;
    Vec3 scale;
    bool circle;
    bool touches;
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

class WorldScale : public PhysicsScene, public ::testing::WithParamInterface<ScaleCase> {};

// The probe's near edge is 1.1 units from the scaled collider's centre; a unit box or circle
// reaches 0.5 units times the scale.
TEST_P(WorldScale, SizesTheCollider) {
    const ScaleCase& c = GetParam();
    SceneObject& holder = scene.CreateObject("holder");
    holder.transform().SetLocalScale(c.scale);
    // Scale 3 gives a reach of 1.5, past the probe's edge at 1.1. A box scaled only in y still
    // reaches 0.5 along x, but a circle takes the larger factor and reaches 1.5. The mirrored box
    // shows that the sign of the scale does not matter.
    if (c.circle) {
        MakeCircle("scaled", {0.0f, 0.0f}, Carrier::Kinematic, 0.5f, &holder);
    } else {
        MakeBox("scaled", {0.0f, 0.0f}, Carrier::Kinematic, {1.0f, 1.0f}, &holder);
    }
    MakeBox("probe", {1.2f, 0.0f}, Carrier::Kinematic, {0.2f, 0.2f});
    RunFrames(2);
    EXPECT_EQ(journal.size(), c.touches ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, WorldScale,
    ::testing::Values(ScaleCase{"UnitBoxFallsShort", Vec3::One(), false, false},
                      ScaleCase{"TripledBoxReaches", {3.0f, 3.0f, 1.0f}, false, true},
                      ScaleCase{"BoxScaledOnlyInYFallsShort", {1.0f, 3.0f, 1.0f}, false, false},
                      ScaleCase{"CircleTakesTheLargerScale", {1.0f, 3.0f, 1.0f}, true, true},
                      ScaleCase{"MirroredBoxReaches", {-3.0f, 3.0f, 1.0f}, false, true}));

TEST_F(Motion, AnInstantiatedTemplateStartsWhereItIsPlaced) {
    // The build function sets no position, so the copy's place and angle come from Instantiate
    // alone. It holds the journal by reference, which lets the copy log like the other objects.
    const engine::Prefab bullet("bullet", [&](engine::Scene& into) -> SceneObject& {
        SceneObject& made = into.CreateObject("bullet");
        made.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        made.AddComponent<engine::CircleCollider2D>().SetRadius(0.1f);
        made.AddComponent<ContactLog>(journal);
        return made;
    });
    MakeBox("target", {4.0f, -3.0f}, Carrier::Kinematic, {0.5f, 0.5f});
    SceneObject& shot = scene.Instantiate(bullet, Vec3(4.0f, -3.0f), Vec3(0.0f, 0.0f, 30.0f));
    // A single step must find the shot already on the target, with nothing left over from the
    // template's own position.
    RunFrames(1);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_NEAR(BodyOf(shot).position().x, 4.0f, tolerance);
    EXPECT_FLOAT_EQ(BodyOf(shot).rotation(), 30.0f);
}

TEST_F(Motion, AnOffsetTurnsAndScalesWithItsObject) {
    scene.BeginBuild();
    SceneObject& arm = MakeBox("arm", {0.0f, 0.0f}, Carrier::Kinematic, {0.5f, 0.5f});
    arm.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    arm.transform().SetEulerAngles(Vec3(0.0f, 0.0f, 90.0f));
    // The offset of 1 along x is doubled by the scale and turned by 90 degrees, so the collider's
    // centre lies at (0, 2). Only the "turned" box is there; "unturned" marks where it would be if
    // the rotation were left out.
    ColliderOf(arm).SetOffset({1.0f, 0.0f});
    scene.EndBuild();
    MakeBox("unturned", {2.0f, 0.0f}, Carrier::Kinematic, {0.2f, 0.2f});
    MakeBox("turned", {0.0f, 2.0f}, Carrier::Kinematic, {0.2f, 0.2f});
    RunFrames(2);
    EXPECT_THAT(journal,
                UnorderedElementsAre("arm collision turned/tag-turned", "turned collision arm/tag-arm"));
}

TEST_F(Motion, AChildColliderThatMovesOnItsBodyIsFollowed) {
    SceneObject& rider = MakeObject("rider", {0.0f, 0.0f}, Carrier::Kinematic);
    SceneObject& orbiter = MakeCircle("orbiter", {0.0f, 0.0f}, Carrier::None, 0.2f, &rider);
    MakeBox("enemy", {0.0f, 3.0f}, Carrier::Kinematic, {0.5f, 0.5f});
    RunFrames(3);
    EXPECT_THAT(journal, IsEmpty());
    // The child moves on its parent and the parent then turns: local (3, 0) becomes (0, 3) in the
    // world, right on the enemy. Both changes must reach the collider, as either one alone would
    // miss.
    orbiter.transform().SetLocalPosition(Vec3(3.0f, 0.0f));
    rider.transform().SetEulerAngles(Vec3(0.0f, 0.0f, 90.0f));
    RunFrames(2);
    // The rider has no collider of its own but hears of the touch because the orbiter hangs on its
    // body.
    EXPECT_THAT(journal,
                UnorderedElementsAre("orbiter collision enemy/tag-enemy", "rider collision enemy/tag-enemy",
                                     "enemy collision orbiter/tag-orbiter"));
}

}  // namespace
