/*
 * Puts a scripted finger on the touch stick and checks the body's movement, the rider picture's
 * lean and the screen limits. A press sets the stick's centre, moving the finger sets the drag,
 * and the body then moves in physics steps at a speed taken from the game manager. The frame
 * length equals one physics step, and each change of the finger is followed by a frame so that the
 * stick reads it before anything is measured. The global time scale matters as well, since a touch
 * made at zero is treated differently.
 */
#include <gtest/gtest.h>

#include "PlayerWorld.h"
#include "engine/core/Time.h"
#include "game/player/Boundaries.h"
#include "game/player/Joystick.h"
#include "game/player/Player.h"
#include "game/run/GameManager.h"

using engine::Time;
using engine::Vec2;

namespace {

// One physics step per frame, so moves add up step by step.
constexpr float stepFrame = 0.02f;

class TouchStick : public ::testing::Test {
protected:
    // Gets the countdown out of the way first, then puts the body at a known place and runs a
    // frame so that it has settled there.
    void SetUp() override {
        rig.PastCountdown();
        rig.PlaceBody({0.0f, -5.0f});
        rig.Frames(1, stepFrame);
    }

    Vec2 Body() const { return rig.player->transform().position().XY(); }
    Vec2 Knob() const { return rig.stick->inerCircle->transform().position().XY(); }
    Vec2 Ring() const { return rig.stick->outerCircle->transform().position().XY(); }
    engine::Vec3 ImageAngles() const { return rig.stick->imgPlayer->transform().eulerAngles(); }

    // Touches at centre, then drags to finger and holds it there for one frame, so the stick has
    // read both points before the moves are measured.
    void TouchAndDrag(Vec2 centre, Vec2 finger) {
        rig.finger.Press(rig.Screen(centre));
        rig.Frames(1, stepFrame);
        rig.finger.MoveTo(rig.Screen(finger));
        rig.Frames(1, stepFrame);
    }

    // The body's move over the given frames, and the game time the physics steps covered.
    Vec2 MoveOver(int frames, float& stepSeconds) {
        const Vec2 before = Body();
        // Frames() returns how many physics steps ran. Using that count instead of the frame count
        // keeps the measured speed right even if rounding moves a step into a neighbouring frame.
        stepSeconds = static_cast<float>(rig.Frames(frames, stepFrame)) * Time::fixedDeltaTime;
        return Body() - before;
    }

    PlayerWorld rig;
};

// One drag and the motion it must give. Velocity is the drag, shortened to one unit if longer,
// times the player speed with its fraction cut off.
struct DragCase {
    const char* name;
    Vec2 drag;
    float playerSpeed;
    // Expected move speed in world units per second, and the knob's distance from the centre.
    Vec2 velocity;
    float knobDistance;
};

class DragSpeed : public TouchStick, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragSpeed, MovesTheBodyAlongTheDragAtItsShareOfTheTruncatedSpeed) {
    const DragCase& drag = GetParam();
    // Set before the touch, so the drag runs at the case's speed from its first step.
    rig.world.game->playerSpeed = drag.playerSpeed;
    const Vec2 centre{0.0f, -12.0f};
    TouchAndDrag(centre, centre + drag.drag);
    float seconds = 0.0f;
    // 25 frames are about half a second. At 12 units a second the body travels about 6 units from
    // its start at x = 0, which stays short of the limit at 10.25; a much longer run would be
    // stopped there and measure too slow.
    const Vec2 moved = MoveOver(25, seconds);
    ASSERT_GT(seconds, 0.0f);
    EXPECT_NEAR(moved.x / seconds, drag.velocity.x, 0.02f);
    EXPECT_NEAR(moved.y / seconds, drag.velocity.y, 0.02f);
    EXPECT_NEAR((Knob() - centre).Magnitude(), drag.knobDistance, 1e-3f);
    EXPECT_NEAR((Ring() - centre).Magnitude(), 0.0f, 1e-3f) << "the ring stays at the centre";
    EXPECT_TRUE(rig.stick->isTouch);
}

