#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "RawConnection.h"
#include "RunningServer.h"

using namespace std::chrono_literals;

namespace {

const std::string host = "Host: 127.0.0.1\r\n";

std::string Get(const std::string& path, const std::string& headers = "") {
    return "GET " + path + " HTTP/1.1\r\n" + host + headers + "\r\n";
}

std::string Post(const std::string& headers, const std::string& body) {
    return "POST " + EntriesPath(BoardKey()) + " HTTP/1.1\r\n" + host + headers + "\r\n" + body;
}

std::string Chunked(const std::string& body) {
    return fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body);
}

// The resident size of this process, which holds the service.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

struct Framing {
    std::string what;
    std::string request;
    // The replies, in order, as the start of each status line and a part of its head or body.
    std::vector<std::pair<std::string, std::string>> replies;
};

}  // namespace

// Requests framed in ways an ordinary client never sends, each on a connection of its own.
TEST(LeaderboardFraming, RefusesAmbiguousBodiesAndAnswersEveryRequestInOrder) {
    RunningServer service;
    const std::string body = SubmissionBody("Budi", 5);
    const std::string length = fmt::format("Content-Length: {}\r\n", body.size());
    const std::string unread = "request body needs a Content-Length header";
    const std::vector<Framing> cases = {
        {"two different lengths", Post(length + "Content-Length: 3\r\n", body), {{"HTTP/1.1 400", ""}}},
        {"the same length twice", Post(length + length, body), {{"HTTP/1.1 400", ""}}},
        {"a length list",
         Post(fmt::format("Content-Length: {0}, {0}\r\n", body.size()), body),
         {{"HTTP/1.1 400", ""}}},
        {"gzip", Post(length + "Transfer-Encoding: gzip\r\n", body), {{"HTTP/1.1 400", ""}}},
        {"chunked after gzip",
         Post("Transfer-Encoding: gzip, chunked\r\n", Chunked(body)),
         {{"HTTP/1.1 400", ""}}},
        {"chunked beyond the limit",
         Post("Transfer-Encoding: chunked\r\n", Chunked(std::string(800'000, ' '))),
         {{"HTTP/1.1 400", unread}}},
        {"a length and chunked",
         Post(length + "Transfer-Encoding: chunked\r\n", Chunked(body)),
         {{"HTTP/1.1 400", ""}}},
        {"a ranking with many ranges",
         Get(EntriesPath(BoardKey()), "Range: bytes=0-,0-,0-,0-,0-,0-\r\n"),
         {{"HTTP/1.1 200", "[]"}}},
        {"PUT on the entries",
         "PUT " + EntriesPath(BoardKey()) + " HTTP/1.1\r\n" + host + length + "\r\n" + body,
         {{"HTTP/1.1 405", "Allow: GET, POST, OPTIONS"}}},
        {"PATCH on the health check",
         "PATCH /health HTTP/1.1\r\n" + host + "Content-Length: 0\r\n\r\n",
         {{"HTTP/1.1 405", "Allow: GET, OPTIONS"}}},
        {"a garbled request line", "GET\x01 / HTTP/1.1\r\n\r\n", {{"HTTP/1.1 400", "bad request"}}},
        {"not HTTP at all", "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n", {{"HTTP/1.1 400", ""}}},
        {"three requests sent at once",
         Get("/health") + Post(length, body) + Get("/nope") +
             Get(EntriesPath(BoardKey()), "Connection: close\r\n"),
         {{"HTTP/1.1 200", "{\"ok\":true}"},
          {"HTTP/1.1 200", "\"rank\":1"},
          {"HTTP/1.1 404", "not found"},
          {"HTTP/1.1 200", "\"name\":\"Budi\""}}},
    };
    for (const Framing& framing : cases) {
        SCOPED_TRACE(framing.what);
        RawConnection connection(service.Port(), 3s);
        connection.TrySend(framing.request);
        for (const auto& [status, part] : framing.replies) {
            const std::string reply = connection.ReadReply();
            EXPECT_TRUE(reply.starts_with(status)) << reply;
            EXPECT_NE(reply.find(part), std::string::npos) << reply;
            EXPECT_EQ(reply.find("multipart"), std::string::npos) << reply;
        }
    }
    // Only the pipelined submission was written.
    EXPECT_EQ(service.Store().Top(BoardKey(), 10), (std::vector<server::RankedEntry>{{1, "Budi", 5}}));
}

struct Limit {
    std::string what;
    std::function<void(server::ServerSettings&)> set;
    // Plays the client against the service's port; returns what the service sent.
    std::function<std::string(int port, bool& closedByService)> play;
    // The start of what the service sends; empty when it just closes the connection.
    std::string reply;
};

std::string Trickle(RawConnection& connection, const std::string& bytes, std::chrono::milliseconds pause,
                    bool& closed) {
    for (const char byte : bytes) {
        if (!connection.TrySend(std::string_view(&byte, 1))) {
            break;
        }
        std::this_thread::sleep_for(pause);
    }
    const std::string received = connection.ReadUntilClosed();
    closed = connection.ClosedByService();
    return received;
}

// Each limit against the client it is there for. The test service's limits are a second or so, and
// the test's patience several, so a limit that does not hold shows as a connection left open.
TEST(LeaderboardLimits, CloseOrRefuseTheClientsBeyondEachLimit) {
    const std::string body = SubmissionBody("Budi", 5);
    const std::vector<Limit> limits = {
        {"a head trickling in within the silence limit, past the head deadline",
         [](auto& settings) { settings.headTimeout = 1500ms; },
         [](int port, bool& closed) {
             RawConnection connection(port, 8s);
             return Trickle(connection, Get("/health", std::string(200, 'X') + ": y\r\n"), 250ms, closed);
         },
         ""},
        {"a body trickling in, past the body deadline", [](auto& settings) { settings.bodyTimeout = 1500ms; },
         [&](int port, bool& closed) {
             RawConnection connection(port, 8s);
             connection.Send(Post(fmt::format("Content-Length: {}\r\n", body.size() + 100), ""));
             return Trickle(connection, body + std::string(100, ' '), 250ms, closed);
         },
         ""},
        {"a kept-alive connection left idle", [](auto&) {},
         [](int port, bool& closed) {
             RawConnection connection(port, 8s);
             connection.Send(Get("/health"));
             connection.ReadReply();
             connection.ReadUntilClosed();
             closed = connection.ClosedByService();
             return std::string();
         },
         ""},
        {"a head beyond its size", [](auto& settings) { settings.maxHeadBytes = 4096; },
         [](int port, bool& closed) {
             RawConnection connection(port, 8s);
             connection.TrySend(Get("/health", "Cookie: " + std::string(5000, 'c') + "\r\n"));
             const std::string reply = connection.ReadUntilClosed();
             closed = connection.ClosedByService();
             return reply;
         },
         "HTTP/1.1 431"},
        {"a body beyond the limit, refused before it is sent",
         [](auto& settings) { settings.maxBodyBytes = 8192; },
         [](int port, bool& closed) {
             RawConnection connection(port, 8s);
             connection.Send(Post("Content-Length: 9000\r\n", ""));
             const std::string reply = connection.ReadUntilClosed();
             closed = connection.ClosedByService();
             return reply;
         },
         "HTTP/1.1 400"},
        {"one connection more than an address may hold",
         [](auto& settings) { settings.maxConnectionsPerAddress = 3; },
         [](int port, bool& closed) {
             std::vector<std::unique_ptr<RawConnection>> held;
             for (int i = 0; i < 3; ++i) {
                 held.push_back(std::make_unique<RawConnection>(port, 8s, "127.0.0.5"));
             }
             // Another address is not held back by them.
             RawConnection other(port, 3s, "127.0.0.6");
             other.Send(Get("/health"));
             if (!other.ReadReply().starts_with("HTTP/1.1 200")) {
                 return std::string("another address was refused too");
             }
             RawConnection extra(port, 8s, "127.0.0.5");
             const std::string reply = extra.ReadUntilClosed();
             closed = extra.ClosedByService();
             return reply;
         },
         "HTTP/1.1 503"},
        {"one connection more than the service holds", [](auto& settings) { settings.maxConnections = 4; },
         [](int port, bool& closed) {
             std::vector<std::unique_ptr<RawConnection>> held;
             for (int i = 0; i < 4; ++i) {
                 held.push_back(std::make_unique<RawConnection>(port, 8s, fmt::format("127.0.0.{}", 10 + i)));
             }
             RawConnection extra(port, 8s, "127.0.0.20");
             const std::string reply = extra.ReadUntilClosed();
             closed = extra.ClosedByService();
             return reply;
         },
         "HTTP/1.1 503"},
    };
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.what);
        server::ServerSettings settings = RunningServer::TestSettings();
        limit.set(settings);
        RunningServer service(StoreKind::Sqlite, settings);
        bool closed = false;
        const std::string received = limit.play(service.Port(), closed);
        EXPECT_TRUE(closed) << "the connection was left open";
        EXPECT_TRUE(received.starts_with(limit.reply)) << received;
        if (limit.reply.empty()) {
            EXPECT_EQ(received, "");
        }
    }
}

// Two hundred clients sending their heads a byte at a time, each byte in time for the silence
// limit: they cost the service memory, not its attention, and an honest client is answered at once
// all along.
TEST(LeaderboardLimits, AnswersAnHonestClientWhileTwoHundredSlowOnesHoldTheirConnections) {
    server::ServerSettings settings = RunningServer::TestSettings();
    settings.headTimeout = 10s;
    RunningServer service(StoreKind::Sqlite, settings);
    constexpr int slowClients = 200;
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < slowClients; ++i) {
        // Spread over addresses, as a crowd of attackers would be, under the per-address cap.
        slow.push_back(
            std::make_unique<RawConnection>(service.Port(), 1s, fmt::format("127.0.1.{}", 1 + i % 50)));
    }
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        const std::string head = Get("/health", std::string(100, 'X') + ": y\r\n");
        for (std::size_t at = 0; !done && at < head.size(); ++at) {
            for (auto& connection : slow) {
                connection->TrySend(std::string_view(&head[at], 1));
            }
            std::this_thread::sleep_for(300ms);
        }
    });
    // Each answer must come well inside one second; a service whose threads the slow clients held
    // would leave it waiting for seconds.
    RawConnection honest(service.Port(), 1s);
    for (int request = 0; request < 15; ++request) {
        honest.Send(Get("/health"));
        ASSERT_TRUE(honest.ReadReply().starts_with("HTTP/1.1 200")) << "request " << request;
        std::this_thread::sleep_for(200ms);
    }
    done = true;
    trickle.join();
    for (auto& connection : slow) {
        EXPECT_EQ(connection->ReadAvailable(), "") << "a slow client was answered before its head was whole";
    }
}

