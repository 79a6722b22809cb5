#pragma once

#include <string>
#include <string_view>

#include "server/BoardStore.h"
#include "server/HttpReply.h"
#include "server/HttpRequest.h"
#include "server/RateLimiter.h"
#include "server/ReplayCheck.h"
#include "server/Submission.h"

namespace server {

// The service's HTTP API over the store:
//   GET  /health                          -> {"ok":true}, or 503 when the store cannot be reached
//   POST /api/boards/{key}/entries        {"name":..., "score":..., "replay":...}
//                                         -> {"name":..., "score":..., "rank":...}
//   GET  /api/boards/{key}/entries?limit=N -> [{"rank":1, "name":..., "score":..., "verified":...}, ...]
//   GET  /api/boards/{key}/entries/{name}/replay -> the verified entry's replay file, or 404
// Another method on one of these paths gets 405 with Allow; OPTIONS gets 204 with Allow. Refused
// input surfaces as BadRequest from Answer and an unreachable store as StoreUnavailable;
// LeaderboardServer turns them into a 400 and a 503.
//
// With a replay check, a submission that carries the replay of the run that reached its score
// ("replay": base64 of the replay file) is stored only when the replay backs the score, and then as
// verified, with its replay; a refusal says why, with 400 (not a replay file), 422 (the replay does
// not reach the score or does not reproduce its own run) or 503 (no check free). A submission without
// a replay is stored unverified, or refused with 400 when the check requires verified scores. Without
// a check, a replay sent is ignored and every score is unverified.
class ApiRoutes {
public:
    // replayCheck: not owned; nullptr admits scores without replays.
    ApiRoutes(BoardStore& store, RateLimiter& writeLimiter,
              const ReplayCheck* replayCheck = ReplayCheck::Installed());

    HttpReply Answer(const HttpRequest& request);
    // A submission that will be checked by playing its replay back, which takes seconds.
    bool TakesLong(const HttpRequest& request) const;

    // Every refusal has this shape: the status and {"error": message}.
    static HttpReply Error(int status, std::string_view message);

private:
    enum class Route { None, Health, Entries, Replay };
    struct Match {
        Route route = Route::None;
        std::string key;
        std::string name;
    };

    static Match Find(const std::string& path);
    // The methods the route answers, as an Allow header lists them.
    static const char* Methods(Route route);

    HttpReply Health() const;
    HttpReply Submit(const HttpRequest& request, const std::string& key);
    HttpReply Fetch(const HttpRequest& request, const std::string& key);
    HttpReply StoredReplay(const std::string& key, const std::string& name);
    // False (with the 429 reply written) when the client has used up its writes for now.
    bool AdmitWrite(const HttpRequest& request, HttpReply& refusal);
    // False (with the refusal written) when a replay check is on and the submission's replay does not
    // back its score, or it has none and the check requires one.
    bool ReplayBacksScore(const Submission& submission, const HttpRequest& request, HttpReply& refusal) const;

    BoardStore& store;
    RateLimiter& writeLimiter;
    const ReplayCheck* replayCheck;
};

}  // namespace server
