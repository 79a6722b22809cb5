#pragma once

#include <utility>
#include <variant>

#include "services/leaderboard/LeaderboardFailure.h"

namespace services::leaderboard {

// What a leaderboard request brought: its value, or the reason it failed.
template <typename Value>
class LeaderboardResult {
public:
    static LeaderboardResult Success(Value value) { return LeaderboardResult(std::move(value)); }
    static LeaderboardResult Failed(LeaderboardFailure failure) {
        return LeaderboardResult(std::move(failure));
    }

    bool Ok() const { return std::holds_alternative<Value>(outcome); }
    // Only when Ok().
    const Value& value() const { return std::get<Value>(outcome); }
    // Only when not Ok().
    const LeaderboardFailure& failure() const { return std::get<LeaderboardFailure>(outcome); }

private:
    explicit LeaderboardResult(Value value) : outcome(std::move(value)) {}
    explicit LeaderboardResult(LeaderboardFailure failure) : outcome(std::move(failure)) {}

    std::variant<Value, LeaderboardFailure> outcome;
};

}  // namespace services::leaderboard
