#include "engine/core/Scene.h"

#include <gtest/gtest.h>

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

}  // namespace
