/*
 * Moves an object across a recorded scene and checks what its trail keeps and what reaches the
 * render backend. Each step places the object first and then runs a frame, because a point is
 * taken during the frame from wherever the object stands. The fixture's half-second lifetime and
 * tenth-of-a-second frames decide how many points are still alive at each check.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RecordedScene.h"
#include "engine/render/TrailRenderer.h"

namespace engine::test {
namespace {

class Trail : public RecordedScene {
protected:
    void SetUp() override {
        // Has to come first: the next line already dereferences the base's scene.
        RecordedScene::SetUp();
        bullet = &scene->CreateObject("Bullet");
        trail = &bullet->AddComponent<TrailRenderer>();
        trail->time = 0.5f;
    }

    void Frame(float seconds = 0.1f) { RecordedScene::Frame(seconds); }
    void MoveTo(float x, float y) { bullet->transform().SetPosition({x, y, 0.0f}); }

    SceneObject* bullet = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(Trail, DropsAPointEachTimeTheObjectMovesFarEnough) {
    for (int step = 0; step < 4; ++step) {
        MoveTo(0.0f, static_cast<float>(step));
        Frame();
    }
    ASSERT_EQ(trail->positionCount(), 4);
    EXPECT_EQ(trail->GetPosition(0), Vec2(0.0f, 0.0f));
    EXPECT_EQ(trail->GetPosition(3), Vec2(0.0f, 3.0f));
    // The oldest point is now 0.4 s old, still within the 0.5 s lifetime, so only an added point
    // could change the count.
    Frame();
    EXPECT_EQ(trail->positionCount(), 4) << "standing still adds no point";
}

TEST_F(Trail, PointsFadeAwayAfterTheirTime) {
    for (int step = 0; step < 3; ++step) {
        MoveTo(0.0f, static_cast<float>(step));
        Frame();
    }
    EXPECT_FALSE(backend.lastFrame().empty());
    // Six frames of 0.1 s make 0.6 s, so even the newest of the moving points outlives its 0.5 s.
    for (int frame = 0; frame < 6; ++frame) {
        Frame();
    }
    // Only the point at the standing object is left, and it draws nothing.
    EXPECT_EQ(trail->positionCount(), 1);
    EXPECT_TRUE(backend.lastFrame().empty());
}

TEST_F(Trail, ClearLeavesNoStreakFromTheOldPosition) {
    MoveTo(0.0f, -6.0f);
    Frame();
    MoveTo(0.0f, -5.0f);
    Frame();
    ASSERT_GT(trail->positionCount(), 0);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    MoveTo(3.0f, 6.0f);
    Frame();
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->GetPosition(0), Vec2(3.0f, 6.0f));
    // Nothing is drawn below the new position: the old path is gone.
    for (const NullRenderBackend::DrawCall& call : backend.lastFrame()) {
        for (const Vec2 corner : call.quad.corners) {
            EXPECT_LT(corner.y, 30.0f);
        }
    }
}

// Corners 2 and 3 span the end nearer the oldest point, corners 0 and 1 the end nearer the object.
float TailWidth(const Quad& quad) {
    return (quad.corners[3] - quad.corners[2]).Magnitude();
}

float FrontWidth(const Quad& quad) {
    return (quad.corners[1] - quad.corners[0]).Magnitude();
}

TEST_F(Trail, StraightStreakIsOneQuadNarrowingAndFadingTowardsTheTail) {
    trail->startWidth = 1.0f;
    trail->endWidth = 0.0f;
    trail->startColor = {1.0f, 1.0f, 1.0f, 1.0f};
    trail->endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    for (int step = 0; step < 4; ++step) {
        MoveTo(0.0f, static_cast<float>(step));
        Frame();
    }
    const std::vector<NullRenderBackend::DrawCall>& calls = backend.lastFrame();
    // All four points lie on one line, so the three stretches between them must merge into a
    // single quad.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_LT(calls[0].bottomTint.a, calls[0].tint.a);
    EXPECT_LT(TailWidth(calls[0].quad), FrontWidth(calls[0].quad));
    // The quad runs from the oldest point (y = 0) to the object (y = 3): 3 units of 10 pixels.
    EXPECT_NEAR(std::abs(calls[0].quad.corners[3].y - calls[0].quad.corners[0].y), 30.0f, 0.5f);
}

TEST_F(Trail, BentPathIsFollowedInAtMostItsSegments) {
    // The 41 frames of 0.01 s take 0.41 s together, so no point of the arc expires before the
    // check.
    trail->time = 10.0f;
    trail->segments = 4;
    // A quarter circle of 40 points.
    for (int step = 0; step <= 40; ++step) {
        const float angle = 1.5708f * static_cast<float>(step) / 40.0f;
        MoveTo(5.0f * std::cos(angle), 5.0f * std::sin(angle));
        Frame(0.01f);
    }
    const std::vector<NullRenderBackend::DrawCall>& calls = backend.lastFrame();
    ASSERT_EQ(calls.size(), 4u);
    // Joined end to end from the tail to the object: each quad's front meets the next one's tail.
    for (std::size_t piece = 0; piece + 1 < calls.size(); ++piece) {
        // Midpoints are compared, not corners, since quads meeting at a bend are turned
        // differently and their corners need not coincide.
        const Vec2 front = (calls[piece].quad.corners[0] + calls[piece].quad.corners[1]) * 0.5f;
        const Vec2 nextTail = (calls[piece + 1].quad.corners[2] + calls[piece + 1].quad.corners[3]) * 0.5f;
        EXPECT_NEAR((front - nextTail).Magnitude(), 0.0f, 0.01f) << piece;
        // tint belongs to the front end and bottomTint to the tail, so equality means no colour
        // jump at the joint.
        EXPECT_EQ(calls[piece].tint, calls[piece + 1].bottomTint) << piece;
    }
}

}  // namespace
}  // namespace engine::test
