#include "server/ApiRoutes.h"

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/BadRequest.h"
#include "server/InputRules.h"
#include "server/ReplayRefused.h"

namespace server {
namespace {

constexpr const char* jsonType = "application/json";
// The key part matches empty too, so a missing key is reported as a bad key rather than as 404.
constexpr const char* entriesRoute = R"(/api/boards/([^/]*)/entries)";

void ReplyJson(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(), jsonType);
}

std::string BoardKey(const httplib::Request& request) {
    std::string key = request.matches[1];
    InputRules::CheckBoardKey(key);
    return key;
}

int RequestedLimit(const httplib::Request& request) {
    switch (request.get_param_value_count("limit")) {
        case 0:
            return InputRules::ParseLimit(std::nullopt);
        case 1:
            return InputRules::ParseLimit(request.get_param_value("limit"));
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

void ApiRoutes::Install(httplib::Server& server) {
    server.Get("/health", [this](const httplib::Request& request, httplib::Response& response) {
        Health(request, response);
    });
    server.Post(entriesRoute, [this](const httplib::Request& request, httplib::Response& response) {
        Submit(request, response);
    });
    server.Get(entriesRoute, [this](const httplib::Request& request, httplib::Response& response) {
        Fetch(request, response);
    });
}

void ApiRoutes::ReplyError(httplib::Response& response, int status, std::string_view message) {
    ReplyJson(response, status, {{"error", message}});
}

// The game's reachability test: a service whose store is down should not pass it, or the menu would
// promise a ranking that cannot come.
void ApiRoutes::Health(const httplib::Request&, httplib::Response& response) const {
    store.CheckReachable();
    ReplyJson(response, 200, {{"ok", true}});
}

void ApiRoutes::Submit(const httplib::Request& request, httplib::Response& response) {
    // Counted before any check, so a client cannot probe the rules at full speed either.
    if (!AdmitWrite(request, response)) {
        return;
    }
    const std::string key = BoardKey(request);
    const Submission submission = InputRules::ParseSubmission(request.body);
    if (!ReplayBacksScore(submission, response)) {
        return;
    }
    const RankedEntry entry = store.Submit(key, submission.name, submission.score);
    ReplyJson(response, 200, {{"name", entry.name}, {"score", entry.score}, {"rank", entry.rank}});
}

void ApiRoutes::Fetch(const httplib::Request& request, httplib::Response& response) {
    const std::string key = BoardKey(request);
    const int limit = RequestedLimit(request);
    auto rows = nlohmann::json::array();
    for (const RankedEntry& entry : store.Top(key, limit)) {
        rows.push_back({{"rank", entry.rank}, {"name", entry.name}, {"score", entry.score}});
    }
    ReplyJson(response, 200, rows);
}

bool ApiRoutes::ReplayBacksScore(const Submission& submission, httplib::Response& response) const {
    if (!replayCheck) {
        return true;
    }
    if (submission.replay.empty()) {
        throw BadRequest(
            "this board admits a score only with the replay of the run that reached it: send the "
            "replay file's base64 as \"replay\"");
    }
    try {
        replayCheck->Check(submission.replay, submission.score);
    } catch (const ReplayRefused& refusal) {
        ReplyError(response, refusal.status(), refusal.what());
        return false;
    }
    return true;
}

bool ApiRoutes::AdmitWrite(const httplib::Request& request, httplib::Response& response) {
    const auto wait = writeLimiter.Admit(request.remote_addr, RateLimiter::Clock::now());
    if (!wait) {
        return true;
    }
    response.set_header("Retry-After", std::to_string(RetryAfterSeconds(*wait)));
    ReplyError(response, 429, "too many submissions from this address; retry later");
    return false;
}

}  // namespace server
