/*
 * Steps a scene in fixed frames of 1/60 second and compares an Animator's properties, play state
 * and callbacks at chosen moments. Most tests share the panel from MakePanel, whose opening lasts
 * 0.3 seconds or 18 frames at normal speed, and the frame counts are picked around that length.
 * Time is static state, so the fixture resets it before and after each test, which also undoes the
 * time scale set by the clock cases.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/FrameLoop.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace {

constexpr float frame = 1.0f / 60.0f;

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(scene, frame);
        }
    }

    // A panel with the opening most panels of the game use.
    Animator& MakePanel() {
        // No CanvasGroup is added here, yet the tests read one after Play, so the animator has to
        // supply it for the alpha track.
        SceneObject& panel = scene.CreateObject("Panel Pause");
        panel.AddComponent<UiRect>();
        Animator& animator = panel.AddComponent<Animator>();
        animator.AddState("Open Panel")
            .Over(0.3f, Ease::OutBack)
            .Scale({0.5f, 0.5f, 1.0f}, {1.0f, 1.0f, 1.0f})
            .Alpha(0.0f, 1.0f)
            .Position({0.0f, -200.0f}, {0.0f, 0.0f})
            .Then([this] { ++completions; });
        return animator;
    }

    Scene scene;
    FrameLoop loop;
    int completions = 0;
};

TEST_F(AnimatorTest, StatePlayedByNameStartsAtItsStartValuesAndEndsExactlyAtItsEndValues) {
    Animator& animator = MakePanel();
    SceneObject& panel = animator.gameObject();
    RunFrames(1);

    animator.Play("Open Panel");
    EXPECT_TRUE(animator.IsPlaying("Open Panel"));
    // No frame has run since Play, so the start values must be applied by Play itself; otherwise
    // the panel could show for a frame in its final pose.
    EXPECT_EQ(panel.transform().localScale(), (Vec3{0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 0.0f);
    EXPECT_EQ(panel.GetComponent<UiRect>()->anchoredPosition, (Vec2{0.0f, -200.0f}));

    // Nine frames are 0.15 seconds, half of the opening. The alpha is only required to have left
    // zero, as its exact value depends on the easing curve.
    RunFrames(9);
    EXPECT_TRUE(animator.IsPlaying("Open Panel"));
    EXPECT_EQ(completions, 0);
    const float halfwayAlpha = panel.GetComponent<CanvasGroup>()->alpha;
    EXPECT_GT(halfwayAlpha, 0.0f);

    // That makes 21 frames, or 0.35 seconds. Time runs past the end, yet the values must land
    // exactly on the end values.
    RunFrames(12);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(panel.transform().localScale(), (Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(panel.GetComponent<UiRect>()->anchoredPosition, (Vec2{0.0f, 0.0f}));
}

TEST_F(AnimatorTest, PlayingAgainRestartsFromTheBeginning) {
    Animator& animator = MakePanel();
    RunFrames(1);
    animator.Play("Open Panel");
    RunFrames(10);
    animator.Play("Open Panel");
    EXPECT_EQ(animator.gameObject().GetComponent<CanvasGroup>()->alpha, 0.0f);
    RunFrames(10);
    // Twenty frames, 0.33 seconds, have passed since the first Play but only ten since the second,
    // so still playing proves the restart. Ten more bring the second run past its 18 frames.
    EXPECT_TRUE(animator.IsPlaying("Open Panel"));
    RunFrames(10);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(completions, 1) << "the replaced run does not complete";
}

// The last field tells whether 30 frames are enough to finish. At a scale of 0.25 they give 0.5 *
// 0.25 = 0.125 seconds of game time, short of 0.3, while unscaled time ignores the scale.
struct ClockCase {
    const char* name;
    bool useUnscaledTime;
    float timeScale;
    bool finishes;
};

// GoogleTest finds this function by its name and prints the case name instead of the struct's raw
// bytes.
void PrintTo(const ClockCase& c, std::ostream* out) {
    *out << c.name;
}

class AnimatorClock : public AnimatorTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(AnimatorClock, RealTimeStatesPlayWhileTheGameIsFrozen) {
    const ClockCase& c = GetParam();
    Animator& animator = MakePanel();
    animator.useUnscaledTime = c.useUnscaledTime;
    RunFrames(1);
    Time::timeScale = c.timeScale;
    animator.Play("Open Panel");
    RunFrames(30);
    EXPECT_EQ(!animator.IsPlaying("Open Panel"), c.finishes);
    EXPECT_EQ(completions, c.finishes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, AnimatorClock,
                         ::testing::Values(ClockCase{"realTimeFrozenGame", true, 0.0f, true},
                                           ClockCase{"realTimeRunningGame", true, 1.0f, true},
                                           ClockCase{"gameTimeFrozenGame", false, 0.0f, false},
                                           ClockCase{"gameTimeSlowGame", false, 0.25f, false},
                                           ClockCase{"gameTimeRunningGame", false, 1.0f, true}),
                         [](const ::testing::TestParamInfo<ClockCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AnimatorTest, UnknownStateIsLoggedAndLeavesThePlayingStateAlone) {
    Animator& animator = MakePanel();
    RunFrames(1);
    animator.Play("Open Panel");
    // The capture starts after the valid Play, so the one line expected comes from the failing
    // call.
    LogCapture log;
    // Only the case differs from the real name, so state names must match exactly.
    animator.Play("open panel");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].isError);
    EXPECT_EQ(log.Lines()[0].text, "Animator on \"Panel Pause\" has no state \"open panel\"");
    EXPECT_TRUE(animator.IsPlaying("Open Panel"));
}

TEST_F(AnimatorTest, FlashOnAWorldObjectGoesToItsColourAndBack) {
    SceneObject& enemy = scene.CreateObject("Enemy");
    Animator& animator = enemy.AddComponent<Animator>();
    animator.useUnscaledTime = false;
    Rgba tint = Rgba::White();
    // Keeps the lowest green seen, because by the time the test looks, the tint has already
    // returned to white.
    Rgba deepest = Rgba::White();
    animator.AddState("hit")
        .Over(0.2f, Ease::PingPong)
        .Color(Rgba::White(), Rgba{1.0f, 0.0f, 0.0f, 1.0f}, [&](Rgba value) {
            tint = value;
            deepest.g = std::min(deepest.g, value.g);
        });
    RunFrames(1);
    animator.Play("hit");
    // Fifteen frames are 0.25 seconds, enough for the 0.2 second state to reach red at about frame
    // 6 and come back.
    RunFrames(15);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_LT(deepest.g, 0.1f) << "reaches red halfway";
    EXPECT_EQ(tint, Rgba::White()) << "back to its own colour at the end";
}

TEST_F(AnimatorTest, CallbackMayPlayTheNextState) {
    Animator& animator = MakePanel();
    animator.AddState("close").Over(0.1f, Ease::Linear).Scale({1, 1, 1}, {0, 0, 1});
    // This state must win over the one MakePanel added under the same name. With no duration it
    // completes inside Play, so its callback starts "close" while the outer Play is still running.
    animator.AddState("Open Panel").Over(0.0f, Ease::Linear).Then([&] { animator.Play("close"); });
    RunFrames(1);
    animator.Play("Open Panel");
    // No frame has passed since Play, so the switch to the next state must already be done.
    EXPECT_TRUE(animator.IsPlaying("close"));
    RunFrames(10);
    EXPECT_EQ(animator.gameObject().transform().localScale(), (Vec3{0.0f, 0.0f, 1.0f}));
}

}  // namespace
