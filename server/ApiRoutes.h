#pragma once

#include <string_view>

#include "server/BoardStore.h"
#include "server/RateLimiter.h"
#include "server/ReplayCheck.h"
#include "server/Submission.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace server {

// The service's HTTP API over the store:
//   GET  /health                          -> {"ok":true}, or 503 when the store cannot be reached
//   POST /api/boards/{key}/entries        {"name":..., "score":..., "replay":...} -> {"name":...,
//   "score":..., "rank":...} GET  /api/boards/{key}/entries?limit=N -> [{"rank":1, "name":..., "score":...},
//   ...]
// Refused input surfaces as BadRequest from the handlers and an unreachable store as
// StoreUnavailable; LeaderboardServer turns them into a 400 and a 503.
//
// With a replay check, a submission must carry the replay of the run that reached its score
// ("replay": base64 of the replay file) and is stored only when the replay backs the score; a refusal
// says why, with 400 (no replay, or not a replay file), 422 (the replay does not reach the score or
// does not reproduce its own run) or 503 (every check busy). Without one, a replay sent is ignored.
class ApiRoutes {
public:
    // replayCheck: not owned; nullptr admits scores without replays.
    ApiRoutes(BoardStore& store, RateLimiter& writeLimiter,
              const ReplayCheck* replayCheck = ReplayCheck::Installed());

    void Install(httplib::Server& server);

    // Every refusal has this shape: the status and {"error": message}.
    static void ReplyError(httplib::Response& response, int status, std::string_view message);

private:
    void Health(const httplib::Request& request, httplib::Response& response) const;
    void Submit(const httplib::Request& request, httplib::Response& response);
    void Fetch(const httplib::Request& request, httplib::Response& response);
    // False (with the 429 reply written) when the client has used up its writes for now.
    bool AdmitWrite(const httplib::Request& request, httplib::Response& response);
    // False (with the refusal written) when a replay check is on and the submission's replay does not
    // back its score.
    bool ReplayBacksScore(const Submission& submission, httplib::Response& response) const;

    BoardStore& store;
    RateLimiter& writeLimiter;
    const ReplayCheck* replayCheck;
};

}  // namespace server
