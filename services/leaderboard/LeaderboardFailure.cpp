/*
 * Builds the log text of a failure from a phrase chosen by its kind, followed by the detail when
 * there is one.
 */
#include "services/leaderboard/LeaderboardFailure.h"

namespace services::leaderboard {
namespace {

std::string KindText(const LeaderboardFailure& failure) {
    switch (failure.kind) {
        case LeaderboardFailure::Kind::Unreachable:
            return "service unreachable";
        case LeaderboardFailure::Kind::Timeout:
            return "timed out";
        case LeaderboardFailure::Kind::HttpStatus:
            // The one kind whose number is shown; `status` is ignored for the others.
            return "HTTP " + std::to_string(failure.status);
        case LeaderboardFailure::Kind::BadResponse:
            return "bad response";
        case LeaderboardFailure::Kind::InvalidRequest:
            return "invalid request";
        case LeaderboardFailure::Kind::QueueFull:
            return "too many requests waiting";
    }
    return "unknown failure";
}

}  // namespace

std::string LeaderboardFailure::Describe() const {
    const std::string kindText = KindText(*this);
    // Status 404 with no detail gives "HTTP 404"; with the detail "no replay" it gives "HTTP 404:
    // no replay".
    return detail.empty() ? kindText : kindText + ": " + detail;
}

}  // namespace services::leaderboard
