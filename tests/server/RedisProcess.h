#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "ServerProcess.h"
#include "TempFolder.h"
#include "server/RedisAddress.h"

// A redis-server of its own: a free loopback port, nothing saved to disk, a fresh temporary folder
// as its working folder. Stopped when destroyed.
class RedisProcess {
public:
    // The redis-server program found on PATH; empty when it is not installed.
    static std::optional<std::filesystem::path> FindProgram();

    // Starts the server and waits until it accepts connections. Throws std::runtime_error with the
    // server's log when it does not come up.
    explicit RedisProcess(std::filesystem::path program);
    ~RedisProcess();
    RedisProcess(const RedisProcess&) = delete;
    RedisProcess& operator=(const RedisProcess&) = delete;

    server::RedisAddress Address() const { return {"127.0.0.1", port}; }
    // Stops the server, closing every client's connection; everything it held is lost.
    void Stop();
    // Starts it again on the same port.
    void Start();
    // Deletes every key.
    void Flush();

private:
    // False when the server exited instead of coming up (the port was taken, say).
    bool Launch(int candidatePort);

    std::filesystem::path program;
    TempFolder folder;
    std::string failedLog;
    int port = 0;
    std::unique_ptr<ServerProcess> process;
};
