#pragma once

#include <ostream>
#include <vector>

#include "services/leaderboard/LeaderboardClient.h"

// What a request's callback brought, in one comparable shape: the entries (an upload's standing as
// the only one, none for a reachability test) or the failure's kind and status. Failure details
// are left out; they are texts for the log.
struct Outcome {
    bool ok = true;
    services::LeaderboardFailure::Kind kind = services::LeaderboardFailure::Kind::Unreachable;
    int status = 0;
    std::vector<services::LeaderboardEntry> entries;

    static Outcome Of(const services::UploadResult& result);
    static Outcome Of(const services::FetchResult& result);
    static Outcome Of(const services::ReachabilityResult& result);
    static Outcome Entries(std::vector<services::LeaderboardEntry> entries);
    static Outcome Failed(services::LeaderboardFailure::Kind kind, int status = 0);

    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome);
