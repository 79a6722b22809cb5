#include "services/leaderboard/HttpLeaderboardClient.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "services/leaderboard/Base64.h"
#include "services/leaderboard/EntryRules.h"
#include "services/leaderboard/HttpTransport.h"
#include "services/leaderboard/LeaderboardReplies.h"

namespace services::leaderboard {
namespace {

constexpr std::chrono::milliseconds shortestTimeout{1};

std::string EntriesPath(const std::string& boardKey) {
    return "/api/boards/" + boardKey + "/entries";
}

// A name that is not UTF-8 is sent with replacement characters; the service then refuses it
// rather than this client throwing. A replay goes along only when there is one.
std::string SubmissionBody(const std::string& name, int score, const ReplayBytes& replay) {
    nlohmann::json body{{"name", name}, {"score", score}};
    if (!replay.empty()) {
        body["replay"] = Base64::Encode(replay);
    }
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ReplayPath(const std::string& boardKey, const std::string& name) {
    return EntriesPath(boardKey) + "/" + name + "/replay";
}

// A replay file is far longer than any JSON reply; the service keeps none longer than it takes.
constexpr std::size_t maxReplayReplyBytes = LeaderboardClient::maxReplayBytes + 1024;

std::size_t Slot(LeaderboardClient::Operation operation) {
    return static_cast<std::size_t>(operation);
}

std::optional<ServiceUrl> ParseUrl(const std::string& text) {
    std::string problem;
    std::optional<ServiceUrl> url = ServiceUrl::Parse(text, problem);
    if (!url) {
        engine::Log::Error("Leaderboard: ignoring service address \"" + text + "\": " + problem);
    }
    return url;
}

ServiceUrl UrlOrDefault(const std::string& text) {
    if (std::optional<ServiceUrl> url = ParseUrl(text)) {
        return *url;
    }
    std::string unused;
    return *ServiceUrl::Parse(HttpLeaderboardSettings::defaultUrl, unused);
}

}  // namespace

// Each operation has a lane of its own, a request at a time on its own transport, so a silent
// service holds each request up for its own timeout only: a fetch never waits behind an upload.
// Callbacks wait in `waiting` under a request id, on the main thread only; the transports hand back
// just the ids of finished requests, whose results they have stored beforehand.
class HttpLeaderboardClient::Impl {
public:
    explicit Impl(const HttpLeaderboardSettings& settings)
        : target{UrlOrDefault(settings.baseUrl), std::max(settings.connectTimeout, shortestTimeout),
                 std::max(settings.readTimeout, shortestTimeout)},
          checkedUploadTimeout(std::max(settings.checkedUploadTimeout, shortestTimeout)) {
        for (std::unique_ptr<HttpTransport>& lane : lanes) {
            lane = std::make_unique<HttpTransport>(settings.maxWaitingRequests);
        }
    }

    std::uint64_t Await(std::function<void()> deliver) {
        const std::uint64_t id = nextId++;
        waiting.emplace(id, std::move(deliver));
        return id;
    }

    // Any thread: the request's result is stored and its callback may run.
    void Finish(std::uint64_t id) {
        std::lock_guard lock(finishedMutex);
        finished.push_back(id);
    }

    int Poll() {
        std::vector<std::uint64_t> ready;
        {
            std::lock_guard lock(finishedMutex);
            ready.swap(finished);
        }
        int ran = 0;
        for (const std::uint64_t id : ready) {
            const auto found = waiting.find(id);
            std::function<void()> deliver = std::move(found->second);
            waiting.erase(found);
            deliver();
            ++ran;
        }
        return ran;
    }

    HttpTransport& LaneOf(Operation operation) { return *lanes[Slot(operation)]; }

