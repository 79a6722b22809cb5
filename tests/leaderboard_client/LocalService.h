#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/LeaderboardServer.h"
#include "server/SqliteBoardStore.h"

// The real leaderboard service in this process, on a free loopback port, over a database in a
// fresh temporary folder that goes away with it. Writes are not rate limited.
class LocalService {
public:
    LocalService();
    ~LocalService();
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    std::filesystem::path folder;
    std::unique_ptr<server::SqliteBoardStore> store;
    std::unique_ptr<server::LeaderboardServer> service;
    int port = 0;
};
