#include <gtest/gtest.h>

#include "engine/app/FrameClock.h"

using engine::FrameClock;

namespace {

constexpr uint64_t countsPerSecond = 1000;
constexpr float nominal = 1.0f / 60.0f;

TEST(FrameClock, MeasuresFramesAfterANominalFirstOne) {
    FrameClock clock(countsPerSecond);
    EXPECT_FLOAT_EQ(clock.NextFrame(5000, nominal), nominal);
    EXPECT_FLOAT_EQ(clock.NextFrame(5020, nominal), 0.020f);
    EXPECT_FLOAT_EQ(clock.NextFrame(5053, nominal), 0.033f);
}

TEST(FrameClock, AStallLastsAtMostTheLongestFrame) {
    FrameClock clock(countsPerSecond);
    clock.NextFrame(0, nominal);
    EXPECT_FLOAT_EQ(clock.NextFrame(3000, nominal), static_cast<float>(FrameClock::maxFrameSeconds));
}

// Ten minutes in the background are not the game's: the first frame back is an ordinary one, and
// the frames after it are measured from it.
TEST(FrameClock, TheFirstFrameAfterARestartIsNominal) {
    FrameClock clock(countsPerSecond);
    clock.NextFrame(0, nominal);
    clock.NextFrame(16, nominal);
    clock.Restart();
    EXPECT_FLOAT_EQ(clock.NextFrame(600016, nominal), nominal);
    EXPECT_FLOAT_EQ(clock.NextFrame(600032, nominal), 0.016f);
}

}  // namespace
