#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

// How a board entry's place is kept in the board's Redis sorted set. A sorted set orders its members
// by one double, so that double carries both the game score and the order in which equal game
// scores were reached:
//
//     value = gameScore * 2^22 + (2^22 - 1 - min(reachOrder, 2^22 - 1))
//
// The game score fills the upper 31 bits, so a higher game score outranks any tie-break. Among equal
// game scores the earlier arrival (smaller reachOrder) has the larger value, which the descending
// ranking puts first. The largest value, 2147483647 * 2^22 + 2^22 - 1, is 2^53 - 1: every value is
// an integer that a double holds exactly, so none is rounded on its way into and out of Redis.
//
// reachOrder counts the entries of the board that reached the same game score before (0 for the
// first). Past 2^22 - 1 arrivals at one score, later arrivals share the last tie-break value and
// Redis orders those among themselves by name, in reverse byte order.
class SortedSetScore {
public:
    static constexpr int tieBreakBits = 22;
    static constexpr std::int64_t lastReachOrder = (std::int64_t{1} << tieBreakBits) - 1;
    static constexpr std::uint64_t largestValue = (std::uint64_t{1} << 53) - 1;

    // gameScore from 0 to 2147483647; reachOrder from 0 (larger orders are held at lastReachOrder).
    static std::uint64_t Encode(std::int32_t gameScore, std::int64_t reachOrder);
    static std::int32_t GameScore(std::uint64_t value);
    // Redis' text of a member's score; throws StoreError for text that no Encode result prints as.
    static std::uint64_t Parse(std::string_view text);
    // The decimal text Redis reads the value from.
    static std::string Text(std::uint64_t value);
};

}  // namespace server
