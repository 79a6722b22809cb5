#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace services::leaderboard {

// How HttpLeaderboardClient reaches the service. The timeouts are short because a menu waits on
// the answers; a service that is down should show its message within seconds.
struct HttpLeaderboardSettings {
    static constexpr const char* defaultUrl = "http://127.0.0.1:8787";
    // Environment variable that, when set and not empty, replaces the default address.
    static constexpr const char* urlVariable = "JALANAN_LEADERBOARD_URL";

    // "http://HOST[:PORT][/PATH]".
    std::string baseUrl = defaultUrl;
    // Longest wait for a connection to open.
    std::chrono::milliseconds connectTimeout{3000};
    // Longest silence from the service while its reply is awaited or read.
    std::chrono::milliseconds readTimeout{5000};
    // Longest wait for the answer to an upload that carries a replay, which a service that checks
    // replays plays back before it answers. Uploads wait on a connection of their own, so nothing
    // else waits behind them.
    std::chrono::milliseconds checkedUploadTimeout{90000};
    // Requests of one operation that may wait behind the one being sent; more fail at once with
    // QueueFull.
    std::size_t maxWaitingRequests = 16;

    // The defaults, with baseUrl taken from JALANAN_LEADERBOARD_URL when that is set.
    static HttpLeaderboardSettings FromEnvironment();
};

}  // namespace services::leaderboard
