#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>

#include "services/leaderboard/HttpReply.h"
#include "services/leaderboard/LeaderboardResult.h"
#include "services/leaderboard/ServiceUrl.h"

namespace httplib {
class Client;
}

namespace services::leaderboard {

// Sends one HTTP request at a time to the leaderboard service and waits for the reply, on the
// calling thread; another thread may cut the wait short with Interrupt.
class HttpExchange {
public:
    // Where and how patiently to send; copied into each request so settings may change meanwhile.
    struct Target {
        ServiceUrl url;
        std::chrono::milliseconds connectTimeout;
        std::chrono::milliseconds readTimeout;
    };

    struct Request {
        std::string method;
        // The API path with its query, e.g. "/api/boards/KEY/entries?limit=5".
        std::string path;
        // JSON; empty for none.
        std::string body;
        // A longer reply is refused rather than held in memory.
        std::size_t maxReplyBytes = HttpExchange::maxReplyBytes;
        // A reply known to take long is waited for at least this long, whatever the target's timeout.
        std::chrono::milliseconds leastReadTimeout{0};
    };

    // JSON replies are small.
    static constexpr std::size_t maxReplyBytes = 64 * 1024;

    // The reply, whatever its status, or why none came. Never throws.
    LeaderboardResult<HttpReply> Send(const Target& target, const Request& request);
    // Makes a Send in progress on another thread give up soon. An Interrupt that comes before the
    // connection exists has nothing to close, so a caller waiting for Send to end repeats it.
    void Interrupt();

private:
    void Attach(httplib::Client* client);

    std::mutex mutex;
    httplib::Client* current = nullptr;
};

}  // namespace services::leaderboard
