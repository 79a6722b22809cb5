/*
 * Puts an InputTap between Input and a scripted source and checks that the frame it keeps equals
 * what Input reports to the game for that same frame.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputTap.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
namespace {

class Tap : public ::testing::Test {
protected:
    // Input still points at a source local to the finished test; Reset makes it let go before the
    // next one.
    void TearDown() override { Input::Reset(); }
};

// What the tap keeps is what the game saw that frame, edges included.
TEST_F(Tap, KeepsEachFrameAsTheGameSeesIt) {
    ScriptedInput script;
    InputTap tap(&script);
    Input::SetSource(&tap);
    // Press and release before one BeginFrame must both show as edges in that single frame.
    script.Press({100.0f, 200.0f});
    script.Release();
    script.PressBack();
    Input::BeginFrame();
    EXPECT_TRUE(tap.lastFrame().pressed);
    EXPECT_TRUE(tap.lastFrame().released);
    EXPECT_TRUE(tap.lastFrame().backReleased);
    EXPECT_EQ(Input::PrimaryPointerDown(), tap.lastFrame().pressed);
    EXPECT_EQ(Input::BackKeyUp(), tap.lastFrame().backReleased);

    script.Press({300.0f, 400.0f});
    Input::BeginFrame();
    script.MoveTo({310.0f, 420.0f});
    Input::BeginFrame();
    EXPECT_FALSE(tap.lastFrame().pressed);
    EXPECT_TRUE(tap.lastFrame().held);
    EXPECT_EQ(tap.lastFrame().position, (Vec2{310.0f, 420.0f}));
    EXPECT_EQ(Input::PrimaryPointerPosition(), tap.lastFrame().position);
}

TEST_F(Tap, WithNothingBehindItReportsThePointerUpWhereItWasLast) {
    ScriptedInput script;
    Input::SetSource(&script);
    script.Press({50.0f, 60.0f});
    Input::BeginFrame();
    // This tap never saw the press, so the position (50, 60) has to come from what Input kept of
    // the previous frame.
    InputTap tap(nullptr);
    Input::SetSource(&tap);
    Input::BeginFrame();
    EXPECT_FALSE(Input::PrimaryPointerHeld());
    EXPECT_FALSE(tap.lastFrame().held);
    EXPECT_EQ(tap.lastFrame().position, (Vec2{50.0f, 60.0f}));
}

}  // namespace
}  // namespace engine
