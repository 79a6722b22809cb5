#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/leaderboard/LeaderboardClient.h"
#include "services/leaderboard/MemoryBoard.h"

namespace services::leaderboard {

// A leaderboard client with its boards in memory, for tests of the game: it ranks and refuses
// as the service does, answers after a chosen number of frames, and can be told to fail or to
// stay silent, per operation. It stands for a service that admits every replay it is sent: an
// entry uploaded with one is verified and keeps it. Each Poll is one frame. Main thread only.
class ScriptedLeaderboardClient : public LeaderboardClient {
public:
    // How the requests of one operation are answered; read when the request is made.
    struct Behaviour {
        // Polls that pass before the answer; 0 answers in the next Poll.
        int latencyFrames = 0;
        // When set, requests fail with it and change nothing.
        std::optional<LeaderboardFailure> failure;
        // False: requests are never answered and their callbacks never run (a stalled service).
        bool answers = true;
    };

    void SetBehaviour(Operation operation, Behaviour behaviour);
    void SetBehaviourForAll(const Behaviour& behaviour);

    // Puts an entry on a board at once, ranked as an upload would be, verified when it has a replay.
    // Throws std::invalid_argument for a key, name or score the service would refuse.
    void AddEntry(const std::string& boardKey, const std::string& name, int score, ReplayBytes replay = {});
    // The whole board as a fetch would now see it, best first.
    std::vector<LeaderboardEntry> Entries(const std::string& boardKey) const;
    // The replay the board keeps with the name's entry, or nothing.
    std::optional<ReplayBytes> ReplayOf(const std::string& boardKey, const std::string& name) const;
    // Requests made of one operation so far, answered or not.
    int RequestCount(Operation operation) const;
    // Requests made and not answered yet, the silent ones included.
    int WaitingCount() const { return static_cast<int>(waiting.size()); }

    using LeaderboardClient::UploadEntry;
    void UploadEntry(const std::string& boardKey, const std::string& name, int score, ReplayBytes replay,
                     UploadCallback done) override;
    void FetchEntries(const std::string& boardKey, int limit, FetchCallback done) override;
    void TestReachability(ReachabilityCallback done) override;
    void FetchReplay(const std::string& boardKey, const std::string& name, ReplayCallback done) override;
    int Poll() override;

private:
    struct Waiting {
        // Polls still to pass before `answer` runs; never reaches 0 for a silent request.
        int framesLeft;
        bool answers;
        std::function<void()> answer;
    };

    // Counts the request and schedules `answer` (which works out the result then) per the
    // operation's behaviour, or its failure.
    template <typename Value, typename Answer>
    void Schedule(Operation operation, Answer answer,
                  std::function<void(const LeaderboardResult<Value>&)> done);

    UploadResult Upload(const std::string& boardKey, const std::string& name, int score, ReplayBytes replay);
    FetchResult Fetch(const std::string& boardKey, int limit) const;
    ReplayResult Replay(const std::string& boardKey, const std::string& name) const;
    std::vector<LeaderboardEntry> Top(const std::string& boardKey, int limit) const;

    std::array<Behaviour, operationCount> behaviours{};
    std::array<int, operationCount> requestCounts{};
    std::map<std::string, MemoryBoard> boards;
    std::vector<Waiting> waiting;
};

}  // namespace services::leaderboard
