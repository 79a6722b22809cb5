#pragma once

#include <string>

#include "services/leaderboard/HttpReply.h"
#include "services/leaderboard/LeaderboardClient.h"

namespace services::leaderboard {

// Reads the service's replies into results. Anything but a 200 is an HttpStatus failure carrying
// the service's error text; a 200 whose body breaks the promised shape in any field is a
// BadResponse, never a partly filled result.
class LeaderboardReplies {
public:
    // {"name": ..., "score": ..., "rank": ...} for the name that was uploaded.
    static UploadResult ReadStanding(const HttpReply& reply, const std::string& uploadedName);
    // [{"rank": 1, "name": ..., "score": ...}, ...]: at most `limit` entries, ranks rising,
    // scores falling or equal.
    static FetchResult ReadBoard(const HttpReply& reply, int limit);
    // {"ok": true}.
    static ReachabilityResult ReadHealth(const HttpReply& reply);
};

}  // namespace services::leaderboard
