/*
 * Checks both overloads of Random::Range: the integer one leaves its upper bound out, the real one
 * may reach it. The generator is static state shared by the tests, so those whose result hangs on
 * the sequence call InitState first.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <map>

using engine::Random;

namespace {

TEST(RandomRange, IntegerDrawsCoverEveryValueBelowTheUpperBoundAndNeverIt) {
    Random::InitState(42);
    std::map<int, int> seen;
    for (int i = 0; i < 20000; ++i) {
        ++seen[Random::Range(0, 7)];
    }
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, 6);
    for (const auto& [value, count] : seen) {
        // An even share is 20000 / 7 = 2857 draws with a standard deviation near 50, so 300 leaves
        // ample room.
        EXPECT_NEAR(count, 20000 / 7, 300) << "value " << value;
    }
}

TEST(RandomRange, EmptyOrReversedIntegerRangeAnswersTheLowerBound) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    // Not an empty range: it holds the single value -3, so no seed is needed.
    EXPECT_EQ(Random::Range(-3, -2), -3);
}

TEST(RandomRange, RealDrawsStayWithinBothBoundsAndReachThem) {
    Random::InitState(7);
    float lowest = 10.0f;
    float highest = -10.0f;
    for (int i = 0; i < 200000; ++i) {
        const float value = Random::Range(-5.0f, 5.0f);
        ASSERT_GE(value, -5.0f);
        ASSERT_LE(value, 5.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // About 200 of the 200000 draws should fall in the last 0.01 at each end of the ten-wide
    // range.
    EXPECT_LT(lowest, -4.99f);
    EXPECT_GT(highest, 4.99f);
}

TEST(RandomRange, SameSeedSameDraws) {
    Random::InitState(123);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) {
        first.push_back(Random::Range(0, 100));
    }
    Random::InitState(123);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Random::Range(0, 100), first[static_cast<size_t>(i)]);
    }
}

}  // namespace
