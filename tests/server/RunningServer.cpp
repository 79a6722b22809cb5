/*
 * Runs the leaderboard service inside the test process, over a store that can be reopened. The
 * constructors all end in the one that takes a store opener; Launch calls that opener, builds the
 * server on the result and records the port it got. Restart goes through Launch again, so a client
 * made earlier still points at the old port.
 */
#include "RunningServer.h"

#include <spdlog/sinks/ostream_sink.h>

#include <csignal>

#include "server/RedisBoardStore.h"

namespace {

// Tests close connections while the service may still be replying; that must not end the process.
const bool brokenPipesIgnored = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}();

}  // namespace

server::ServerSettings RunningServer::TestSettings() {
    server::ServerSettings settings;
    settings.host = "127.0.0.1";
    settings.port = 0;
    settings.writesPerMinute = 0;
    settings.readTimeout = std::chrono::milliseconds(1000);
    return settings;
}

// The opener reads `folder` only when Launch calls it, after the members are built; a restart
// finds the same database file again.
RunningServer::RunningServer(StoreKind kind, server::ServerSettings settings)
    : RunningServer([this, kind] { return OpenTestStore(kind, folder.Path() / "leaderboard.db"); },
                    std::move(settings)) {}

RunningServer::RunningServer(server::RedisAddress redis, server::ServerSettings settings)
    : RunningServer([redis] { return std::make_unique<server::RedisBoardStore>(redis); },
                    std::move(settings)) {}

RunningServer::RunningServer(std::function<std::unique_ptr<server::BoardStore>()> openStore,
                             server::ServerSettings settings)
    : openStore(std::move(openStore)),
      settings(std::move(settings)),
      log(std::make_shared<spdlog::logger>("requests",
                                           std::make_shared<spdlog::sinks::ostream_sink_mt>(logText))) {
    // Only the message itself is logged, so tests can search the text without timestamps or
    // levels.
    log->set_pattern("%v");
    Launch();
}

RunningServer::~RunningServer() {
    Stop();
}

void RunningServer::Launch() {
    store = openStore();
    server = std::make_unique<server::LeaderboardServer>(*store, settings, log);
    port = server->Start();
}

httplib::Client RunningServer::Client() const {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(std::chrono::seconds(5));
    client.set_read_timeout(std::chrono::seconds(5));
    client.set_tcp_nodelay(true);
    return client;
}

void RunningServer::Restart() {
    Stop();
    // Closes the old store before Launch opens the next; assigning over it would have both open at
    // once.
    store.reset();
    Launch();
}

void RunningServer::Stop() {
    if (server) {
        server->Stop();
    }
}

std::string BoardKey(char variant) {
    // 63 letters and the variant make 64 characters, so two variants differ only in the last one.
    return std::string(63, 'a') + variant;
}

std::string EntriesPath(const std::string& key) {
    return "/api/boards/" + key + "/entries";
}

std::string SubmissionBody(const std::string& name, long long score) {
    return nlohmann::json{{"name", name}, {"score", score}}.dump();
}

nlohmann::json JsonBody(const httplib::Result& result) {
    if (!result) {
        return nullptr;
    }
    // With exceptions turned off, a bad body yields a discarded value, which becomes null below.
    auto parsed = nlohmann::json::parse(result->body, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json(nullptr) : parsed;
}
