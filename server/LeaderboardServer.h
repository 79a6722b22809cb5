#pragma once

#include <spdlog/logger.h>

#include <atomic>
#include <memory>
#include <thread>

#include "server/ApiRoutes.h"
#include "server/BoardStore.h"
#include "server/RateLimiter.h"
#include "server/ServerSettings.h"

namespace httplib {
class Server;
}

namespace server {

// The leaderboard service on one address: the API routes plus what every request gets (a log line,
// JSON errors, body and time limits). Serves between Start and Stop on its own threads: one accepting
// and a pool of workers, each serving one open connection at a time. The write limit is the one the
// store makes, so it is shared wherever the store is.
class LeaderboardServer {
public:
    LeaderboardServer(BoardStore& store, ServerSettings settings, std::shared_ptr<spdlog::logger> log);
    ~LeaderboardServer();
    LeaderboardServer(const LeaderboardServer&) = delete;
    LeaderboardServer& operator=(const LeaderboardServer&) = delete;

    // Binds the address and starts serving (once per server); returns the port bound (useful with
    // port 0). Throws std::runtime_error naming the address when it cannot listen there.
    int Start();
    // False once serving has ended, whether through Stop or a failure of the listening socket.
    bool IsServing() const;
    // Stops accepting, lets requests in flight finish and joins the serving threads. Idempotent.
    void Stop();

private:
    int Bind();
    void ConfigureConnections();
    void InstallRequestLog();
    void InstallErrorReplies();
    void InstallBodyLimits();

    ServerSettings settings;
    std::shared_ptr<spdlog::logger> log;
    std::unique_ptr<RateLimiter> writeLimiter;
    ApiRoutes routes;
    std::unique_ptr<httplib::Server> http;
    std::thread serving;
    std::atomic<bool> servingEnded{false};
    int listeningSocket = -1;
};

}  // namespace server
