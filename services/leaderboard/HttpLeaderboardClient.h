#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "services/leaderboard/HttpExchange.h"
#include "services/leaderboard/HttpLeaderboardSettings.h"
#include "services/leaderboard/LeaderboardClient.h"

namespace services::leaderboard {

// The leaderboard client for the real service, over HTTP+JSON:
//   GET  /health                                 reachability
//   POST /api/boards/{key}/entries               upload {"name": ..., "score": ..., "replay": base64}
//   GET  /api/boards/{key}/entries?limit=N       fetch
//   GET  /api/boards/{key}/entries/{name}/replay replay download (the file's bytes)
// Requests run on worker threads with connect and read timeouts, one per operation, each
// operation's requests in order, so the frame loop never waits on the network and a slow upload
// never holds up a fetch; answers wait in a queue that Poll drains. Callbacks never leave the main
// thread: they are stored, run and dropped there. Destruction drops the queued requests, cuts the
// ones being sent short and joins the workers; callbacks still owed are dropped unrun.
class HttpLeaderboardClient : public LeaderboardClient {
public:
    // Settings from the environment (JALANAN_LEADERBOARD_URL), defaults otherwise.
    HttpLeaderboardClient();
    // An unusable settings.baseUrl is logged and replaced by the default address.
    explicit HttpLeaderboardClient(HttpLeaderboardSettings settings);
    ~HttpLeaderboardClient() override;
    HttpLeaderboardClient(const HttpLeaderboardClient&) = delete;
    HttpLeaderboardClient& operator=(const HttpLeaderboardClient&) = delete;

    // Address for the requests made from now on. An unusable one is logged and ignored (false).
    bool SetBaseUrl(const std::string& url);
    // The address in use, as understood: "http://HOST:PORT[/PATH]".
    std::string BaseUrl() const;
    // Timeouts for the requests made from now on; each is at least 1 ms.
    void SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds read);

    using LeaderboardClient::UploadEntry;
    void UploadEntry(const std::string& boardKey, const std::string& name, int score, ReplayBytes replay,
                     UploadCallback done) override;
    void FetchEntries(const std::string& boardKey, int limit, FetchCallback done) override;
    void TestReachability(ReachabilityCallback done) override;
    void FetchReplay(const std::string& boardKey, const std::string& name, ReplayCallback done) override;
    int Poll() override;

private:
    class Impl;

    // Queues one request whose reply `read` turns into the callback's result; a `refusal` fails it
    // without sending. The callback runs in a later Poll either way.
    template <typename Value, typename Read>
    void Send(Operation operation, std::optional<LeaderboardFailure> refusal, HttpExchange::Request request,
              Read read, std::function<void(const LeaderboardResult<Value>&)> done);

    std::unique_ptr<Impl> impl;
};

}  // namespace services::leaderboard
