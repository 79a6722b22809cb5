#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/AppFocus.h"
#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/app/GameLoop.h"
#include "engine/app/Platform.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

using engine::AppFocus;

namespace {

// The real loop on the offscreen window, interrupted by events posted the way the system posts them.
class InterruptedLoop : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Application::ResetQuit();
        options.headless = true;
        std::string error;
        platform = engine::Platform::Open(options, error);
        ASSERT_TRUE(platform) << error;
    }
    void TearDown() override {
        platform.reset();
        AppFocus::Reset();
        engine::Audio::ClearMutes();
        engine::Application::ResetQuit();
        engine::Input::Reset();
        engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
    }

    // Runs the loop; after the frame numbered leaveAfter the app is sent to the background.
    int Run(int leaveAfter) {
        return engine::RunGameLoop(
            *platform, options,
            [this, leaveAfter](float) {
                if (++framesRun == leaveAfter) {
                    platform->PostEvent(AppFocus::Event::enteringBackground);
                }
            },
            [this]() -> engine::Scene& { return scene; });
    }

    engine::AppOptions options;
    std::unique_ptr<engine::Platform> platform;
    engine::Scene scene{"Interrupted"};
    std::atomic<int> framesRun = 0;
};

// A spinning loop would run all its frames at once; this one sleeps in the background until the
// app is back in front, then runs the frames that are left.
TEST_F(InterruptedLoop, RunsNoFrameInTheBackgroundAndGoesOnWhenBackInFront) {
    options.frames = 30;
    constexpr int leaveAfter = 10;
    int framesWhileAway = -1;
    std::thread system([this, &framesWhileAway] {
        for (int wait = 0; framesRun < leaveAfter && wait < 10000; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        framesWhileAway = framesRun;
        platform->PostEvent(AppFocus::Event::enteredForeground);
    });
    const int exitCode = Run(leaveAfter);
    system.join();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(framesWhileAway, leaveAfter);
    EXPECT_EQ(framesRun, 30);
    EXPECT_FALSE(AppFocus::IsOutOfSight());
    EXPECT_FALSE(engine::Audio::IsMuted());
}

// A minimised window is out of sight as well; losing the focus alone is not.
TEST_F(InterruptedLoop, PostedWindowEventsReachTheAppAtTheNextPump) {
    platform->PostEvent(AppFocus::Event::focusLost);
    platform->PostEvent(AppFocus::Event::windowMinimised);
    EXPECT_TRUE(AppFocus::HasFocus());
    platform->PumpEvents();
    EXPECT_FALSE(AppFocus::HasFocus());
    EXPECT_TRUE(AppFocus::IsOutOfSight());
    EXPECT_TRUE(engine::Audio::IsMuted());
    platform->PostEvent(AppFocus::Event::windowRestored);
    platform->PostEvent(AppFocus::Event::focusGained);
    platform->PumpEvents();
    EXPECT_TRUE(AppFocus::HasFocus());
    EXPECT_FALSE(AppFocus::IsOutOfSight());
    EXPECT_FALSE(engine::Audio::IsMuted());
    EXPECT_EQ(AppFocus::Interruptions(), 2);
}

}  // namespace