// The diagonal (-3, 4) is 5 units long, so it shrinks to (-0.6, 0.8) and gives (-7.2, 9.6) at
// speed 12. Half a unit is under the cap and gives half the speed, 6. Speed 7.9 counts as 7.
INSTANTIATE_TEST_SUITE_P(
    Drags, DragSpeed,
    ::testing::Values(DragCase{"HalfAUnitRight", {0.5f, 0.0f}, 12.0f, {6.0f, 0.0f}, 0.5f},
                      DragCase{"ThreeUnitsRightIsCappedAtOne", {3.0f, 0.0f}, 12.0f, {12.0f, 0.0f}, 1.0f},
                      DragCase{"DiagonalBeyondOneUnit", {-3.0f, 4.0f}, 12.0f, {-7.2f, 9.6f}, 1.0f},
                      DragCase{"SpeedSevenPointNineMovesAtSeven", {0.0f, 2.0f}, 7.9f, {0.0f, 7.0f}, 1.0f}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return info.param.name; });

TEST_F(TouchStick, LeansWhileHeldFarRightHoldsNearTheMiddleAndEasesBackAfterRelease) {
    // A finger resting on the centre drags nothing, so only the lean changes.
    TouchAndDrag({6.0f, -12.0f}, {6.0f, -12.0f});
    rig.Frames(50, stepFrame);
    // Fifty frames of 0.02 s add 10 degrees, and one frame of the touch before them adds 0.2 more.
    // The tolerance is smaller than a single frame's 0.2, so one frame too many or too few is
    // noticed.
    EXPECT_NEAR(rig.stick->slopeY, 10.0f + 10.0f * stepFrame, 0.05f) << "10 degrees a second";
    EXPECT_FLOAT_EQ(rig.stick->slopeZ, -3.0f);
    // Sixty more frames would bring the lean to 22.2 degrees, so reading exactly 20 shows the
    // limit.
    rig.Frames(60, stepFrame);
    EXPECT_FLOAT_EQ(rig.stick->slopeY, 20.0f);
    // The picture turns by twice the slopes: 20 becomes 40 and -3 becomes -6.
    EXPECT_NEAR(ImageAngles().y, 40.0f, 1e-3f);
    EXPECT_NEAR(ImageAngles().z, -6.0f, 1e-3f);

    rig.finger.Release();
    rig.Frames(1, stepFrame);
    TouchAndDrag({4.0f, -12.0f}, {4.0f, -12.0f});
    // Taken after the new touch is down, because the lean eased back a little while the finger was
    // up.
    const float heldY = rig.stick->slopeY;
    const float heldZ = rig.stick->slopeZ;
    ASSERT_GT(heldY, 10.0f) << "one step of easing back while the finger was up";
    rig.Frames(50, stepFrame);
    EXPECT_FLOAT_EQ(rig.stick->slopeY, heldY) << "between -5 and 5 the lean holds";
    EXPECT_FLOAT_EQ(rig.stick->slopeZ, heldZ);

    rig.finger.Release();
    rig.Frames(50, stepFrame);
    // The lean approaches zero and need not reach it, hence a bound instead of an exact value.
    EXPECT_LT(rig.stick->slopeY, 0.01f);
    EXPECT_GT(rig.stick->slopeZ, -0.01f);
    EXPECT_FALSE(rig.stick->inerCircle->activeSelf()) << "released: the stick hides";
    EXPECT_FALSE(rig.stick->outerCircle->activeSelf());
}

TEST_F(TouchStick, LeansLeftTheOtherWay) {
    TouchAndDrag({-6.0f, -12.0f}, {-6.0f, -12.0f});
    // Three seconds at 10 degrees a second would be 30 degrees, so this also reaches the limit on
    // the left side.
    rig.Frames(150, stepFrame);
    EXPECT_FLOAT_EQ(rig.stick->slopeY, -20.0f);
    EXPECT_FLOAT_EQ(rig.stick->slopeZ, 3.0f);
}

