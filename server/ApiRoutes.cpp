#include "server/ApiRoutes.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/BadRequest.h"
#include "server/InputRules.h"
#include "server/ReplayRefused.h"

namespace server {
namespace {

constexpr std::string_view boardsPrefix = "/api/boards/";
constexpr std::string_view entriesSuffix = "/entries";
constexpr std::string_view entriesPart = "/entries/";
constexpr std::string_view replaySuffix = "/replay";
// Retry-After of a 503 while every replay check is taken: about the time a check takes.
constexpr int replayChecksBusyRetrySeconds = 10;

HttpReply Json(int status, const nlohmann::json& body) {
    HttpReply reply;
    reply.status = status;
    reply.body = body.dump();
    return reply;
}

std::string BoardKey(const std::string& key) {
    InputRules::CheckBoardKey(key);
    return key;
}

int RequestedLimit(const HttpRequest& request) {
    const std::vector<std::string> values = request.target.Values("limit");
    switch (values.size()) {
        case 0:
            return InputRules::ParseLimit(std::nullopt);
        case 1:
            return InputRules::ParseLimit(values.front());
        default:
            throw BadRequest("limit must be given at most once");
    }
}

// Whole seconds, rounded up so a client that waits exactly this long is admitted.
long RetryAfterSeconds(std::chrono::milliseconds wait) {
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(wait).count();
    return seconds < 1 ? 1 : static_cast<long>(seconds);
}

}  // namespace

ApiRoutes::ApiRoutes(BoardStore& store, RateLimiter& writeLimiter, const ReplayCheck* replayCheck)
    : store(store), writeLimiter(writeLimiter), replayCheck(replayCheck) {}

HttpReply ApiRoutes::Error(int status, std::string_view message) {
    return Json(status, {{"error", message}});
}

// The key and name parts may be empty, so a missing one is reported as a bad key or name rather than
// as 404.
ApiRoutes::Match ApiRoutes::Find(const std::string& path) {
    if (path == "/health") {
        return {Route::Health, {}, {}};
    }
    std::string_view rest = path;
    if (!rest.starts_with(boardsPrefix)) {
        return {};
    }
    rest.remove_prefix(boardsPrefix.size());
    const std::string_view key = rest.substr(0, rest.find('/'));
    rest.remove_prefix(key.size());
    if (rest == entriesSuffix) {
        return {Route::Entries, std::string(key), {}};
    }
    if (!rest.starts_with(entriesPart) || !rest.ends_with(replaySuffix) ||
        rest.size() < entriesPart.size() + replaySuffix.size()) {
        return {};
    }
    const std::string_view name =
        rest.substr(entriesPart.size(), rest.size() - entriesPart.size() - replaySuffix.size());
    if (name.find('/') != std::string_view::npos) {
        return {};
    }
    return {Route::Replay, std::string(key), std::string(name)};
}

const char* ApiRoutes::Methods(Route route) {
    return route == Route::Entries ? "GET, POST, OPTIONS" : "GET, OPTIONS";
}

HttpReply ApiRoutes::Answer(const HttpRequest& request) {
    const Match match = Find(request.target.Path());
    if (match.route == Route::None) {
        return Error(404, "not found");
    }
    const std::string& method = request.method;
    if (method == "OPTIONS") {
        HttpReply reply;
        reply.status = 204;
        reply.contentType.clear();
        reply.AddHeader("Allow", Methods(match.route));
        return reply;
    }
    if (match.route == Route::Health && method == "GET") {
        return Health();
    }
    if (match.route == Route::Entries && method == "GET") {
        return Fetch(request, BoardKey(match.key));
    }
    if (match.route == Route::Entries && method == "POST") {
        return Submit(request, match.key);
    }
    if (match.route == Route::Replay && method == "GET") {
        return StoredReplay(BoardKey(match.key), match.name);
    }
    HttpReply refusal = Error(405, "method not allowed");
    refusal.AddHeader("Allow", Methods(match.route));
    return refusal;
}

// Read off the raw body, before it is parsed: a body that only mentions the word is sent to a worker
// for nothing, which costs a little time and no harm.
bool ApiRoutes::TakesLong(const HttpRequest& request) const {
    return replayCheck && request.method == "POST" && request.body.find("\"replay\"") != std::string::npos;
}

// The game's reachability test: a service whose store is down should not pass it, or the menu would
// promise a ranking that cannot come.
HttpReply ApiRoutes::Health() const {
    store.CheckReachable();
    return Json(200, {{"ok", true}});
}

HttpReply ApiRoutes::Submit(const HttpRequest& request, const std::string& key) {
    HttpReply refusal;
    // Counted before any check, so a client cannot probe the rules at full speed either.
    if (!AdmitWrite(request, refusal)) {
        return refusal;
    }
    BoardKey(key);
    const Submission submission = InputRules::ParseSubmission(request.body);
    if (!ReplayBacksScore(submission, request, refusal)) {
        return refusal;
    }
    // Without a check a replay proves nothing, so none is kept.
    const std::string_view verifiedReplay =
        replayCheck ? std::string_view(submission.replay) : std::string_view();
    const RankedEntry entry = store.Submit(key, submission.name, submission.score, verifiedReplay);
    return Json(200, {{"name", entry.name}, {"score", entry.score}, {"rank", entry.rank}});
}

HttpReply ApiRoutes::Fetch(const HttpRequest& request, const std::string& key) {
    const int limit = RequestedLimit(request);
    auto rows = nlohmann::json::array();
    for (const RankedEntry& entry : store.Top(key, limit)) {
        rows.push_back({{"rank", entry.rank},
                        {"name", entry.name},
                        {"score", entry.score},
                        {"verified", entry.verified}});
    }
    return Json(200, rows);
}

HttpReply ApiRoutes::StoredReplay(const std::string& key, const std::string& name) {
    InputRules::CheckName(name);
    std::optional<std::string> replay = store.Replay(key, name);
    if (!replay) {
        return Error(404, "not found");
    }
    HttpReply reply;
    reply.contentType = "application/octet-stream";
    reply.body = std::move(*replay);
    return reply;
}

bool ApiRoutes::ReplayBacksScore(const Submission& submission, const HttpRequest& request,
                                 HttpReply& refusal) const {
    if (!replayCheck) {
        return true;
    }
    if (submission.replay.empty()) {
        if (!replayCheck->settings().requireVerified) {
            return true;
        }
        throw BadRequest(
            "this board admits a score only with the replay of the run that reached it: send the "
            "replay file's base64 as \"replay\"");
    }
    try {
        replayCheck->Check(submission.replay, submission.score, request.remoteAddress);
    } catch (const ReplayRefused& refused) {
        refusal = Error(refused.status(), refused.what());
        if (refused.status() == 503) {
            refusal.AddHeader("Retry-After", std::to_string(replayChecksBusyRetrySeconds));
        }
        return false;
    }
    return true;
}

bool ApiRoutes::AdmitWrite(const HttpRequest& request, HttpReply& refusal) {
    const auto wait = writeLimiter.Admit(request.remoteAddress, RateLimiter::Clock::now());
    if (!wait) {
        return true;
    }
    refusal = Error(429, "too many submissions from this address; retry later");
    refusal.AddHeader("Retry-After", std::to_string(RetryAfterSeconds(*wait)));
    return false;
}

}  // namespace server
