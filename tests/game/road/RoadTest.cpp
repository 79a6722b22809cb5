/*
 * Checks the scrolling road: strips that move their texture offset, the controller that gives them
 * a common speed, sidewalks placed at the screen edges and the zebra crossing that appears at
 * random gaps. The Road fixture supplies a camera, a fixed seed and a stepped clock. Tests of a
 * single strip build it with LooseStrip, while the others have RidingRoad make the complete road
 * and look its strips up by name. Steps of an eighth of a second add up without rounding, so the
 * timing checks can name the exact frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "game/replay/RunSession.h"
#include "game/road/RidingRoad.h"
#include "game/road/ScrollUV.h"
#include "game/road/ScrollUVController.h"
#include "game/road/SidewalkPosition.h"
#include "game/road/ZebCross.h"

using engine::SceneObject;
using engine::Time;

namespace {

constexpr float frameSeconds = 0.125f;

class Road : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        engine::Random::InitState(9);
        // The sidewalk positions follow from the screen's shape and the camera size, so both are
        // fixed here.
        engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
        SceneObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<engine::Camera>().orthographicSize = 20.0f;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(scene, frameSeconds);
        }
    }
    ScrollUV& Strip(const char* name) const { return *scene.Find(name)->GetComponent<ScrollUV>(); }
    // The renderer is added before ScrollUV, which scrolls that renderer's material. The flags are
    // set before any frame runs.
    ScrollUV& LooseStrip(bool isMultiply, int multiplyBy) {
        SceneObject& strip = scene.CreateObject("strip");
        strip.AddComponent<engine::MeshRenderer>().material.mainTexture = "sprites/road_asphalt.svg";
        auto& scroll = strip.AddComponent<ScrollUV>();
        scroll.isMultiply = isMultiply;
        scroll.multiplyBy = multiplyBy;
        return scroll;
    }

    engine::Scene scene{"Road"};
    engine::FrameLoop loop;
};

// offsetPerSecond is the expected result at a scroll speed of 0.1, with the multiple already
// applied.
struct StripCase {
    const char* name;
    bool isMultiply;
    int multiplyBy;
    float offsetPerSecond;
};

class StripScroll : public Road, public ::testing::WithParamInterface<StripCase> {};

// 16 frames are 2 s, so TimesThree reaches 2 x 0.3 = 0.6. MultipleUnused carries a multiple of 3
// but has the flag off, and so moves like the plain strip.
TEST_P(StripScroll, MovesItsOwnMaterialAtTheRoadSpeedTimesItsMultiple) {
    const StripCase& strip = GetParam();
    ScrollUV& scroll = LooseStrip(strip.isMultiply, strip.multiplyBy);
    scroll.scrollSpeed = 0.1f;
    Frames(16);
    EXPECT_NEAR(scroll.offset.y, 2.0f * strip.offsetPerSecond, 1e-5f);
    EXPECT_FLOAT_EQ(scroll.offset.x, 0.0f);
    EXPECT_EQ(scroll.material->mainTextureOffset, scroll.offset);
    // Compares addresses: the strip must scroll the renderer's own material, since moving a copy
    // would leave the picture still.
    EXPECT_EQ(scroll.material, &scroll.GetComponent<engine::MeshRenderer>()->material);
}

INSTANTIATE_TEST_SUITE_P(Strips, StripScroll,
                         ::testing::Values(StripCase{"Plain", false, 1, 0.1f},
                                           StripCase{"TimesThree", true, 3, 0.3f},
                                           StripCase{"MultipleUnused", false, 3, 0.1f}),
                         [](const ::testing::TestParamInfo<StripCase>& info) { return info.param.name; });

// Hiding does not reset the offset but shrinks it by a fixed share each frame, and showing the
// strip again resumes from whatever is left, without a jump.
TEST_F(Road, AHiddenStripEasesBackToItsStartAndScrollsOnFromWhereItGot) {
    ScrollUV& scroll = LooseStrip(false, 1);
    scroll.scrollSpeed = 0.4f;
    Frames(8);
    ASSERT_NEAR(scroll.offset.y, 0.4f, 1e-5f);
    scroll.ReverseRunningUV(false);
    EXPECT_FALSE(scroll.meshRenderer->enabled);
    Frames(1);
    // One frame closes 5 x 0.125 = 0.625 of the way, so 0.4 becomes 0.15.
    EXPECT_NEAR(scroll.offset.y, 0.4f * (1.0f - 5.0f * frameSeconds), 1e-5f) << "closes 5 x step of the way";
    // Three more frames each keep 0.375 of the rest, which leaves about 0.008: close to the start,
    // but not on it.
    Frames(3);
    const float eased = scroll.offset.y;
    EXPECT_GT(eased, 0.0f);
    EXPECT_LT(eased, 0.05f);
    scroll.ReverseRunningUV(true);
    Frames(2);
    EXPECT_NEAR(scroll.offset.y, eased + 2.0f * frameSeconds * 0.4f, 1e-5f);
}

TEST_F(Road, ANewRoadSpeedReachesEveryStripAtOnceKeepingTheirMultiples) {
    ScrollUVController& road = RidingRoad::Make(scene, 0.05f);
    Frames(1);
    for (const ScrollUV* strip : road.scrollUVs) {
        EXPECT_FLOAT_EQ(strip->scrollSpeed, 0.05f);
    }
    // No frame runs between this call and the checks, so the controller has to pass the speed on
    // itself.
    road.ChangeScrollUvSpeed(road.getScrollSpeedController() + 0.01f);
    EXPECT_FLOAT_EQ(road.scrollSpeedController, 0.06f);
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_EQ(road.scrollUVs.size(), 4u);
    for (const ScrollUV* strip : road.scrollUVs) {
        EXPECT_FLOAT_EQ(strip->scrollSpeed, 0.06f);
    }
    ScrollUV& asphalt = Strip("Asphalt");
    ASSERT_TRUE(asphalt.isMultiply);
    const float before = asphalt.offset.y;
    // 8 frames are one second, so the offset grows by exactly the new speed times the strip's
    // multiple.
    Frames(8);
    EXPECT_NEAR(asphalt.offset.y - before, 0.06f * static_cast<float>(asphalt.multiplyBy), 1e-5f);
}

// One texture repeat of each strip runs at the gate's fall of 100 x the road speed, in world units.
TEST_F(Road, EveryStripsSurfaceMovesWithTheLevelUpGate) {
    RidingRoad::Make(scene, 0.05f);
    for (const char* name : {"Asphalt", "Zebra Cross", "Sidewalk Left", "Sidewalk Right"}) {
        const ScrollUV& strip = Strip(name);
        const engine::MeshRenderer& quad = *strip.meshRenderer;
        // The texture scale is the number of repeats over the quad, so this is the height of one
        // repeat. An offset of 1 moves the surface by that height. At a road speed of 0.05 a
        // product of 100 gives 5 units a second, whichever strip it is.
        const float repeatHeight = quad.size.y / quad.material.mainTextureScale.y;
        const float multiple = strip.isMultiply ? static_cast<float>(strip.multiplyBy) : 1.0f;
        EXPECT_NEAR(repeatHeight * multiple, 100.0f, 1e-3f) << name;
    }
}

TEST_F(Road, SidewalksSitOnTheScreenEdges) {
    RidingRoad::Make(scene, 0.05f);
    SceneObject& left = *scene.Find("Sidewalk Left");
    // Moved off the edge on purpose: the next frame must put x back and leave y and z alone.
    left.transform().SetPosition({0.0f, 1.5f, 2.0f});
    Frames(1);
    // Half the view is 20 units high and 11.25 wide, so the edges lie at plus and minus 11.25.
    EXPECT_NEAR(left.transform().position().x, -11.25f, 1e-4f);
    EXPECT_FLOAT_EQ(left.transform().position().y, 1.5f);
    EXPECT_FLOAT_EQ(left.transform().position().z, 2.0f);
    EXPECT_NEAR(scene.Find("Sidewalk Right")->transform().position().x, 11.25f, 1e-4f);
    EXPECT_TRUE(scene.Find("Sidewalk Right")->GetComponent<SidewalkPosition>()->isSidewalkR);
}

TEST_F(Road, TheCrossingShowsAfterItsGapPassesOnceAndWaitsTheGapDrawnBefore) {
    RidingRoad::Make(scene, 0.05f);
    Frames(1);
    const ZebCross& crossing = *scene.FindObjectOfType<ZebCross>();
    ScrollUV& zebra = *crossing.scrollUvZebCross;
    // durationWait is the clock time at which the crossing shows. At the start of the ride it
    // equals the gap itself.
    const int firstGap = crossing.durationWait;
    EXPECT_GE(firstGap, 15);
    EXPECT_LE(firstGap, 44);
    EXPECT_EQ(crossing.incValue, firstGap) << "the gap after the first crossing is the one drawn at start";
    EXPECT_FALSE(zebra.IsShown());

    // Stops one frame short of the gap: for a gap of 15 the clock stands at 14.875, and the single
    // frame after the loop reaches 15.
    while (Time::time + frameSeconds < static_cast<float>(firstGap)) {
        Frames(1);
    }
    EXPECT_FALSE(zebra.IsShown());
    Frames(1);
    EXPECT_TRUE(zebra.IsShown());
    const float shownAt = Time::time;
    // Read while the crossing is still showing, because a new gap is drawn into this field once it
    // has passed.
    const int gapAfterNext = crossing.incValue;

    // The time limit ends the loop if the crossing never hides, so the test fails instead of
    // hanging.
    while (zebra.IsShown() && Time::time < shownAt + 30.0f) {
        Frames(1);
    }
    EXPECT_NEAR(Time::time - shownAt, ZebCross::passedOffset / 0.05f, 2.0f * frameSeconds);
    // The next showing is counted from the whole second in which the crossing passed. Passing at
    // 35.25 with a gap of 20 would give 55.
    EXPECT_EQ(crossing.durationWait, static_cast<int>(std::floor(Time::time)) + gapAfterNext);
    EXPECT_GE(crossing.incValue, 15);
    EXPECT_LE(crossing.incValue, 44);
}

// The crossing runs on the game clock, which the game starts afresh with every ride: however long
// the program ran before (the menu, an earlier ride), the first crossing waits its whole gap.
TEST_F(Road, EveryRideStartsTheCrossingClockAfreshSoTheFirstCrossingWaitsItsWholeGap) {
    engine::Scene earlier{"Earlier"};
    // 50 s is more than the longest gap of 44, so a clock carried over from here would show the
    // crossing on the first frame of the ride.
    while (Time::time < 50.0f) {
        loop.Step(earlier, 0.5f);
    }
    RidingRoad::Make(scene, 0.05f);
    // Starting the session is what sets the clock back, so it has to come before the ride's first
    // frame, in which the crossing is checked against the clock.
    const RunSession ride(scene, 9, {});
    Frames(1);
    const ZebCross& crossing = *scene.FindObjectOfType<ZebCross>();
    const int firstGap = crossing.durationWait;
    EXPECT_GE(firstGap, 15);
    EXPECT_LE(firstGap, 44);
    EXPECT_FALSE(crossing.scrollUvZebCross->IsShown());
    while (Time::time + frameSeconds < static_cast<float>(firstGap)) {
        Frames(1);
    }
    EXPECT_FALSE(crossing.scrollUvZebCross->IsShown());
    Frames(1);
    EXPECT_TRUE(crossing.scrollUvZebCross->IsShown());
}

}  // namespace
