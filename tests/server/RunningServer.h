#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "TempFolder.h"
#include "server/LeaderboardServer.h"
#include "server/LeaderboardStore.h"
#include "server/ServerSettings.h"

// The real leaderboard service in this process on a free loopback port, over a database in a fresh
// temporary folder, with its log kept for inspection.
class RunningServer {
public:
    // Settings for tests: loopback, a free port, no write limit, a short read timeout.
    static server::ServerSettings TestSettings();

    explicit RunningServer(server::ServerSettings settings = TestSettings());
    ~RunningServer();

    httplib::Client Client() const;
    int Port() const { return port; }
    const std::filesystem::path& DatabaseFile() const { return databaseFile; }
    server::LeaderboardStore& Store() { return *store; }

    // Stops the service and closes the database, then opens both again (on a new port).
    void Restart();
    // Stops the service; afterwards the log holds a line for every request it answered.
    void Stop();
    std::string LogText() const { return logText.str(); }

private:
    void Launch();

    TempFolder folder;
    std::filesystem::path databaseFile;
    server::ServerSettings settings;
    std::ostringstream logText;
    std::shared_ptr<spdlog::logger> log;
    std::unique_ptr<server::LeaderboardStore> store;
    std::unique_ptr<server::LeaderboardServer> server;
    int port = 0;
};

// A board key in the accepted form; `variant` gives distinct boards.
std::string BoardKey(char variant = '0');
std::string EntriesPath(const std::string& key);
std::string SubmissionBody(const std::string& name, long long score);
// The body of a reply as JSON; null when it is not JSON at all.
nlohmann::json JsonBody(const httplib::Result& result);