TEST_F(TouchStick, ATouchBegunWhilePausedKeepsTheOldCentre) {
    const Vec2 oldCentre{-2.0f, -12.0f};
    TouchAndDrag(oldCentre, oldCentre);
    rig.finger.Release();
    rig.Frames(1, stepFrame);

    Time::timeScale = 0.0f;
    const Vec2 pausedTouch{3.0f, -10.0f};
    // The press comes after time has stopped, so the stick sees a finger that is down but does not
    // take its position as the centre.
    rig.finger.Press(rig.Screen(pausedTouch));
    rig.Frames(3, stepFrame);
    EXPECT_NEAR((rig.stick->pointA - oldCentre).Magnitude(), 0.0f, 1e-4f);
    const Vec2 pausedBody = Body();
    rig.Frames(3, stepFrame);
    EXPECT_EQ(Body(), pausedBody) << "no physics step, no move while paused";

    Time::timeScale = 1.0f;
    float seconds = 0.0f;
    // The finger is still down from the pause. From the old centre (-2, -12) to (3, -10) the drag
    // is (5, 2), so both parts of the move must be positive.
    const Vec2 moved = MoveOver(10, seconds);
    EXPECT_NEAR(rig.stick->pointA.x, oldCentre.x, 1e-4f);
    EXPECT_GT(moved.x, 0.0f) << "the drag is measured from the old centre, towards the paused touch";
    EXPECT_GT(moved.y, 0.0f);
}

TEST_F(TouchStick, OutOfPlayModeShowsNothingMovesNothingAndKeepsItsTouch) {
    TouchAndDrag({0.0f, -12.0f}, {1.0f, -12.0f});
    ASSERT_TRUE(rig.stick->isTouch);
    // Switched off before the release. In the other order the stick would see the finger go up and
    // clear its touch.
    rig.stick->isPlayMode = false;
    rig.finger.Release();
    const Vec2 before = Body();
    rig.Frames(10, stepFrame);
    EXPECT_EQ(Body(), before);
    EXPECT_TRUE(rig.stick->isTouch) << "the touch as it was when play mode went off";
    EXPECT_FALSE(rig.stick->inerCircle->activeSelf());
    EXPECT_FALSE(rig.stick->outerCircle->activeSelf());
    // A fresh press must be ignored too, not just the one that was already down.
    rig.finger.Press(rig.Screen({5.0f, 5.0f}));
    rig.Frames(2, stepFrame);
    EXPECT_FALSE(rig.stick->outerCircle->activeSelf());
    EXPECT_EQ(Body(), before);
}

TEST_F(TouchStick, BoundsKeepTheBodyOnScreenWithRoomAtTheTop) {
    const Boundaries& bounds = *rig.player->GetComponent<Boundaries>();
    // The view is 20 units from centre to top, and 20 * 1080 / 1920 gives 11.25 to the side.
    EXPECT_NEAR(bounds.screenBounds.x, 11.25f, 1e-3f) << "1080 x 1920 pixels, 40 units tall";
    EXPECT_NEAR(bounds.screenBounds.y, 20.0f, 1e-3f);
    EXPECT_NEAR(bounds.objectWidth, 1.0f, 1e-3f) << "half the bike's 2 x 3.5 picture";
    EXPECT_NEAR(bounds.objectHeight, 1.75f, 1e-3f);

    // Far outside on both axes, so one frame has to bring the body back to a corner. The limits
    // are the screen's less half the picture: 11.25 - 1 = 10.25 across and 20 - 1.75 = 18.25 down.
    rig.PlaceBody({40.0f, 40.0f});
    rig.Frames(1, stepFrame);
    const Vec2 topRight = Body();
    rig.PlaceBody({-40.0f, -40.0f});
    rig.Frames(1, stepFrame);
    const Vec2 bottomLeft = Body();
    EXPECT_NEAR(topRight.x, 10.25f, 1e-3f);
    EXPECT_NEAR(bottomLeft.x, -10.25f, 1e-3f);
    EXPECT_NEAR(bottomLeft.y, -18.25f, 1e-3f);
    EXPECT_NEAR(topRight.y, -bottomLeft.y - bounds.ExtendTopBoundaries, 1e-3f)
        << "the top stops lower than the bottom by the top margin";
    // Limiting x and y must leave the depth alone.
    EXPECT_FLOAT_EQ(rig.player->transform().position().z, -1.0f);
}

}  // namespace
