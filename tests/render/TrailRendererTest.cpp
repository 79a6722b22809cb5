#include <gtest/gtest.h>

#include "RecordedScene.h"
#include "engine/render/TrailRenderer.h"

namespace engine::test {
namespace {

class Trail : public RecordedScene {
protected:
    void SetUp() override {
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
    Frame();
    EXPECT_EQ(trail->positionCount(), 4) << "standing still adds no point";
}

TEST_F(Trail, PointsFadeAwayAfterTheirTime) {
    for (int step = 0; step < 3; ++step) {
        MoveTo(0.0f, static_cast<float>(step));
        Frame();
    }
    EXPECT_FALSE(backend.lastFrame().empty());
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

TEST_F(Trail, WidthNarrowsAndColourFadesTowardsTheTail) {
    trail->startWidth = 1.0f;
    trail->endWidth = 0.0f;
    trail->startColor = {1.0f, 1.0f, 1.0f, 1.0f};
    trail->endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    for (int step = 0; step < 4; ++step) {
        MoveTo(0.0f, static_cast<float>(step));
        Frame();
    }
    const std::vector<NullRenderBackend::DrawCall>& calls = backend.lastFrame();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_LT(calls.front().tint.a, calls.back().tint.a);
    auto width = [](const Quad& quad) { return (quad.corners[3] - quad.corners[2]).Magnitude(); };
    EXPECT_LT(width(calls.front().quad), width(calls.back().quad));
}

}  // namespace
}  // namespace engine::test
