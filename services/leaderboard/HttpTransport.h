#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "services/leaderboard/HttpExchange.h"
#include "services/leaderboard/HttpReply.h"
#include "services/leaderboard/LeaderboardResult.h"

namespace services::leaderboard {

// Sends HttpLeaderboardClient's requests one after another, in the order posted, without holding up
// the caller. On the desktop a worker thread sends each with HttpExchange and `done` runs on that
// thread; in the browser each request is a fetch on the page's only thread and `done` runs there,
// from the browser's event loop. Never throws from `done`'s caller.
class HttpTransport {
public:
    using Done = std::function<void(const LeaderboardResult<HttpReply>&)>;

    // At most `capacity` requests wait behind the one being sent.
    explicit HttpTransport(std::size_t capacity);
    // Drops the requests not started and gives up on the one being sent; no `done` runs after this.
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    // False, and `done` dropped unrun, when `capacity` requests are already waiting.
    bool TryPost(HttpExchange::Target target, HttpExchange::Request request, Done done);

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace services::leaderboard
