/*
 * Checks how the frame loop turns frame lengths into physics steps and clock readings. A table of
 * scales and frame lengths is run against a component that counts its FixedUpdate calls, and
 * further tests read the Time clocks after single frames. Time is shared static state, so the
 * tests reset it before they start and set the scale after that.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

class StepCounter : public Component {
public:
    int steps = 0;
    float stepLength = 0.0f;
    void FixedUpdate() override {
        ++steps;
        // Read inside the step, where deltaTime is expected to hold the fixed step length rather
        // than the frame's.
        stepLength = Time::deltaTime;
    }
};

struct StepCase {
    const char* name;
    float timeScale;
    float frameSeconds;
    int frames;
    // Total over the whole run, not per frame.
    int expectedSteps;
};

// GoogleTest finds this by its name and prints the case's name instead of raw bytes.
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class FixedSteps : public ::testing::TestWithParam<StepCase> {
protected:
    void SetUp() override { Time::Reset(); }
};

TEST_P(FixedSteps, FollowScaledTime) {
    const StepCase& c = GetParam();
    Scene scene;
    FrameLoop loop;
    auto& counter = scene.CreateObject("counter").AddComponent<StepCounter>();
    Time::timeScale = c.timeScale;
    for (int i = 0; i < c.frames; ++i) {
        loop.Step(scene, c.frameSeconds);
    }
    EXPECT_EQ(counter.steps, c.expectedSteps);
    if (c.expectedSteps > 0) {
        EXPECT_FLOAT_EQ(counter.stepLength, Time::fixedDeltaTime);
    }
}

// Steps follow from frames times length times scale, divided by 0.02 s: 100 * 0.02 * 0.5 / 0.02 is
// 50. In the last row, each one-second frame is cut to maxStepsPerFrame.
const StepCase stepCases[] = {
    {"OneStepPerFiftiethAtScaleOne", 1.0f, 0.02f, 50, 50},
    {"SixtyHertzFramesGiveFiftyStepsASecond", 1.0f, 1.0f / 60.0f, 60, 50},
    {"ThirtyHertzFramesGiveFiftyStepsASecond", 1.0f, 1.0f / 30.0f, 30, 50},
    {"HalfScaleHalvesTheSteps", 0.5f, 0.02f, 100, 50},
    {"DoubleScaleDoublesTheSteps", 2.0f, 0.02f, 50, 100},
    {"NoStepsWhileFrozen", 0.0f, 0.02f, 100, 0},
    {"LongFramesAreCappedPerFrame", 1.0f, 1.0f, 3, 3 * FrameLoop::maxStepsPerFrame},
};

INSTANTIATE_TEST_SUITE_P(Table, FixedSteps, ::testing::ValuesIn(stepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Clocks, GameClocksFollowTheScaleAndRealTimeDoesNot) {
    Time::Reset();
    Scene scene;
    FrameLoop loop;
    loop.Step(scene, 0.5f);
    Time::timeScale = 0.0f;
    loop.Step(scene, 0.25f);
    // The long first frame is clamped; the frozen one adds no game time.
    EXPECT_FLOAT_EQ(Time::time, Time::maximumDeltaTime);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.25f);
    // Real time takes both frames in full, 0.5 + 0.25, with neither the clamp nor the scale.
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup, 0.75f);
    Time::LevelLoaded();
    Time::timeScale = 1.0f;
    loop.Step(scene, 0.125f);
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad, 0.125f);
    // The frozen frame counts too, and LevelLoaded does not reset the count.
    EXPECT_EQ(Time::frameCount, 3);
}

class BadFrameLength : public ::testing::TestWithParam<float> {};

// A frame length that is not a finite, non-negative number is a frame of no length: no clock turns
// NaN, runs backwards or jumps to infinity.
TEST_P(BadFrameLength, AdvancesNoClock) {
    Time::Reset();
    Scene scene;
    FrameLoop loop;
    loop.Step(scene, 0.125f);
    loop.Step(scene, GetParam());
    EXPECT_EQ(Time::unscaledDeltaTime, 0.0f);
    EXPECT_EQ(Time::deltaTime, 0.0f);
    // 0.125 is exact in binary, so the clocks can be compared without a tolerance.
    EXPECT_EQ(Time::time, 0.125f);
    EXPECT_EQ(Time::timeSinceLevelLoad, 0.125f);
    EXPECT_EQ(Time::realtimeSinceStartup, 0.125f);
    loop.Step(scene, 0.125f);
    EXPECT_EQ(Time::time, 0.25f);
    EXPECT_EQ(Time::realtimeSinceStartup, 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Table, BadFrameLength,
                         ::testing::Values(std::numeric_limits<float>::quiet_NaN(), -0.5f,
                                           -std::numeric_limits<float>::infinity(),
                                           std::numeric_limits<float>::infinity()));

}  // namespace
