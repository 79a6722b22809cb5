/*
 * Checks a set of int pairs that ignores the order of the two ids. The small tests use literal
 * answers, while the crowded one fills and erases a std::set in step with the set under test and
 * then asks both about every candidate pair. Each test builds its own set, so no state passes
 * between them.
 */
#include "engine/physics/ProxyPairSet.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using engine::ProxyPairSet;

TEST(ProxyPairSet, KnowsAPairWhicheverWayRoundItIsNamed) {
    ProxyPairSet pairs;
    EXPECT_FALSE(pairs.Contains(3, 7));
    pairs.Insert(7, 3);
    EXPECT_TRUE(pairs.Contains(3, 7));
    EXPECT_TRUE(pairs.Contains(7, 3));
    EXPECT_FALSE(pairs.Contains(3, 8));
    // The same pair the other way round counts as a duplicate, so the size stays 1.
    pairs.Insert(3, 7);
    EXPECT_EQ(pairs.size(), 1);
    pairs.Erase(3, 7);
    EXPECT_FALSE(pairs.Contains(7, 3));
    EXPECT_EQ(pairs.size(), 0);
}

// Thousands of pairs through growth, then every other one erased: what is left must still be found
// however the erasures broke up the runs of neighbouring slots, and nothing erased may linger.
TEST(ProxyPairSet, ErasingFromCrowdedRunsKeepsEveryOtherPairFindable) {
    ProxyPairSet pairs;
    std::set<std::pair<int, int>> expected;
    for (int first = 0; first < 300; ++first) {
        for (int second = first + 1; second < first + 12; ++second) {
            pairs.Insert(first, second);
            expected.insert({first, second});
        }
    }
    int erased = 0;
    for (auto it = expected.begin(); it != expected.end();) {
        if ((it->first + it->second) % 2 == 0) {
            // The ids go in swapped, so erasing also has to ignore their order. This comes before
            // the std::set's erase, which invalidates the iterator.
            pairs.Erase(it->second, it->first);
            it = expected.erase(it);
            ++erased;
        } else {
            ++it;
        }
    }
    EXPECT_EQ(pairs.size(), static_cast<int>(expected.size()));
    for (int first = 0; first < 300; ++first) {
        for (int second = first + 1; second < first + 12; ++second) {
            EXPECT_EQ(pairs.Contains(first, second), expected.count({first, second}) == 1)
                << first << "," << second;
        }
    }
    // Of the differences 1 to 11, the five even ones give an even sum, so 300 * 5 = 1500 of the
    // 3300 pairs are erased and 1800 stay.
    EXPECT_GT(erased, 1000);
}

TEST(ProxyPairSet, ErasingAnUnknownPairChangesNothing) {
    ProxyPairSet pairs;
    pairs.Erase(1, 2);
    pairs.Insert(1, 2);
    pairs.Erase(1, 3);
    EXPECT_TRUE(pairs.Contains(1, 2));
    EXPECT_EQ(pairs.size(), 1);
}

}  // namespace
