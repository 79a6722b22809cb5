#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "server/SortedSetScore.h"
#include "server/StoreError.h"

using server::SortedSetScore;

namespace {

constexpr std::int32_t largestScore = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t last = SortedSetScore::lastReachOrder;

const std::vector<std::int32_t> scores = {0, 1, 999, 1500, largestScore - 1, largestScore};
const std::vector<std::int64_t> orders = {
    0, 1, 2, last - 1, last, last + 1, std::numeric_limits<std::int64_t>::max()};

}  // namespace

// Sorted-set scores are doubles: a value a double cannot hold would be rounded by Redis and could
// land on a neighbour's score or tie-break.
TEST(SortedSetScore, KeepsEveryGameScoreExactlyThroughADouble) {
    for (const std::int32_t score : scores) {
        for (const std::int64_t order : orders) {
            SCOPED_TRACE(std::to_string(score) + " reached as " + std::to_string(order));
            const std::uint64_t value = SortedSetScore::Encode(score, order);
            EXPECT_LE(value, SortedSetScore::largestValue);
            const double asDouble = static_cast<double>(value);
            EXPECT_EQ(static_cast<std::uint64_t>(asDouble), value);
            EXPECT_EQ(SortedSetScore::GameScore(SortedSetScore::Parse(SortedSetScore::Text(value))), score);
        }
    }
    EXPECT_EQ(SortedSetScore::Encode(largestScore, 0), (std::uint64_t{1} << 53) - 1);
}

TEST(SortedSetScore, RanksByGameScoreThenByWhoReachedItFirst) {
    for (std::size_t i = 0; i + 1 < scores.size(); ++i) {
        SCOPED_TRACE(scores[i]);
        // The latest arrival at a higher score still outranks the first arrival at a lower one.
        EXPECT_GT(SortedSetScore::Encode(scores[i + 1], last), SortedSetScore::Encode(scores[i], 0));
        for (std::int64_t order = 0; order < 3; ++order) {
            EXPECT_GT(SortedSetScore::Encode(scores[i], order), SortedSetScore::Encode(scores[i], order + 1));
        }
        EXPECT_GT(SortedSetScore::Encode(scores[i], last - 1), SortedSetScore::Encode(scores[i], last));
        // Past the last order, arrivals share the last tie-break instead of spilling into the score.
        EXPECT_EQ(SortedSetScore::Encode(scores[i], last + 1), SortedSetScore::Encode(scores[i], last));
    }
}

TEST(SortedSetScore, ReadsRedisScoreTextAndRefusesValuesItNeverWrites) {
    const std::uint64_t largest = SortedSetScore::largestValue;
    EXPECT_EQ(SortedSetScore::Parse("9007199254740991"), largest);
    EXPECT_EQ(SortedSetScore::Parse("9.007199254740991e+15"), largest);
    EXPECT_EQ(SortedSetScore::Parse("0"), 0u);
    for (const std::string text :
         {"", "-1", "1.5", "9007199254740992", "1e300", "nan", "inf", "-inf", "abc", "12x", " 12"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(SortedSetScore::Parse(text), server::StoreError);
    }
}
