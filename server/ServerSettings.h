#pragma once

#include <chrono>
#include <string>

namespace server {

// How the service listens and how much it lets one client do.
struct ServerSettings {
    // Address to listen on; loopback unless the service is meant to be reached from elsewhere.
    std::string host = "127.0.0.1";
    // TCP port; 0 picks a free one, which LeaderboardServer::Start reports.
    int port = 8787;
    // Submissions admitted per client address in any minute; 0 turns the limit off.
    int writesPerMinute = 30;
    // How long a connection may stay silent mid-request (or idle between requests) before the
    // service drops it, so a stalled client cannot hold a worker.
    std::chrono::milliseconds readTimeout{5000};
    // Threads serving connections. A kept-alive connection holds its worker until the client closes
    // it or falls silent for readTimeout, so clients beyond this count wait that long for a turn.
    // Workers spend their time waiting on sockets and the store, so twice the 64 clients the service
    // is measured with costs little more than their stacks.
    int workerThreads = 128;
};

}  // namespace server
