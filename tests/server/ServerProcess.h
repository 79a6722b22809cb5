#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// The leaderboard-server program run as a child process, its log read through a pipe.
class ServerProcess {
public:
    // `environment` entries (NAME=value) are added to, or replace, this process's environment.
    ServerProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Reads the log until it contains `text` and returns the log so far; empty if `text` did not
    // come within `patience` or the program closed its log first.
    std::optional<std::string> ReadLogUntil(const std::string& text, std::chrono::milliseconds patience);
    void Signal(int signal);
    // The exit status, or empty when the program did not exit within `patience`.
    std::optional<int> WaitForExit(std::chrono::milliseconds patience);
    // Everything the program wrote to its log (reads the rest once it has exited).
    std::string Log();

private:
    bool ReadMore(std::chrono::milliseconds patience);

    pid_t pid = -1;
    int logPipe = -1;
    std::string log;
};