// Millions of short header lines, from four connections at once: each is cut off at the head size
// limit with 431, and the service does not grow by what they sent.
TEST(LeaderboardLimits, CutsOffAFloodOfHeaderLinesWith431InBoundedMemory) {
    RunningServer service;
    const long before = ResidentKilobytes();
    std::vector<std::thread> floods;
    std::atomic<int> refused{0};
    for (int i = 0; i < 4; ++i) {
        floods.emplace_back([&] {
            RawConnection connection(service.Port(), 5s);
            std::string lines;
            while (lines.size() < 64 * 1024) {
                lines += "X: y\r\n";
            }
            // Up to 40 MB, watching for the refusal between chunks.
            std::string received;
            connection.TrySend("GET /health HTTP/1.1\r\n");
            for (int chunk = 0; chunk < 640 && !received.starts_with("HTTP/1.1 431"); ++chunk) {
                if (!connection.TrySend(lines)) {
                    break;
                }
                received += connection.ReadAvailable();
            }
            received += connection.ReadUntilClosed();
            refused += received.starts_with("HTTP/1.1 431") ? 1 : 0;
        });
    }
    for (std::thread& flood : floods) {
        flood.join();
    }
    EXPECT_EQ(refused, 4);
    EXPECT_LT(ResidentKilobytes() - before, 50 * 1024) << "grew from " << before << " kB";
    EXPECT_EQ(service.Client().Get("/health")->status, 200);
}