    HttpExchange::Target target;
    std::chrono::milliseconds checkedUploadTimeout;
    std::mutex finishedMutex;
    std::vector<std::uint64_t> finished;
    std::unordered_map<std::uint64_t, std::function<void()>> waiting;
    std::uint64_t nextId = 1;
    // Last, so they have stopped calling back before anything their callbacks report to goes away.
    std::array<std::unique_ptr<HttpTransport>, operationCount> lanes;
};

HttpLeaderboardClient::HttpLeaderboardClient()
    : HttpLeaderboardClient(HttpLeaderboardSettings::FromEnvironment()) {}

HttpLeaderboardClient::HttpLeaderboardClient(HttpLeaderboardSettings settings)
    : impl(std::make_unique<Impl>(settings)) {
    engine::Log::Info("Leaderboard service at " + impl->target.url.Text());
}

HttpLeaderboardClient::~HttpLeaderboardClient() = default;

bool HttpLeaderboardClient::SetBaseUrl(const std::string& url) {
    std::optional<ServiceUrl> parsed = ParseUrl(url);
    if (parsed) {
        impl->target.url = *parsed;
    }
    return parsed.has_value();
}

std::string HttpLeaderboardClient::BaseUrl() const {
    return impl->target.url.Text();
}

void HttpLeaderboardClient::SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds read) {
    impl->target.connectTimeout = std::max(connect, shortestTimeout);
    impl->target.readTimeout = std::max(read, shortestTimeout);
}

template <typename Value, typename Read>
void HttpLeaderboardClient::Send(Operation operation, std::optional<LeaderboardFailure> refusal,
                                 HttpExchange::Request request, Read read,
                                 std::function<void(const LeaderboardResult<Value>&)> done) {
    using Result = LeaderboardResult<Value>;
    // Written before the request is reported finished, read only after.
    auto result = std::make_shared<std::optional<Result>>();
    const std::uint64_t id =
        impl->Await([operation, result, done = std::move(done)] { Deliver(operation, done, **result); });
    if (refusal) {
        *result = Result::Failed(*refusal);
        impl->Finish(id);
        return;
    }
    Impl& state = *impl;
    const bool queued = state.LaneOf(operation).TryPost(
        state.target, std::move(request),
        [&state, id, result, read](const LeaderboardResult<HttpReply>& reply) {
            try {
                *result = reply.Ok() ? read(reply.value()) : Result::Failed(reply.failure());
            } catch (const std::exception& error) {
                *result = Result::Failed({LeaderboardFailure::Kind::Unreachable, 0, error.what()});
            }
            state.Finish(id);
        });
    if (!queued) {
        *result = Result::Failed({LeaderboardFailure::Kind::QueueFull, 0, ""});
        impl->Finish(id);
    }
}

void HttpLeaderboardClient::UploadEntry(const std::string& boardKey, const std::string& name, int score,
                                        ReplayBytes replay, UploadCallback done) {
    HttpExchange::Request request{"POST", EntriesPath(boardKey), SubmissionBody(name, score, replay)};
    if (!replay.empty()) {
        request.leastReadTimeout = impl->checkedUploadTimeout;
    }
    Send<LeaderboardEntry>(
        Operation::Upload, EntryRules::CheckBoardKey(boardKey), std::move(request),
        [name](const HttpReply& reply) { return LeaderboardReplies::ReadStanding(reply, name); },
        std::move(done));
}

void HttpLeaderboardClient::FetchEntries(const std::string& boardKey, int limit, FetchCallback done) {
    Send<std::vector<LeaderboardEntry>>(
        Operation::Fetch, EntryRules::CheckFetch(boardKey, limit),
        {"GET", EntriesPath(boardKey) + "?limit=" + std::to_string(limit), ""},
        [limit](const HttpReply& reply) { return LeaderboardReplies::ReadBoard(reply, limit); },
        std::move(done));
}

void HttpLeaderboardClient::TestReachability(ReachabilityCallback done) {
    Send<std::monostate>(Operation::Reachability, std::nullopt, {"GET", "/health", ""},
                         LeaderboardReplies::ReadHealth, std::move(done));
}

void HttpLeaderboardClient::FetchReplay(const std::string& boardKey, const std::string& name,
                                        ReplayCallback done) {
    Send<ReplayBytes>(Operation::ReplayDownload, EntryRules::CheckReplayRequest(boardKey, name),
                      {"GET", ReplayPath(boardKey, name), "", maxReplayReplyBytes},
                      LeaderboardReplies::ReadReplay, std::move(done));
}

int HttpLeaderboardClient::Poll() {
    return impl->Poll();
}

}  // namespace services::leaderboard
