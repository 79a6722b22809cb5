/*
 * Puts cameras into a real Scene and checks how they map screen pixels to the world, which one
 * counts as the main camera, and how CameraNoise shifts the view. The fixtures share one scene per
 * test, and the cameras live inside it. Time and Screen are global state, so SetUp restarts the
 * clock and TearDown puts the default screen size back. The shake tests drive the scene's frame
 * phases by hand and measure the view against the camera's resting place.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

class CameraFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        scene = std::make_unique<Scene>("Cameras");
    }
    void TearDown() override {
        // The cameras go before the screen size changes back. A test that has already reset the
        // scene may pass through here too, since resetting an empty unique_ptr does nothing.
        scene.reset();
        Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
    }

    // The reference points into the scene and must not be used after scene.reset(). The size is
    // half the height of the view in world units.
    Camera& AddCamera(const std::string& name, Vec3 position, float size) {
        SceneObject& object = scene->CreateObject(name);
        object.transform().SetPosition(position);
        Camera& camera = object.AddComponent<Camera>();
        camera.orthographicSize = size;
        return camera;
    }

    std::unique_ptr<Scene> scene;
};

// One row of the table: a screen point in pixels, with its z as the distance in front of the
// camera. A camera at z -10 with screen z 10 gives world z 0, and screen z 0 gives the camera's
// own z.
struct Conversion {
    int screenWidth;
    int screenHeight;
    Vec3 cameraPosition;
    float orthographicSize;
    Vec3 screenPoint;
    Vec3 expectedWorld;
};

class ScreenToWorld : public CameraFixture, public ::testing::WithParamInterface<Conversion> {};

TEST_P(ScreenToWorld, MapsScreenPixelsToTheWorldAndBack) {
    const Conversion& c = GetParam();
    Screen::SetSize(c.screenWidth, c.screenHeight);
    Camera& camera = AddCamera("Main Camera", c.cameraPosition, c.orthographicSize);
    const Vec3 world = camera.ScreenToWorldPoint(c.screenPoint);
    EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-4f);
    EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-4f);
    EXPECT_NEAR(world.z, c.expectedWorld.z, 1e-4f);
    // Goes back from the computed point, not the expected one, so this checks that the two
    // conversions undo each other. The pixel tolerance is wider because a world unit spans many
    // pixels, 48 in the first rows, which magnifies rounding.
    const Vec3 back = camera.WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, c.screenPoint.x, 1e-3f);
    EXPECT_NEAR(back.y, c.screenPoint.y, 1e-3f);
    EXPECT_NEAR(back.z, c.screenPoint.z, 1e-4f);
}

// The riding scene's camera: size 20 on a 1080 x 1920 screen sees x -11.25..11.25, y -20..20.
INSTANTIATE_TEST_SUITE_P(
    Table, ScreenToWorld,
    ::testing::Values(Conversion{1080, 1920, {0, 0, -10}, 20, {540, 960, 0}, {0, 0, -10}},
                      Conversion{1080, 1920, {0, 0, -10}, 20, {1080, 1920, -10}, {11.25f, 20, -20}},
                      Conversion{1080, 1920, {0, 0, -10}, 20, {0, 0, 10}, {-11.25f, -20, 0}},
                      Conversion{1080, 1920, {2, 3, -10}, 20, {1080, 1920, 0}, {13.25f, 23, -10}},
                      Conversion{540, 960, {0, 0, -10}, 20, {540, 960, 0}, {11.25f, 20, -10}},
                      Conversion{90, 160, {0, 0, -10}, 8, {45, 0, 0}, {0, -8, -10}},
                      Conversion{1080, 1920, {0, 0, -10}, 5, {810, 1440, 0}, {1.40625f, 2.5f, -10}}));

TEST_F(CameraFixture, AspectFollowsTheScreen) {
    Screen::SetSize(1080, 1920);
    Camera& camera = AddCamera("Main Camera", {}, 20.0f);
    EXPECT_FLOAT_EQ(camera.aspect(), 0.5625f);
    // 1920 pixels over a view 2 * 20 units high gives 48.
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 48.0f);
}

TEST_F(CameraFixture, MainPrefersTheTaggedCameraAndForgetsDisabledOnes) {
    Camera& first = AddCamera("Overlay", {}, 5.0f);
    Camera& tagged = AddCamera("Main Camera", {}, 5.0f);
    // With no tag set anywhere, the camera added first is the answer.
    EXPECT_EQ(Camera::main(), &first);
    tagged.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), &tagged);
    // The tag stays on the object, but an inactive camera does not count, so the choice falls back
    // to the untagged one.
    tagged.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &first);
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraFixture, MainIsEmptyOnceTheSceneIsGone) {
    AddCamera("Main Camera", {}, 5.0f);
    // Makes sure that there was a main camera, so the null below can only come from the scene's
    // end.
    ASSERT_NE(Camera::main(), nullptr);
    scene.reset();
    EXPECT_EQ(Camera::main(), nullptr);
}

class CameraShake : public CameraFixture {
protected:
    void SetUp() override {
        // The base creates the scene that AddCamera needs, so it has to run first.
        CameraFixture::SetUp();
        camera = &AddCamera("Main Camera", {1.0f, 2.0f, -10.0f}, 20.0f);
        noise = &camera->gameObject().AddComponent<CameraNoise>();
    }

    // Runs frames of 1/60 s; answers the largest view offset seen.
    float RunFrames(int frames) {
        float largest = 0.0f;
        for (int frame = 0; frame < frames; ++frame) {
            // The clock moves before any phase runs, so the updates see the new time. The view is
            // read after the whole frame, against the camera's own position 1, 2, which leaves
            // just the noise.
            Time::BeginFrame(1.0f / 60.0f);
            scene->RunStarts();
            scene->RunUpdate();
            scene->RunLateUpdate();
            scene->EndFrame();
            largest = std::max(largest, (camera->ViewCenter() - Vec2{1.0f, 2.0f}).Magnitude());
        }
        return largest;
    }

    Camera* camera = nullptr;
    CameraNoise* noise = nullptr;
};

TEST_F(CameraShake, ZeroGainsKeepTheViewStill) {
    EXPECT_EQ(RunFrames(60), 0.0f);
}

TEST_F(CameraShake, GainsMoveTheViewButNotTheTransform) {
    noise->amplitudeGain = 1.2f;
    noise->frequencyGain = 2.0f;
    const float largest = RunFrames(30);
    EXPECT_GT(largest, 0.01f);
    // If both axes reached the full amplitude at once, the offset would be about 1.414 times as
    // long; 1.5 leaves room for that.
    EXPECT_LE(largest, noise->amplitude * noise->amplitudeGain * 1.5f);
    EXPECT_EQ(camera->transform().position(), Vec3(1.0f, 2.0f, -10.0f));
}

TEST_F(CameraShake, TheOffsetChangesFromFrameToFrameAndStopsWhenTheGainsReturnToZero) {
    noise->amplitudeGain = 2.4f;
    noise->frequencyGain = 4.0f;
    RunFrames(3);
    const Vec2 before = camera->ViewCenter();
    RunFrames(1);
    EXPECT_NE(camera->ViewCenter(), before);
    noise->amplitudeGain = 0.0f;
    noise->frequencyGain = 0.0f;
    // RunFrames gives the largest offset, so an exact 0 means that the very first frame after the
    // change is already still, with no fading out.
    EXPECT_EQ(RunFrames(10), 0.0f);
}

TEST_F(CameraShake, ScreenToWorldFollowsTheShakenView) {
    Screen::SetSize(1080, 1920);
    noise->amplitudeGain = 1.0f;
    noise->frequencyGain = 1.0f;
    RunFrames(7);
    // The middle of a 1080 by 1920 screen must land on the shaken view's centre and not on the
    // camera's resting place.
    const Vec3 centre = camera->ScreenToWorldPoint({540.0f, 960.0f, 10.0f});
    EXPECT_NEAR(centre.x, camera->ViewCenter().x, 1e-4f);
    EXPECT_NEAR(centre.y, camera->ViewCenter().y, 1e-4f);
}

}  // namespace
}  // namespace engine
