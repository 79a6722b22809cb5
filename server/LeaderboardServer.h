#pragma once

#include <spdlog/logger.h>

#include <memory>
#include <string_view>

#include "server/ApiRoutes.h"
#include "server/BoardStore.h"
#include "server/CorsPolicy.h"
#include "server/HttpReply.h"
#include "server/HttpRequest.h"
#include "server/RateLimiter.h"
#include "server/ServerSettings.h"

namespace server {

class HttpListener;

// The leaderboard service on one address: the API routes plus what every request gets (a log line,
// JSON errors, the limits of ServerSettings). Serves between Start and Stop on threads of its own. The
// write limit is the one the store makes, so it is shared wherever the store is.
class LeaderboardServer {
public:
    LeaderboardServer(BoardStore& store, ServerSettings settings, std::shared_ptr<spdlog::logger> log);
    ~LeaderboardServer();
    LeaderboardServer(const LeaderboardServer&) = delete;
    LeaderboardServer& operator=(const LeaderboardServer&) = delete;

    // Binds the address and starts serving (once per server); returns the port bound (useful with
    // port 0). Throws std::runtime_error naming the address when it cannot listen there.
    int Start();
    // False once serving has ended.
    bool IsServing() const;
    // Stops accepting, lets requests in flight finish and joins the serving threads. Idempotent.
    void Stop();

private:
    // The routes' reply, or the refusal a failure of theirs stands for, with what browsers need.
    HttpReply Answer(const HttpRequest& request);
    HttpReply RoutesReply(const HttpRequest& request);
    void LogFailure(const HttpRequest& request, std::string_view failure) const;

    ServerSettings settings;
    std::shared_ptr<spdlog::logger> log;
    std::unique_ptr<RateLimiter> writeLimiter;
    ApiRoutes routes;
    CorsPolicy cors;
    std::unique_ptr<HttpListener> http;
};

}  // namespace server
