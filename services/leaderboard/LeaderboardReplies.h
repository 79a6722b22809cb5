#pragma once

#include <string>

#include "services/leaderboard/HttpReply.h"
#include "services/leaderboard/LeaderboardClient.h"

namespace services::leaderboard {

// Reads the service's replies into results. Anything but a 200 is an HttpStatus failure carrying
// the service's error text; a 200 whose body breaks the promised shape is a BadResponse, never a
// partly filled result, except that a board leaves out the rows it cannot read.
class LeaderboardReplies {
public:
    // {"name": ..., "score": ..., "rank": ...} for the name that was uploaded.
    static UploadResult ReadStanding(const HttpReply& reply, const std::string& uploadedName);
    // [{"rank": 1, "name": ..., "score": ..., "verified": true}, ...]: at most `limit` entries, ranks
    // rising, scores falling or equal; "verified" may be absent (false). A row that breaks the shape
    // is left out and the others kept.
    static FetchResult ReadBoard(const HttpReply& reply, int limit);
    // The replay file's bytes, as they came.
    static ReplayResult ReadReplay(const HttpReply& reply);
    // {"ok": true}.
    static ReachabilityResult ReadHealth(const HttpReply& reply);
};

}  // namespace services::leaderboard
