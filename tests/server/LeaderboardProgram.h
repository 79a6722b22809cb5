#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ServerProcess.h"

// The leaderboard-server program as a child process on a free loopback port, started with the given
// options and ready once it answers HTTP.
class LeaderboardProgram {
public:
    // Throws std::runtime_error with the program's log when it does not come up.
    LeaderboardProgram(const std::filesystem::path& program, const std::vector<std::string>& options,
                       ServerProcess::Output output = ServerProcess::Output::Kept);

    int Port() const { return port; }
    httplib::Client Client() const;
    ServerProcess& Process() { return *process; }

private:
    // False when the program exited instead of answering.
    bool Launch(const std::filesystem::path& program, const std::vector<std::string>& options,
                ServerProcess::Output output);

    int port = 0;
    std::unique_ptr<ServerProcess> process;
};
