#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RawConnection.h"
#include "RunningServer.h"

// Clients that keep their connection open between requests hold a worker of the service while they
// are idle, until the read timeout. Sixty-four of them at once, more than the machine has cores,
// must each be answered at once, not after an idle one has timed out, and stay usable.
TEST(LeaderboardKeptAliveConnections, AnswersSixtyFourClientsHoldingTheirConnectionsOpen) {
    server::ServerSettings settings = RunningServer::TestSettings();
    settings.readTimeout = std::chrono::seconds(10);
    RunningServer service(StoreKind::Sqlite, settings);
    const std::string request =
        fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", EntriesPath(BoardKey()));
    constexpr int clients = 64;
    // Well inside the read timeout, so a client left waiting for a worker fails here.
    constexpr auto patience = std::chrono::seconds(3);
    std::vector<std::unique_ptr<RawConnection>> connections;
    for (int client = 0; client < clients; ++client) {
        connections.push_back(std::make_unique<RawConnection>(service.Port(), patience));
        connections.back()->Send(request);
        ASSERT_TRUE(connections.back()->ReadReply().starts_with("HTTP/1.1 200"))
            << "client " << client << " got no answer while " << client << " others stayed connected";
    }
    for (int client = 0; client < clients; ++client) {
        connections[static_cast<std::size_t>(client)]->Send(request);
        EXPECT_TRUE(connections[static_cast<std::size_t>(client)]->ReadReply().starts_with("HTTP/1.1 200"))
            << "second request of client " << client;
    }
}
