/*
 * Names operations for the log and writes a failed request as one error line, for example
 * "Leaderboard fetch failed: timed out" when the failure has no detail.
 */
#include "services/leaderboard/LeaderboardClient.h"

#include "engine/core/Log.h"

namespace services::leaderboard {

const char* LeaderboardClient::OperationName(Operation operation) {
    switch (operation) {
        case Operation::Upload:
            return "upload";
        case Operation::Fetch:
            return "fetch";
        case Operation::Reachability:
            return "reachability test";
        case Operation::ReplayDownload:
            return "replay download";
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return "request";
}

void LeaderboardClient::LogFailure(Operation operation, const LeaderboardFailure& failure) {
    engine::Log::Error(std::string("Leaderboard ") + OperationName(operation) +
                       " failed: " + failure.Describe());
}

}  // namespace services::leaderboard
