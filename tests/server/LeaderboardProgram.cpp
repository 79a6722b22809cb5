#include "LeaderboardProgram.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "FreePort.h"

using namespace std::chrono_literals;

LeaderboardProgram::LeaderboardProgram(const std::filesystem::path& program,
                                       const std::vector<std::string>& options,
                                       ServerProcess::Output output) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (Launch(program, options, output)) {
            return;
        }
    }
    throw std::runtime_error("leaderboard-server did not start: " + process->Log());
}

// Any HTTP answer will do: with its store down the program still answers, with 503. An exit instead
// most likely means the port was taken meanwhile.
bool LeaderboardProgram::Launch(const std::filesystem::path& program, const std::vector<std::string>& options,
                                ServerProcess::Output output) {
    port = FreeLoopbackPort();
    std::vector<std::string> arguments = {program.string(), "--host", "127.0.0.1", "--port",
                                          std::to_string(port)};
    arguments.insert(arguments.end(), options.begin(), options.end());
    process = std::make_unique<ServerProcess>(arguments, std::vector<std::string>{}, output);
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (Client().Get("/health")) {
            return true;
        }
        if (process->WaitForExit(20ms)) {
            return false;
        }
    }
    throw std::runtime_error("leaderboard-server did not answer within 20 s: " + process->Log());
}

httplib::Client LeaderboardProgram::Client() const {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(1s);
    client.set_read_timeout(5s);
    client.set_tcp_nodelay(true);
    return client;
}
