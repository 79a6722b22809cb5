#include <gtest/gtest.h>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Transforms : public ::testing::Test {
protected:
    Scene scene;
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
};

TEST_F(Transforms, ChildFollowsParentPositionRotationAndScale) {
    parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
    parent.transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    parent.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    child.transform().SetLocalPosition({1.0f, 0.0f, -1.0f});
    ExpectNear(child.transform().position(), {10.0f, 2.0f, -1.0f});
    child.transform().SetPosition({0.0f, 0.0f, 0.0f});
    ExpectNear(child.transform().localPosition(), {0.0f, 5.0f, 0.0f});
}

TEST_F(Transforms, UpAndTranslateUseTheObjectsOwnAxes) {
    child.transform().SetEulerAngles({0.0f, 0.0f, 180.0f});
    EXPECT_NEAR(child.transform().up().y, -1.0f, 1e-5f);
    child.transform().Translate({0.0f, 3.0f, 0.0f});
    ExpectNear(child.transform().position(), {0.0f, -3.0f, 0.0f});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPlacement) {
    parent.transform().SetPosition({4.0f, 4.0f, 0.0f});
    parent.transform().SetEulerAngles({0.0f, 0.0f, 45.0f});
    child.transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
    const Vec3 before = child.transform().position();
    child.SetParent(nullptr);
    ExpectNear(child.transform().position(), before);
    EXPECT_NEAR(child.transform().eulerAngles().z, 45.0f, 1e-4f);
}

TEST_F(Transforms, AGrandchildComposesEveryLevelOfTheHierarchy) {
    parent.transform().SetPosition({1.0f, 2.0f, 3.0f});
    parent.transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    parent.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    child.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    child.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    child.transform().SetLocalScale({1.0f, 3.0f, 1.0f});
    SceneObject& grandchild = scene.CreateObject("grandchild", &child);
    grandchild.transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
    // The child sits at (1, 4, 3), turned 180 degrees and scaled (2, 6): (1, 1) lands 2 left, 6 down.
    ExpectNear(grandchild.transform().position(), {-1.0f, -2.0f, 3.0f});
    ExpectNear(grandchild.transform().lossyScale(), {2.0f, 6.0f, 1.0f});
    EXPECT_NEAR(grandchild.transform().eulerAngles().z, 180.0f, 1e-4f);
    grandchild.transform().SetPosition({5.0f, 5.0f, 0.0f});
    ExpectNear(grandchild.transform().position(), {5.0f, 5.0f, 0.0f});
    ExpectNear(child.transform().InverseTransformPoint({5.0f, 5.0f, 0.0f}),
               grandchild.transform().localPosition());
}

// Physics writes a moving body's world x and y through MoveInWorldPlane; any difference from the
// long way round, even in the last bit, would change a replay.
struct PlaneMoveCase {
    const char* name;
    Vec3 grandparentPosition;
    float grandparentDegrees;
    Vec3 parentPosition;
    float parentDegrees;
    Vec3 parentScale;
    bool nested;
};

class PlaneMoves : public ::testing::TestWithParam<PlaneMoveCase> {};

TEST_P(PlaneMoves, AreTheSameBitForBitAsSettingThePositionAndReadingItBack) {
    const PlaneMoveCase& c = GetParam();
    Scene scene;
    SceneObject& grandparent = scene.CreateObject("grandparent");
    grandparent.transform().SetPosition(c.grandparentPosition);
    grandparent.transform().SetEulerAngles({0.0f, 0.0f, c.grandparentDegrees});
    SceneObject& parent = scene.CreateObject("parent", c.nested ? &grandparent : nullptr);
    parent.transform().SetLocalPosition(c.parentPosition);
    parent.transform().SetLocalEulerAngles({0.0f, 0.0f, c.parentDegrees});
    parent.transform().SetLocalScale(c.parentScale);
    for (SceneObject* holder : {static_cast<SceneObject*>(nullptr), &parent}) {
        SceneObject& quick = scene.CreateObject("quick", holder);
        SceneObject& slow = scene.CreateObject("slow", holder);
        for (SceneObject* object : {&quick, &slow}) {
            object->transform().SetLocalPosition({0.3f, -1.7f, 2.9f});
            object->transform().SetLocalEulerAngles({0.0f, 0.0f, 12.5f});
        }
        for (const Vec2 to : {Vec2{3.1f, -7.3f}, Vec2{-0.0001f, 1e5f}, Vec2{17.77f, 0.1f}}) {
            const Transform::WorldPlacement placed = quick.transform().MoveInWorldPlane(to);
            Transform& transform = slow.transform();
            transform.SetPosition({to.x, to.y, transform.position().z});
            EXPECT_EQ(quick.transform().localPosition(), transform.localPosition());
            EXPECT_EQ(placed.position, transform.position());
            EXPECT_EQ(placed.angles, transform.eulerAngles());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parents, PlaneMoves,
    ::testing::Values(
        PlaneMoveCase{"moved", {}, 0.0f, {4.0f, -2.5f, 1.0f}, 0.0f, Vec3::One(), false},
        PlaneMoveCase{"turned_and_scaled", {}, 0.0f, {-3.3f, 8.1f, 0.5f}, 33.0f, {2.0f, 0.7f, 3.0f}, false},
        PlaneMoveCase{
            "two_levels", {1.5f, 2.5f, -4.0f}, -71.0f, {0.2f, 0.9f, 0.0f}, 190.0f, {1.1f, 1.3f, 0.9f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
