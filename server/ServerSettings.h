#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "server/InputRules.h"

namespace server {

// How the service listens and how much it lets one client do.
struct ServerSettings {
    // Address to listen on; loopback unless the service is meant to be reached from elsewhere.
    std::string host = "127.0.0.1";
    // TCP port; 0 picks a free one, which LeaderboardServer::Start reports.
    int port = 8787;
    // Submissions admitted per client address in any minute; 0 turns the limit off.
    int writesPerMinute = 30;
    // The keep-alive idle timeout: how long a connection may wait between requests, or stay silent
    // in the middle of one, before the service closes it.
    std::chrono::milliseconds readTimeout{5000};
    // Time for a whole request head (request line and header fields), counted from the moment the
    // service starts waiting for it, however the bytes trickle in.
    std::chrono::milliseconds headTimeout{10'000};
    // Time for a whole request body once its head has arrived; replies get as long to be taken.
    std::chrono::milliseconds bodyTimeout{10'000};
    // Request line and header fields together; a longer head gets 431.
    std::size_t maxHeadBytes = 16 * 1024;
    // The largest request body read; a longer one gets 400 before any of it is read or decoded. The
    // default fits a submission carrying the largest replay in base64, which the game sends whether
    // or not the service checks replays; a body without a replay is held to 4096 bytes all the same.
    std::size_t maxBodyBytes = InputRules::maxBodyBytes;

    // Open connections from one client address, and in all; a connection beyond either is refused
    // at once.
    int maxConnectionsPerAddress = 128;
    int maxConnections = 4096;
    // Threads reading and writing connections and answering requests; a store call holds one only
    // as long as the store takes.
    int ioThreads = 16;
    // Threads for the requests that take seconds: submissions whose replay is played back. The
    // replay checks limit how many run at once; a request beyond them is refused at once.
    int workerThreads = 8;
    // Origins (scheme, host and port, as a browser sends them) whose pages may call the API; none by
    // default.
    std::vector<std::string> allowedOrigins;
};

}  // namespace server
