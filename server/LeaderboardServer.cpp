/*
 * Wires the store, write limiter, routes, CORS policy and listener into one service. The listener
 * calls Answer for each request; RoutesReply runs the routes and turns whatever they throw into an
 * error reply, and the CORS policy is then applied to the result, errors included.
 */
#include "server/LeaderboardServer.h"

#include <string>

#include "server/BadRequest.h"
#include "server/HttpListener.h"
#include "server/PrintableText.h"
#include "server/StoreUnavailable.h"

namespace server {
namespace {

// A store that is busy or down is usually back within seconds.
constexpr int storeRetrySeconds = 5;

HttpReply Unavailable() {
    HttpReply reply = ApiRoutes::Error(503, "the leaderboard store is unavailable; retry later");
    reply.AddHeader("Retry-After", std::to_string(storeRetrySeconds));
    return reply;
}

}  // namespace

// The parameter settings is moved from first, so later initializers read this->settings. http
// comes last because its callbacks use routes and cors, and it is therefore destroyed before them.
LeaderboardServer::LeaderboardServer(BoardStore& store, ServerSettings settings,
                                     std::shared_ptr<spdlog::logger> log)
    : settings(std::move(settings)),
      log(std::move(log)),
      writeLimiter(store.MakeRateLimiter(this->settings.writesPerMinute, std::chrono::minutes(1))),
      routes(store, *writeLimiter),
      cors(this->settings.allowedOrigins),
      http(std::make_unique<HttpListener>(
          this->settings, [this](const HttpRequest& request) { return Answer(request); },
          [this](const HttpRequest& request) { return routes.TakesLong(request); }, *this->log)) {}

// Joins the serving threads while the members their callbacks use still exist.
LeaderboardServer::~LeaderboardServer() {
    Stop();
}

int LeaderboardServer::Start() {
    return http->Start();
}

bool LeaderboardServer::IsServing() const {
    return http->IsServing();
}

void LeaderboardServer::Stop() {
    http->Stop();
}

HttpReply LeaderboardServer::Answer(const HttpRequest& request) {
    HttpReply reply = RoutesReply(request);
    cors.Apply(request, reply);
    return reply;
}

HttpReply LeaderboardServer::RoutesReply(const HttpRequest& request) {
    try {
        return routes.Answer(request);
    } catch (const BadRequest& refusal) {
        // The client sees this text as it is, and nothing is logged as a failure.
        return ApiRoutes::Error(400, refusal.what());
    } catch (const StoreUnavailable& outage) {
        LogFailure(request, outage.what());
        return Unavailable();
    } catch (const std::exception& failure) {
        // The detail goes to the log alone; the client gets a fixed text.
        LogFailure(request, failure.what());
        return ApiRoutes::Error(500, "internal error");
    } catch (...) {
        LogFailure(request, "unknown error");
        return ApiRoutes::Error(500, "internal error");
    }
}

void LeaderboardServer::LogFailure(const HttpRequest& request, std::string_view failure) const {
    log->error("{} {} failed: {}", PrintableText(request.method), PrintableText(request.target.Path()),
               failure);
}

}  // namespace server
