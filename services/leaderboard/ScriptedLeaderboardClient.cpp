/*
 * Turns each request into a closure that waits in `waiting` until enough Polls have passed, then
 * answers it from the boards in memory. The request methods go through Schedule, which counts the
 * request and fixes its latency, failure or silence from the operation's behaviour. Poll counts
 * the frames down and runs the closures that are due; only then do Upload, Fetch and Replay check
 * their arguments and touch the boards. AddEntry, Entries and ReplayOf skip that queue and act on
 * the same boards at once.
 */
#include "services/leaderboard/ScriptedLeaderboardClient.h"

#include <algorithm>
#include <stdexcept>

#include "services/leaderboard/EntryRules.h"

namespace services::leaderboard {
namespace {

constexpr const char* nameRule = "name must be 1 to 12 ASCII letters or digits";
constexpr const char* scoreRule = "score must be an integer from 0 to 2147483647";
constexpr int badRequestStatus = 400;
constexpr int notFoundStatus = 404;

// Both per-operation arrays are indexed by the enum's value, so the operations must number from 0
// up to operationCount - 1.
std::size_t Slot(LeaderboardClient::Operation operation) {
    return static_cast<std::size_t>(operation);
}

// What the service says about an entry it will not store; nothing when it would store it.
std::optional<LeaderboardFailure> RefuseEntry(const std::string& name, int score) {
    // The name is checked first, so an entry with both a bad name and a bad score is refused with
    // nameRule.
    if (!EntryRules::IsUserName(name)) {
        return LeaderboardFailure{LeaderboardFailure::Kind::HttpStatus, badRequestStatus, nameRule};
    }
    if (!EntryRules::IsScore(score)) {
        return LeaderboardFailure{LeaderboardFailure::Kind::HttpStatus, badRequestStatus, scoreRule};
    }
    return std::nullopt;
}

}  // namespace

void ScriptedLeaderboardClient::SetBehaviour(Operation operation, Behaviour behaviour) {
    behaviours[Slot(operation)] = std::move(behaviour);
}

void ScriptedLeaderboardClient::SetBehaviourForAll(const Behaviour& behaviour) {
    behaviours.fill(behaviour);
}

void ScriptedLeaderboardClient::AddEntry(const std::string& boardKey, const std::string& name, int score,
                                         ReplayBytes replay) {
    // Calling Upload directly bypasses the request count and the set behaviours: a board can be
    // filled even while uploads are set to fail.
    const UploadResult result = Upload(boardKey, name, score, std::move(replay));
    if (!result.Ok()) {
        throw std::invalid_argument("cannot add \"" + name + "\" with " + std::to_string(score) +
                                    " to board \"" + boardKey + "\": " + result.failure().Describe());
    }
}

std::vector<LeaderboardEntry> ScriptedLeaderboardClient::Entries(const std::string& boardKey) const {
    return Top(boardKey, maxFetchLimit);
}

std::optional<ReplayBytes> ScriptedLeaderboardClient::ReplayOf(const std::string& boardKey,
                                                               const std::string& name) const {
    const auto board = boards.find(boardKey);
    return board == boards.end() ? std::nullopt : board->second.ReplayOf(name);
}

int ScriptedLeaderboardClient::RequestCount(Operation operation) const {
    return requestCounts[Slot(operation)];
}

template <typename Value, typename Answer>
void ScriptedLeaderboardClient::Schedule(Operation operation, Answer answer,
                                         std::function<void(const LeaderboardResult<Value>&)> done) {
    ++requestCounts[Slot(operation)];
    const Behaviour& behaviour = behaviours[Slot(operation)];
    std::function<void()> deliver;
    if (behaviour.failure) {
        // The failure is copied into the closure, so a later SetBehaviour does not change requests
        // already made. `answer` is dropped unrun, which is why a failed upload leaves the board
        // as it was.
        deliver = [operation, failure = *behaviour.failure, done = std::move(done)] {
            Deliver(operation, done, LeaderboardResult<Value>::Failed(failure));
        };
    } else {
        // `answer` runs at delivery, so a result shows the board of that frame: a fetch with
        // latency 2 sees an upload made just after it with latency 0.
        deliver = [operation, answer = std::move(answer), done = std::move(done)] {
            Deliver(operation, done, answer());
        };
    }
    // Poll answers at exactly 0 and otherwise counts down, so a negative latency would never come
    // due; it is raised to 0 here.
    waiting.push_back({std::max(0, behaviour.latencyFrames), behaviour.answers, std::move(deliver)});
}

void ScriptedLeaderboardClient::UploadEntry(const std::string& boardKey, const std::string& name, int score,
                                            ReplayBytes replay, UploadCallback done) {
    Schedule<LeaderboardEntry>(
        Operation::Upload,
        [this, boardKey, name, score, replay = std::move(replay)] {
            return Upload(boardKey, name, score, replay);
        },
        std::move(done));
}

void ScriptedLeaderboardClient::FetchEntries(const std::string& boardKey, int limit, FetchCallback done) {
    Schedule<std::vector<LeaderboardEntry>>(
        Operation::Fetch, [this, boardKey, limit] { return Fetch(boardKey, limit); }, std::move(done));
}

void ScriptedLeaderboardClient::TestReachability(ReachabilityCallback done) {
    Schedule<std::monostate>(
        Operation::Reachability, [] { return ReachabilityResult::Success({}); }, std::move(done));
}

void ScriptedLeaderboardClient::FetchReplay(const std::string& boardKey, const std::string& name,
                                            ReplayCallback done) {
    Schedule<ReplayBytes>(
        Operation::ReplayDownload, [this, boardKey, name] { return Replay(boardKey, name); },
        std::move(done));
}

int ScriptedLeaderboardClient::Poll() {
    std::vector<Waiting> due;
    std::vector<Waiting> before;
    // Each request taken out is either due or put back in its old order. Latency 2 is counted down
    // to 1 and 0 by the first two Polls and answered by the third.
    before.swap(waiting);
    for (Waiting& request : before) {
        if (request.answers && request.framesLeft == 0) {
            due.push_back(std::move(request));
            continue;
        }
        if (request.answers) {
            --request.framesLeft;
        }
        waiting.push_back(std::move(request));
    }
    // Requests the callbacks make land in `waiting` and are answered in a later Poll.
    for (Waiting& request : due) {
        // `due` is local and `waiting` is already rebuilt, so a callback may make new requests,
        // which append to `waiting`, without disturbing this loop.
        request.answer();
    }
    return static_cast<int>(due.size());
}

UploadResult ScriptedLeaderboardClient::Upload(const std::string& boardKey, const std::string& name,
                                               int score, ReplayBytes replay) {
    // The checks must come before boards[boardKey], which creates a missing board: a refused
    // upload leaves no empty board behind.
    std::optional<LeaderboardFailure> refusal = EntryRules::CheckBoardKey(boardKey);
    if (!refusal) {
        refusal = RefuseEntry(name, score);
    }
    if (refusal) {
        return UploadResult::Failed(*refusal);
    }
    return UploadResult::Success(boards[boardKey].Submit(name, score, std::move(replay)));
}

FetchResult ScriptedLeaderboardClient::Fetch(const std::string& boardKey, int limit) const {
    if (std::optional<LeaderboardFailure> refusal = EntryRules::CheckFetch(boardKey, limit)) {
        return FetchResult::Failed(*refusal);
    }
    return FetchResult::Success(Top(boardKey, limit));
}

ReplayResult ScriptedLeaderboardClient::Replay(const std::string& boardKey, const std::string& name) const {
    if (std::optional<LeaderboardFailure> refusal = EntryRules::CheckReplayRequest(boardKey, name)) {
        return ReplayResult::Failed(*refusal);
    }
    if (std::optional<ReplayBytes> replay = ReplayOf(boardKey, name)) {
        return ReplayResult::Success(std::move(*replay));
    }
    // An unknown board, an unknown name and an entry without a replay all end here with the same
    // 404.
    return ReplayResult::Failed(
        LeaderboardFailure{LeaderboardFailure::Kind::HttpStatus, notFoundStatus, "no replay for " + name});
}

std::vector<LeaderboardEntry> ScriptedLeaderboardClient::Top(const std::string& boardKey, int limit) const {
    const auto board = boards.find(boardKey);
    return board == boards.end() ? std::vector<LeaderboardEntry>{} : board->second.Top(limit);
}

}  // namespace services::leaderboard
