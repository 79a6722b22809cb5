#pragma once

#include <string>

namespace services::leaderboard {

// Why a leaderboard request brought no result.
struct LeaderboardFailure {
    enum class Kind {
        // No connection could be made, or it broke before the request was sent.
        Unreachable,
        // The service took longer than the client's connect or read timeout.
        Timeout,
        // The service answered with a status other than 200; `status` holds it.
        HttpStatus,
        // The reply was not what the service promises (not HTTP, not JSON, a field missing or out of range).
        BadResponse,
        // The request itself was refused by the client before sending (a malformed board key or limit).
        InvalidRequest,
        // Too many requests were already waiting; this one was never sent.
        QueueFull,
    };

    Kind kind = Kind::Unreachable;
    // The HTTP status for Kind::HttpStatus, 0 otherwise.
    int status = 0;
    // Human-readable detail for the log: the service's error text, the parse problem, the timeout.
    std::string detail;

    // One line for the log, e.g. "HTTP 400: name must be 1 to 12 ASCII letters or digits".
    std::string Describe() const;

    bool operator==(const LeaderboardFailure&) const = default;
};

}  // namespace services::leaderboard
