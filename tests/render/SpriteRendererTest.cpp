/*
 * Checks the world box that a sprite reports through bounds(), without drawing anything. A table
 * row places one object in a fresh Scene, gives it a sprite and compares centre and half-sizes,
 * and a separate test does the same through a parent. The drawn size is scaled, shifted by the
 * pivot and turned, and the box is the smallest upright one around the result, flat in z for the
 * table's sprites.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// spriteSize is the picture's own size in units, and drawnSize replaces it when set. The pivot is
// the fraction of the drawn box that sits on position, so 0.5 centres it. rotationZ is in degrees.
struct BoundsCase {
    const char* name;
    Vec2 spriteSize;
    std::optional<Vec2> drawnSize;
    Vec2 pivot;
    Vec3 position;
    Vec3 scale;
    float rotationZ;
    Vec3 expectedCenter;
    Vec3 expectedExtents;
};

class SpriteBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(SpriteBounds, ExtentsAreHalfTheDrawnBoxInWorldUnits) {
    const BoundsCase& c = GetParam();
    Scene scene("Bounds");
    SceneObject& object = scene.CreateObject("Sprite");
    object.transform().SetPosition(c.position);
    object.transform().SetLocalScale(c.scale);
    object.transform().SetEulerAngles({0.0f, 0.0f, c.rotationZ});
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>(Sprite{"player.svg", c.spriteSize, c.pivot});
    // With nullopt the sprite's own size counts. A value overrides it: a sprite 1 wide drawn at
    // 0.25 has an x extent of 0.125.
    sprite.size = c.drawnSize;
    const Bounds bounds = sprite.bounds();
    // The tolerance absorbs float rounding in the rotation and the five decimals of 1.41421 in the
    // table.
    EXPECT_NEAR(bounds.center.x, c.expectedCenter.x, 1e-4f);
    EXPECT_NEAR(bounds.center.y, c.expectedCenter.y, 1e-4f);
    EXPECT_NEAR(bounds.center.z, c.expectedCenter.z, 1e-4f);
    EXPECT_NEAR(bounds.extents.x, c.expectedExtents.x, 1e-4f);
    EXPECT_NEAR(bounds.extents.y, c.expectedExtents.y, 1e-4f);
    EXPECT_NEAR(bounds.size().x, c.expectedExtents.x * 2.0f, 1e-4f);
}

// A turn mixes the half-sizes: at 45 degrees, 1 * 0.7071 + 1 * 0.7071 = 1.41421, and at 90 degrees
// they swap. A negative scale still gives positive extents. With pivot x = 0 the box starts at the
// position, so x = 1 and width 0.5 put the centre at 1.25. The names become test names, so they
// must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, SpriteBounds,
    ::testing::Values(
        BoundsCase{
            "Plain", {2, 1}, std::nullopt, {0.5f, 0.5f}, {3, 4, 1}, {1, 1, 1}, 0, {3, 4, 1}, {1, 0.5f, 0}},
        BoundsCase{
            "Scaled", {2, 1}, std::nullopt, {0.5f, 0.5f}, {0, 0, 0}, {2, 3, 1}, 0, {0, 0, 0}, {2, 1.5f, 0}},
        BoundsCase{"MirroredByScale",
                   {2, 1},
                   std::nullopt,
                   {0.5f, 0.5f},
                   {0, 0, 0},
                   {-1, 1, 1},
                   0,
                   {0, 0, 0},
                   {1, 0.5f, 0}},
        BoundsCase{"TurnedQuarter",
                   {2, 1},
                   std::nullopt,
                   {0.5f, 0.5f},
                   {0, 0, 0},
                   {1, 1, 1},
                   90,
                   {0, 0, 0},
                   {0.5f, 1, 0}},
        BoundsCase{"TurnedEighth",
                   {2, 2},
                   std::nullopt,
                   {0.5f, 0.5f},
                   {0, 0, 0},
                   {1, 1, 1},
                   45,
                   {0, 0, 0},
                   {1.41421f, 1.41421f, 0}},
        BoundsCase{"DrawnWidthFollowsHealth",
                   {1, 0.2f},
                   Vec2{0.25f, 0.2f},
                   {0.5f, 0.5f},
                   {0, 0, 0},
                   {1, 1, 1},
                   0,
                   {0, 0, 0},
                   {0.125f, 0.1f, 0}},
        BoundsCase{"LeftPivot",
                   {1, 0.2f},
                   Vec2{0.5f, 0.2f},
                   {0.0f, 0.5f},
                   {1, 0, 0},
                   {1, 1, 1},
                   0,
                   {1.25f, 0, 0},
                   {0.25f, 0.1f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The parent's scale acts on the child's offset as well as its size: the centre is 5 + 2 * 1 = 7,
// and a sprite 1 wide becomes 2 wide, reaching from 6 to 8.
TEST(SpriteRenderer, BoundsFollowTheParentsTransform) {
    Scene scene("Bounds");
    SceneObject& parent = scene.CreateObject("Enemy");
    parent.transform().SetPosition({5.0f, 0.0f, 0.0f});
    parent.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    SceneObject& child = scene.CreateObject("Body", &parent);
    // This offset is in the parent's space; as a world position it would put the centre at 1.
    child.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    const SpriteRenderer& sprite = child.AddComponent<SpriteRenderer>(Sprite{"enemy.svg", {1.0f, 1.0f}});
    const Bounds bounds = sprite.bounds();
    EXPECT_NEAR(bounds.center.x, 7.0f, 1e-4f);
    EXPECT_NEAR(bounds.extents.x, 1.0f, 1e-4f);
    EXPECT_NEAR(bounds.min().x, 6.0f, 1e-4f);
    EXPECT_NEAR(bounds.max().y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
