#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "services/leaderboard/LeaderboardEntry.h"
#include "services/leaderboard/LeaderboardResult.h"

namespace services::leaderboard {

// The player's standing after an upload: the entry the board now holds for that name, which keeps
// the best score the name ever uploaded.
using UploadResult = LeaderboardResult<LeaderboardEntry>;
// The top of a board, best first.
using FetchResult = LeaderboardResult<std::vector<LeaderboardEntry>>;
// Ok when the service answered its health check.
using ReachabilityResult = LeaderboardResult<std::monostate>;
// The bytes of a replay file, as recorded by the game.
using ReplayBytes = std::vector<std::uint8_t>;
// The replay the board keeps with a verified entry.
using ReplayResult = LeaderboardResult<ReplayBytes>;

using UploadCallback = std::function<void(const UploadResult&)>;
using FetchCallback = std::function<void(const FetchResult&)>;
using ReachabilityCallback = std::function<void(const ReachabilityResult&)>;
using ReplayCallback = std::function<void(const ReplayResult&)>;

// The game's way to an online leaderboard, identified by a public board key. Every request is
// asynchronous: it returns at once, and its callback runs once, later, inside Poll, on the thread
// that calls Poll, with the result or the reason it failed. A client destroyed first drops the
// callbacks still owed without running them. Main thread only.
class LeaderboardClient {
public:
    enum class Operation { Upload, Fetch, Reachability, ReplayDownload };
    static constexpr int operationCount = 4;

    // The most entries one fetch returns, and the limit used when the caller wants them all.
    static constexpr int maxFetchLimit = 100;

    virtual ~LeaderboardClient() = default;

    // The largest replay the service takes with an entry; the game publishes a longer run unverified.
    static constexpr std::size_t maxReplayBytes = 512 * 1024;

    // Publishes `score` under `name` on the board without a replay; a lower score never replaces a
    // higher one, and the board lists the entry as unverified.
    void UploadEntry(const std::string& boardKey, const std::string& name, int score, UploadCallback done) {
        UploadEntry(boardKey, name, score, {}, std::move(done));
    }
    // The same with the replay file of the run that reached the score (empty for none): a service
    // that checks replays plays it back and lists the entry as verified when it reaches the score.
    virtual void UploadEntry(const std::string& boardKey, const std::string& name, int score,
                             ReplayBytes replay, UploadCallback done) = 0;
    // Asks for the best `limit` (1 to maxFetchLimit) entries of the board, best first.
    virtual void FetchEntries(const std::string& boardKey, int limit, FetchCallback done) = 0;
    // Asks whether the service answers at all.
    virtual void TestReachability(ReachabilityCallback done) = 0;
    // Downloads the replay kept with the verified entry of `name`; an HttpStatus 404 failure when
    // the board keeps none.
    virtual void FetchReplay(const std::string& boardKey, const std::string& name, ReplayCallback done) = 0;

    // Runs the callbacks of every request whose answer has arrived; call once per frame. Callbacks
    // may start new requests; those are answered in a later Poll. Answers how many callbacks ran.
    virtual int Poll() = 0;

    static const char* OperationName(Operation operation);

protected:
    // Runs a finished request's callback, after an error line in the log when it failed, so every
    // client reports failures alike.
    template <typename Value>
    static void Deliver(Operation operation, const std::function<void(const LeaderboardResult<Value>&)>& done,
                        const LeaderboardResult<Value>& result) {
        if (!result.Ok()) {
            LogFailure(operation, result.failure());
        }
        if (done) {
            done(result);
        }
    }

private:
    static void LogFailure(Operation operation, const LeaderboardFailure& failure);
};

}  // namespace services::leaderboard
