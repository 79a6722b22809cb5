#pragma once

#include <ostream>
#include <vector>

#include "services/leaderboard/LeaderboardClient.h"

// What a request's callback brought, in one comparable shape: the entries (an upload's standing as
// the only one, none for a reachability test) or the failure's kind and status. Failure details
// are left out; they are texts for the log.
struct Outcome {
    bool ok = true;
    services::leaderboard::LeaderboardFailure::Kind kind =
        services::leaderboard::LeaderboardFailure::Kind::Unreachable;
    int status = 0;
    std::vector<services::leaderboard::LeaderboardEntry> entries;

    static Outcome Of(const services::leaderboard::UploadResult& result);
    static Outcome Of(const services::leaderboard::FetchResult& result);
    static Outcome Of(const services::leaderboard::ReachabilityResult& result);
    static Outcome Entries(std::vector<services::leaderboard::LeaderboardEntry> entries);
    static Outcome Failed(services::leaderboard::LeaderboardFailure::Kind kind, int status = 0);

    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome);
