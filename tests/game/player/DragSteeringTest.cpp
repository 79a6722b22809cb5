#include <gtest/gtest.h>

#include <vector>

#include "PlayerWorld.h"
#include "engine/core/Time.h"
#include "game/player/DragSteering.h"
#include "game/player/Joystick.h"
#include "game/player/Player.h"
#include "game/road/RidingRoad.h"
#include "game/run/GameManager.h"

using engine::Vec2;

namespace {

// The riding scene's road for the bike's centre: 11.25 units to the screen's edge, less the 3 units
// of sidewalk and the bike's half-width; the screen's height less the bike's and the top margin.
const DragSteering::Road road{{-7.25f, -18.25f}, {7.25f, 10.25f}};
constexpr float stepSeconds = 0.02f;

struct DragCase {
    const char* name;
    Vec2 body;
    // The finger's moves, one per step, then held still.
    std::vector<Vec2> fingerMoves;
    float speed;
    int steps;
    Vec2 expectedBody;
};

class DragMapping : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragMapping, TheBikeFollowsTheDragAtMostAtItsSpeedAndStaysOnTheRoad) {
    const DragCase& drag = GetParam();
    DragSteering steering;
    steering.Begin(drag.body);
    Vec2 body = drag.body;
    for (int step = 0; step < drag.steps; ++step) {
        const Vec2 move = step < static_cast<int>(drag.fingerMoves.size())
                              ? drag.fingerMoves[static_cast<size_t>(step)]
                              : Vec2{};
        steering.Follow(move, road);
        const Vec2 bikeMove = steering.Step(body, drag.speed, stepSeconds);
        EXPECT_LE(bikeMove.Magnitude(), drag.speed * stepSeconds + 1e-5f) << "step " << step;
        body += bikeMove;
    }
    EXPECT_NEAR(body.x, drag.expectedBody.x, 1e-4f);
    EXPECT_NEAR(body.y, drag.expectedBody.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, DragMapping,
    ::testing::Values(
        // 0.1 units a step is 5 units a second, under the speed of 12: followed exactly, step by step.
        DragCase{"SlowDragIsFollowedOneToOne",
                 {0.0f, -12.0f},
                 std::vector<Vec2>(20, {0.1f, 0.0f}),
                 12.0f,
                 20,
                 {2.0f, -12.0f}},
        DragCase{"ASmallFlickArrivesWhole", {0.0f, -12.0f}, {{-0.5f, 0.3f}}, 12.0f, 10, {-0.5f, -11.7f}},
        // A 6-unit flick in one step: 0.24 units a step at speed 12, so 3 units after 12.5 steps.
        DragCase{"AQuickFlickIsCappedByTheSpeed", {0.0f, -12.0f}, {{6.0f, 0.0f}}, 12.0f, 10, {2.4f, -12.0f}},
        DragCase{"TheCappedFlickArrivesLater", {0.0f, -12.0f}, {{6.0f, 0.0f}}, 12.0f, 40, {6.0f, -12.0f}},
        DragCase{
            "ADiagonalFlickKeepsItsDirection", {0.0f, -12.0f}, {{-3.0f, 4.0f}}, 10.0f, 5, {-0.6f, -11.2f}},
        DragCase{"NoSpeedNoMove", {1.0f, -12.0f}, {{3.0f, 0.0f}}, 0.0f, 10, {1.0f, -12.0f}},
        DragCase{
            "ADragPastTheRightKerbStopsAtIt", {5.0f, -12.0f}, {{6.0f, 0.0f}}, 12.0f, 60, {7.25f, -12.0f}},
        DragCase{"ADragPastTheLeftKerbStopsAtIt",
                 {-5.0f, -12.0f},
                 {{-1.5f, 0.0f}, {-1.5f, 0.0f}, {-1.5f, 0.0f}},
                 12.0f,
                 60,
                 {-7.25f, -12.0f}},
        DragCase{
            "ADragPastTheTopStopsUnderTheMargin", {0.0f, 8.0f}, {{0.0f, 9.0f}}, 12.0f, 60, {0.0f, 10.25f}},
        // The finger ends 2 units beyond the kerb and comes back 1: the bike leaves the kerb at once.
        DragCase{"DraggingBackFromBeyondTheKerbMovesBackAtOnce",
                 {5.0f, -12.0f},
                 {{4.25f, 0.0f}, {-1.0f, 0.0f}},
                 12.0f,
                 60,
                 {6.25f, -12.0f}}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return info.param.name; });

// The same through the touch, on the riding scene's player: a touch anywhere does not move the bike,
// the drag does, by as much as the finger moved, and no stick shows.
class DragSteeringRide : public ::testing::Test {
protected:
    void SetUp() override {
        rig.PastCountdown();
        rig.stick->followsDrag = true;
        rig.stick->kerbInset = RidingRoad::kerbInset;
        rig.world.game->playerSpeed = 12.0f;
        rig.PlaceBody({0.0f, -12.0f});
        rig.Frames(1, stepFrame);
    }

    Vec2 Body() const { return rig.player->transform().position().XY(); }
    void Press(Vec2 world) {
        rig.finger.Press(rig.Screen(world));
        rig.Frames(1, stepFrame);
    }
    void DragTo(Vec2 world, int frames) {
        rig.finger.MoveTo(rig.Screen(world));
        rig.Frames(frames, stepFrame);
    }

    static constexpr float stepFrame = 0.02f;
    PlayerWorld rig;
};

TEST_F(DragSteeringRide, TheBikeMovesByTheDragNotToTheFinger) {
    const Vec2 start = Body();
    Press({6.0f, 5.0f});
    EXPECT_NEAR((Body() - start).Magnitude(), 0.0f, 1e-4f) << "a touch away from the bike moves nothing";
    DragTo({4.5f, 6.0f}, 30);
    EXPECT_NEAR(Body().x - start.x, -1.5f, 1e-3f);
    EXPECT_NEAR(Body().y - start.y, 1.0f, 1e-3f);
    EXPECT_FALSE(rig.stick->outerCircle->activeSelf()) << "no stick shows";
    EXPECT_FALSE(rig.stick->inerCircle->activeSelf());
    EXPECT_TRUE(rig.stick->isTouch) << "the gun still fires while the finger is down";

    rig.finger.Release();
    rig.Frames(2, stepFrame);
    Press({-6.0f, -15.0f});
    DragTo({-5.0f, -15.0f}, 30);
    EXPECT_NEAR(Body().x - start.x, -0.5f, 1e-3f) << "the next touch starts from where the bike is";
}

TEST_F(DragSteeringRide, ALongDragStopsTheBikeAtTheKerbNotOnTheSidewalk) {
    Press({0.0f, -5.0f});
    DragTo({10.0f, -5.0f}, 100);
    EXPECT_NEAR(Body().x, 7.25f, 1e-3f);
    DragTo({9.0f, -5.0f}, 30);
    EXPECT_NEAR(Body().x, 6.25f, 1e-3f) << "dragging back leaves the kerb at once";
}

}  // namespace
