#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A server program (leaderboard-server, redis-server) run as a child process, its log read through a
// pipe or thrown away. The child is killed when the thread that started it ends, so a test that
// crashes leaves no server behind.
class ServerProcess {
public:
    enum class Output { Kept, Discarded };

    // `environment` entries (NAME=value) are added to, or replace, this process's environment. A
    // discarded log suits a program run under load, whose log nobody reads and whose pipe would fill.
    ServerProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                  Output output = Output::Kept);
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
