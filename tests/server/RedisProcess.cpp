/*
 * Runs a redis-server child process for tests. The constructor tries ports until one launch logs
 * that it accepts connections, and Launch then records that port, so Stop followed by Start brings
 * an empty server back at the same address. A stop or a failed launch leaves `process` null, which
 * makes a second Stop harmless.
 */
#include "RedisProcess.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "FreePort.h"
#include "server/RedisConnection.h"

using namespace std::chrono_literals;

std::optional<std::filesystem::path> RedisProcess::FindProgram() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / "redis-server";
        // An empty PATH entry, as in "/bin::/usr/bin", is skipped, since it would give the
        // relative path "redis-server".
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

RedisProcess::RedisProcess(std::filesystem::path program) : program(std::move(program)) {
    // A free port can be taken by another process before redis-server binds it, so each attempt
    // asks for one anew.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (Launch(FreeLoopbackPort())) {
            return;
        }
    }
    throw std::runtime_error("redis-server did not start: " + failedLog);
}

RedisProcess::~RedisProcess() {
    Stop();
}

bool RedisProcess::Launch(int candidatePort) {
    const std::string portText = std::to_string(candidatePort);
    process = std::make_unique<ServerProcess>(
        std::vector<std::string>{program.string(), "--port", portText, "--bind", "127.0.0.1", "--save", "",
                                 "--appendonly", "no", "--dir", folder.Path().string()},
        std::vector<std::string>{});
    if (!process->ReadLogUntil("Ready to accept connections", 10s)) {
        // Copied before the reset, which destroys the log along with the process.
        failedLog = process->Log();
        process.reset();
        return false;
    }
    port = candidatePort;
    return true;
}

void RedisProcess::Stop() {
    if (!process) {
        return;
    }
    process->Signal(SIGTERM);
    // A server still running after 5 s is killed by the ServerProcess destructor in the reset
    // below.
    process->WaitForExit(5s);
    process.reset();
}

void RedisProcess::Start() {
    if (!Launch(port)) {
        throw std::runtime_error("redis-server did not start again on port " + std::to_string(port) + ": " +
                                 failedLog);
    }
}

void RedisProcess::Flush() {
    server::RedisConnection(Address(), 5s).Run({{"FLUSHALL"}});
}
