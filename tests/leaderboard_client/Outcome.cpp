/*
 * Folds the three result types of the leaderboard client into one Outcome, so that tests can
 * compare them with == and print them. Each Of overload goes through Entries on success and
 * FromFailure otherwise.
 */
#include "Outcome.h"

using namespace services::leaderboard;

namespace {

// The failure's detail text is dropped here, so two failures that differ only in wording compare
// equal.
Outcome FromFailure(const LeaderboardFailure& failure) {
    return Outcome::Failed(failure.kind, failure.status);
}

}  // namespace

Outcome Outcome::Of(const UploadResult& result) {
    return result.Ok() ? Entries({result.value()}) : FromFailure(result.failure());
}

Outcome Outcome::Of(const FetchResult& result) {
    return result.Ok() ? Entries(result.value()) : FromFailure(result.failure());
}

Outcome Outcome::Of(const ReachabilityResult& result) {
    return result.Ok() ? Entries({}) : FromFailure(result.failure());
}

Outcome Outcome::Entries(std::vector<LeaderboardEntry> entries) {
    Outcome outcome;
    outcome.entries = std::move(entries);
    return outcome;
}

Outcome Outcome::Failed(LeaderboardFailure::Kind kind, int status) {
    Outcome outcome;
    outcome.ok = false;
    outcome.kind = kind;
    outcome.status = status;
    return outcome;
}

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    if (!outcome.ok) {
        // Describe() gets an empty detail because the Outcome kept none; kind and status are what
        // it can print.
        return out << "failure " << LeaderboardFailure{outcome.kind, outcome.status, ""}.Describe();
    }
    out << "[";
    for (const auto& entry : outcome.entries) {
        out << " " << entry.rank << "." << entry.name << "=" << entry.score
            << (entry.verified ? " verified" : "");
    }
    return out << " ]";
}
