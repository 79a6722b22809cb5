#pragma once

#include <httplib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "TempFolder.h"
#include "TestStores.h"
#include "server/BoardStore.h"
#include "server/LeaderboardServer.h"
#include "server/RedisAddress.h"
#include "server/ServerSettings.h"

// The real leaderboard service in this process on a free loopback port, over a store of the given
// kind (a SQLite database in a fresh temporary folder, or the shared Redis) or over a Redis of the
// test's own, with its log kept for inspection.
class RunningServer {
public:
    // Settings for tests: loopback, a free port, no write limit, a short read timeout.
    static server::ServerSettings TestSettings();

    explicit RunningServer(StoreKind kind = StoreKind::Sqlite,
                           server::ServerSettings settings = TestSettings());
    explicit RunningServer(server::RedisAddress redis, server::ServerSettings settings = TestSettings());
    // Over the store openStore opens, at the start and at each restart.
    explicit RunningServer(std::function<std::unique_ptr<server::BoardStore>()> openStore,
                           server::ServerSettings settings = TestSettings());
    ~RunningServer();

    httplib::Client Client() const;
    int Port() const { return port; }
    server::BoardStore& Store() { return *store; }

    // Stops the service and closes the store, then opens both again (on a new port).
    void Restart();
    // Stops the service; afterwards the log holds a line for every request it answered.
    void Stop();
    std::string LogText() const { return logText.str(); }

private:
    void Launch();

    TempFolder folder;
    std::function<std::unique_ptr<server::BoardStore>()> openStore;
    server::ServerSettings settings;
    std::ostringstream logText;
    std::shared_ptr<spdlog::logger> log;
    std::unique_ptr<server::BoardStore> store;
    std::unique_ptr<server::LeaderboardServer> server;
    int port = 0;
};

// A board key in the accepted form; `variant` gives distinct boards.
std::string BoardKey(char variant = '0');
std::string EntriesPath(const std::string& key);
std::string SubmissionBody(const std::string& name, long long score);
// The body of a reply as JSON; null when it is not JSON at all.
nlohmann::json JsonBody(const httplib::Result& result);
