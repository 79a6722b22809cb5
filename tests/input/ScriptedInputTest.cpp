/*
 * Checks how Input turns scripted pointer and back key actions into per-frame state. PointerEdges
 * runs tables of steps: each step acts on the ScriptedInput, starts a frame, and compares down,
 * held and up with the row. InputState covers what the tables leave out: position, the back key
 * and a missing source. Input is static, so both fixtures reset it after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
namespace {

// What a script does before a frame, and what Input must say during that frame.
struct Step {
    std::function<void(ScriptedInput&)> before;
    bool down;
    bool held;
    bool up;
};

void Nothing(ScriptedInput&) {}

struct Script {
    // Becomes part of the test's name, so it must be unique and hold no spaces or punctuation.
    const char* name;
    std::vector<Step> steps;
};

class PointerEdges : public ::testing::TestWithParam<Script> {
protected:
    void TearDown() override { Input::Reset(); }
};

TEST_P(PointerEdges, DownAndUpLastOneFrameHeldLastsBetween) {
    // One script serves all steps, so each row builds on the pointer state left by the rows before
    // it.
    ScriptedInput script;
    Input::SetSource(&script);
    int frame = 0;
    for (const Step& step : GetParam().steps) {
        step.before(script);
        Input::BeginFrame();
        EXPECT_EQ(Input::PrimaryPointerDown(), step.down) << "frame " << frame;
        EXPECT_EQ(Input::PrimaryPointerHeld(), step.held) << "frame " << frame;
        EXPECT_EQ(Input::PrimaryPointerUp(), step.up) << "frame " << frame;
        ++frame;
    }
}

void Press(ScriptedInput& script) {
    script.Press({100.0f, 200.0f});
}
void Release(ScriptedInput& script) {
    script.Release();
}
void Tap(ScriptedInput& script) {
    // No frame starts between the two calls, so one frame has to report down, held and up
    // together, although the pointer is already up when it begins.
    script.Press({5.0f, 5.0f});
    script.Release();
}

// Each row reads action, down, held, up. {Press, false, true, false} after an earlier Press says
// that pressing a held pointer gives no second edge.
INSTANTIATE_TEST_SUITE_P(
    Scripts, PointerEdges,
    ::testing::Values(
        Script{"PressHoldRelease",
               {{Nothing, false, false, false},
                {Press, true, true, false},
                {Nothing, false, true, false},
                {Nothing, false, true, false},
                {Release, false, false, true},
                {Nothing, false, false, false}}},
        Script{"TapWithinOneFrame", {{Tap, true, true, true}, {Nothing, false, false, false}}},
        Script{"PressingAgainWhileHeldIsNoNewEdge",
               {{Press, true, true, false}, {Press, false, true, false}, {Release, false, false, true}}},
        Script{"ReleaseWithoutPressIsNothing", {{Release, false, false, false}}},
        Script{"ReleaseThenPressInOneFrame",
               {{Press, true, true, false},
                {[](ScriptedInput& s) {
                     s.Release();
                     s.Press({1.0f, 1.0f});
                 },
                 true, true, true},
                {Nothing, false, true, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

class InputState : public ::testing::Test {
protected:
    void SetUp() override { Input::SetSource(&script); }
    void TearDown() override { Input::Reset(); }
    ScriptedInput script;
};

TEST_F(InputState, PositionFollowsThePointerAndStaysAfterRelease) {
    script.Press({10.0f, 20.0f});
    Input::BeginFrame();
    EXPECT_EQ(Input::PrimaryPointerPosition(), Vec2(10.0f, 20.0f));
    script.MoveTo({30.0f, 40.0f});
    Input::BeginFrame();
    EXPECT_EQ(Input::PrimaryPointerPosition(), Vec2(30.0f, 40.0f));
    script.Release();
    // The first frame carries the release, the second is idle; the position has to survive both.
    Input::BeginFrame();
    Input::BeginFrame();
    EXPECT_EQ(Input::PrimaryPointerPosition(), Vec2(30.0f, 40.0f));
}

TEST_F(InputState, BackKeyIsUpForExactlyOneFrame) {
    script.PressBack();
    Input::BeginFrame();
    EXPECT_TRUE(Input::BackKeyUp());
    Input::BeginFrame();
    EXPECT_FALSE(Input::BackKeyUp());
}

TEST_F(InputState, WithoutASourceNothingIsHeld) {
    script.Press({1.0f, 1.0f});
    Input::BeginFrame();
    ASSERT_TRUE(Input::PrimaryPointerHeld());
    // The script still holds the pointer down, so the false answers below can only come from the
    // missing source.
    Input::SetSource(nullptr);
    Input::BeginFrame();
    EXPECT_FALSE(Input::PrimaryPointerHeld());
    EXPECT_FALSE(Input::PrimaryPointerDown());
}

}  // namespace
}  // namespace engine
