/*
 * Checks how local and world placement turn into each other along a chain of parents. The
 * Transforms tests compare with results worked out by hand, within a small tolerance. The OneWalk
 * tests build the same chain twice, move one copy by separate calls and the other by worldPose and
 * MoveInPlane, and demand equal bits.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

using namespace engine;

namespace {

// Bit for bit, so a -0 read back as +0 or a rounding of the last place shows.
void ExpectSameBits(Vec3 actual, Vec3 expected, const char* what) {
    // Comparing floats with == would take -0 and +0 as equal and a NaN as different from itself;
    // comparing the bits does neither.
    EXPECT_EQ(std::bit_cast<uint32_t>(actual.x), std::bit_cast<uint32_t>(expected.x)) << what << " x";
    EXPECT_EQ(std::bit_cast<uint32_t>(actual.y), std::bit_cast<uint32_t>(expected.y)) << what << " y";
    EXPECT_EQ(std::bit_cast<uint32_t>(actual.z), std::bit_cast<uint32_t>(expected.z)) << what << " z";
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    // The tolerance takes up the rounding of sines and cosines, which are not exact even for a
    // quarter turn.
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Transforms : public ::testing::Test {
protected:
    Scene scene;
    SceneObject& parent = scene.CreateObject("parent");
    // Declared after parent, whose address it needs when it is built.
    SceneObject& child = scene.CreateObject("child", &parent);
};

TEST_F(Transforms, ChildFollowsParentPositionRotationAndScale) {
    parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
    parent.transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    parent.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    child.transform().SetLocalPosition({1.0f, 0.0f, -1.0f});
    // (1, 0) is scaled to (2, 0), turned 90 degrees to (0, 2), then moved by the parent's 10 along
    // x. Scaling after the turn would give the same here because x and y scale alike.
    ExpectNear(child.transform().position(), {10.0f, 2.0f, -1.0f});
    child.transform().SetPosition({0.0f, 0.0f, 0.0f});
    // The way back undoes the steps in reverse: (0, 0) less the parent's place is (-10, 0), turned
    // back it is (0, 10), and halved it is (0, 5).
    ExpectNear(child.transform().localPosition(), {0.0f, 5.0f, 0.0f});
}

TEST_F(Transforms, UpAndTranslateUseTheObjectsOwnAxes) {
    child.transform().SetEulerAngles({0.0f, 0.0f, 180.0f});
    EXPECT_NEAR(child.transform().up().y, -1.0f, 1e-5f);
    // Half a turn points the object's up axis down, so 3 along its own y is -3 in the world. The
    // parent is untouched, so it adds nothing.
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
    // The child had no turn of its own, so the parent's 45 degrees must now be held by the child
    // itself.
    EXPECT_NEAR(child.transform().eulerAngles().z, 45.0f, 1e-4f);
}

TEST_F(Transforms, AGrandchildComposesEveryLevelOfTheHierarchy) {
    parent.transform().SetPosition({1.0f, 2.0f, 3.0f});
    parent.transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    parent.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    // Doubled by the parent and turned 90 degrees, this becomes (0, 2), which puts the child at
    // (1, 4, 3).
    child.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    child.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    child.transform().SetLocalScale({1.0f, 3.0f, 1.0f});
    SceneObject& grandchild = scene.CreateObject("grandchild", &child);
    grandchild.transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
    // The child sits at (1, 4, 3), turned 180 degrees and scaled (2, 6): (1, 1) lands 2 left, 6 down.
    ExpectNear(grandchild.transform().position(), {-1.0f, -2.0f, 3.0f});
    // The scales multiply level by level: 2 * 1 * 1 along x and 2 * 3 * 1 along y.
    ExpectNear(grandchild.transform().lossyScale(), {2.0f, 6.0f, 1.0f});
    EXPECT_NEAR(grandchild.transform().eulerAngles().z, 180.0f, 1e-4f);
    grandchild.transform().SetPosition({5.0f, 5.0f, 0.0f});
    ExpectNear(grandchild.transform().position(), {5.0f, 5.0f, 0.0f});
    // The local position that SetPosition stored must agree with the child's own conversion from
    // world to local.
    ExpectNear(child.transform().InverseTransformPoint({5.0f, 5.0f, 0.0f}),
               grandchild.transform().localPosition());
}

// A chain of objects from the root down to the one that is read and moved, and where it is moved.
struct Chain {
    const char* name;
    // Each level's local position, angles and scale; the last level is the moved object.
    std::vector<Vec3> positions;
    // The three lists run in parallel: BuildChain loops over positions and indexes the other two
    // without a check, so they need at least as many entries.
    std::vector<Vec3> angles;
    std::vector<Vec3> scales;
    // Holds x and y only; the move keeps the object's world z.
    Vec2 target;
};

void PrintTo(const Chain& c, std::ostream* out) {
    *out << c.name;
}

// Makes one object per entry, each the child of the one before, and returns the last. The chain
// needs at least one level, since there is no object to refer to otherwise.
SceneObject& BuildChain(Scene& scene, const Chain& c) {
    SceneObject* level = nullptr;
    for (size_t i = 0; i < c.positions.size(); ++i) {
        level = &scene.CreateObject("level", level);
        level->transform().SetLocalPosition(c.positions[i]);
        level->transform().SetLocalEulerAngles(c.angles[i]);
        level->transform().SetLocalScale(c.scales[i]);
    }
    return *level;
}

// Physics reads and writes a body's pose in one walk up the hierarchy; what it reads and where the
// object lands must be exactly what the separate calls give, or a replay would drift.
class OneWalk : public ::testing::TestWithParam<Chain> {};

TEST_P(OneWalk, ReadsAndMovesAsTheSeparateCallsDoBitForBit) {
    const Chain& c = GetParam();
    Scene scene;
    SceneObject& separate = BuildChain(scene, c);
    // Both chains can share the scene and the same object names, because they are reached by
    // reference and never looked up.
    SceneObject& together = BuildChain(scene, c);

    const Transform::Pose read = together.transform().worldPose();
    ExpectSameBits(read.position, separate.transform().position(), "read position");
    ExpectSameBits(read.angles, separate.transform().eulerAngles(), "read angles");

    Transform& moved = separate.transform();
    // This is the move that MoveInPlane has to match: a new x and y, with the current world z read
    // first and passed back in.
    moved.SetPosition(Vec3(c.target, moved.position().z));
    const Transform::Pose landed = together.transform().MoveInPlane(c.target);
    // The stored local position is compared as well as the world pose, so that a difference hidden
    // by the conversion back to world still shows.
    ExpectSameBits(together.transform().localPosition(), moved.localPosition(), "local position");
    ExpectSameBits(landed.position, moved.position(), "landed position");
    ExpectSameBits(landed.angles, moved.eulerAngles(), "landed angles");
}

const Vec3 one = Vec3::One();

// Values such as 0.1 and 0.7 have no exact float form, so doing the sums in another order can
// change the last bit. Some cases carry negative zeros, whose sign must survive. The last one has
// a parent scaled by 0 along x and z, where a world position cannot be turned back by dividing.
INSTANTIATE_TEST_SUITE_P(
    Core, OneWalk,
    ::testing::Values(
        Chain{"AtTheRoot", {{1.5f, -0.0f, 0.3f}}, {{0.0f, 0.0f, 30.0f}}, {one}, {-0.0f, 7.25f}},
        Chain{"UnderAPoolAtTheOrigin", {{}, {0.1f, -0.0f, -0.0f}}, {{}, {}}, {one, one}, {-0.0f, 0.7f}},
        Chain{"UnderATurnedScaledParent",
              {{10.0f, -3.0f, 0.3f}, {1.0f, 0.1f, 0.7f}},
              {{0.0f, 0.0f, 37.0f}, {0.0f, 0.0f, -12.5f}},
              {{2.0f, 0.5f, 3.0f}, one},
              {4.1f, -9.3f}},
        Chain{"ThreeLevelsDown",
              {{0.1f, 0.2f, 0.3f}, {-1.7f, 2.9f, 0.1f}, {0.33f, -0.77f, 1.1f}},
              {{0.0f, 0.0f, 90.0f}, {0.0f, 0.0f, 45.0f}, {10.0f, 20.0f, 5.0f}},
              {{1.0f, 3.0f, 0.7f}, {0.3f, 1.0f, 1.0f}, one},
              {-2.2f, 0.9f}},
        Chain{"UnderAFlatParent",
              {{1.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f}},
              {{}, {}},
              {{0.0f, 2.0f, 0.0f}, one},
              {3.0f, 3.0f}}));

}  // namespace
