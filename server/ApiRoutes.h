#pragma once

#include <string_view>

#include "server/BoardStore.h"
#include "server/RateLimiter.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace server {

// The service's HTTP API over the store:
//   GET  /health                          -> {"ok":true}, or 503 when the store cannot be reached
//   POST /api/boards/{key}/entries        {"name":..., "score":...} -> {"name":..., "score":..., "rank":...}
//   GET  /api/boards/{key}/entries?limit=N -> [{"rank":1, "name":..., "score":...}, ...]
// Refused input surfaces as BadRequest from the handlers and an unreachable store as
// StoreUnavailable; LeaderboardServer turns them into a 400 and a 503.
class ApiRoutes {
public:
    ApiRoutes(BoardStore& store, RateLimiter& writeLimiter);

    void Install(httplib::Server& server);

    // Every refusal has this shape: the status and {"error": message}.
    static void ReplyError(httplib::Response& response, int status, std::string_view message);

private:
    void Health(const httplib::Request& request, httplib::Response& response) const;
    void Submit(const httplib::Request& request, httplib::Response& response);
    void Fetch(const httplib::Request& request, httplib::Response& response);
    // False (with the 429 reply written) when the client has used up its writes for now.
    bool AdmitWrite(const httplib::Request& request, httplib::Response& response);

    BoardStore& store;
    RateLimiter& writeLimiter;
};

}  // namespace server
