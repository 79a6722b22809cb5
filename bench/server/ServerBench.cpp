// Load on the leaderboard service over loopback: submissions, fetches of a full board, and a mix of
// nine fetches to one submission, from 1, 4, 16 and 64 clients at once, each client on a kept-alive
// connection of its own sending its next request as soon as the last is answered (the most the
// service can serve); and the mix from 64 clients paced to 5000 requests per second together
// (MixedAt5000: the latency at that load, counted from the moment each request was due, so a service
// that falls behind shows it). Each runs against every store: SQLite and Redis with the service in
// this process, and Redis behind one and behind two service programs (the clients split between the
// two). The two mixes run again while a crowd of 1000 slow clients holds connections open, each
// sending its request head a byte a second (...WithSlowClients, on the services in this process). Every run
// starts on a fresh board of a hundred entries, so its numbers do not depend on the runs before it. Reports
// requests per second (items_per_second) and the median and 99th-percentile latency of one request over the
// requests of all clients together.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <spdlog/sinks/null_sink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LeaderboardProgram.h"
#include "RedisProcess.h"
#include "TempFolder.h"
#include "server/LeaderboardServer.h"
#include "server/RedisBoardStore.h"
#include "server/SqliteBoardStore.h"

namespace {

using Clock = std::chrono::steady_clock;

// Requests of one run, shared out between its clients: enough for a steady 99th percentile, few
// enough that submissions to SQLite, which take one at a time, finish in seconds.
constexpr int requestsPerRun = 24000;
constexpr int seedEntries = 100;
const std::vector<int> clientCounts = {1, 4, 16, 64};

// One service in this process over the given store, with the write limit off; its log lines are
// formatted but go nowhere, as the programs' go to /dev/null, so the numbers hold the service's own
// work and not a terminal's.
class InProcessService {
public:
    explicit InProcessService(std::unique_ptr<server::BoardStore> boards) : store(std::move(boards)) {
        server::ServerSettings settings;
        settings.port = 0;
        settings.writesPerMinute = 0;
        server = std::make_unique<server::LeaderboardServer>(
            *store, settings,
            std::make_shared<spdlog::logger>("bench", std::make_shared<spdlog::sinks::null_sink_mt>()));
        port = server->Start();
    }

    int Port() const { return port; }

private:
    std::unique_ptr<server::BoardStore> store;
    std::unique_ptr<server::LeaderboardServer> server;
    int port = 0;
};

// Clients that each hold a connection open by sending a request head a byte at a time, one byte a
// second per client, and connect again whenever the service closes them. They come from 20 loopback
// addresses, as a crowd would, not one.
class SlowCrowd {
public:
    SlowCrowd(int port, int size)
        : port(port), sockets(static_cast<std::size_t>(size), -1), sent(sockets.size()) {
        for (std::size_t index = 0; index < sockets.size(); ++index) {
            Open(index);
        }
        trickling = std::thread([this] { Trickle(); });
    }
    ~SlowCrowd() {
        stopping = true;
        trickling.join();
        for (const int socket : sockets) {
            if (socket >= 0) {
                close(socket);
            }
        }
    }
    SlowCrowd(const SlowCrowd&) = delete;
    SlowCrowd& operator=(const SlowCrowd&) = delete;

private:
    static constexpr std::string_view head =
        "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: "
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";

    void Open(std::size_t index) {
        if (sockets[index] >= 0) {
            close(sockets[index]);
        }
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 0x200 + static_cast<std::uint32_t>(index % 20));
        bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        sockets[index] = socket;
        sent[index] = 0;
    }

    void Trickle() {
        while (!stopping) {
            const Clock::time_point next = Clock::now() + std::chrono::seconds(1);
            for (std::size_t index = 0; index < sockets.size() && !stopping; ++index) {
                char ignored[256];
                const bool closed = recv(sockets[index], ignored, sizeof ignored, MSG_DONTWAIT) == 0;
                const char byte = head[sent[index] % head.size()];
                if (closed || send(sockets[index], &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
                    if (closed || (errno != EAGAIN && errno != EINPROGRESS)) {
                        Open(index);
                    }
                    continue;
                }
                ++sent[index];
            }
            std::this_thread::sleep_until(next);
        }
    }

    int port;
    std::vector<int> sockets;
    std::vector<std::size_t> sent;
    std::atomic<bool> stopping{false};
    std::thread trickling;
};

// Where a benchmark sends its requests: client thread i uses ports[i % ports.size()].
struct Target {
    std::string name;
    std::vector<int> ports;
};

using Request =
    std::function<httplib::Result(httplib::Client&, const std::string& boardPath, int thread, int request)>;

httplib::Result Submit(httplib::Client& client, const std::string& boardPath, int thread, int request) {
    const std::string body = "{\"name\":\"T" + std::to_string(thread) + "N" + std::to_string(request % 500) +
                             "\",\"score\":" + std::to_string(request) + "}";
    return client.Post(boardPath, body, "application/json");
}

httplib::Result Fetch(httplib::Client& client, const std::string& boardPath, int, int) {
    return client.Get(boardPath + "?limit=100");
}

// Each client submits on a turn of its own, so the submissions of clients that started together do
// not all arrive at once.
httplib::Result Mixed(httplib::Client& client, const std::string& boardPath, int thread, int request) {
    return (request + thread) % 10 == 0 ? Submit(client, boardPath, thread, request)
                                        : Fetch(client, boardPath, thread, request);
}

httplib::Client ClientFor(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_connection_timeout(std::chrono::seconds(3));
    client.set_read_timeout(std::chrono::seconds(5));
    return client;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
    return values[rank];
}

// What the clients of one run share: its board and every request's latency. Thread 0 prepares it
// before the timed loop and reads it after; Google Benchmark holds every thread at the start and the
// end of that loop, so no other thread touches it meanwhile.
class SharedRun {
public:
    // A board no run has used yet, holding a hundred entries, so every fetch returns a hundred rows.
    // False when the service refuses them.
    bool Prepare(const Target& target, int threads, int slowClients) {
        crowd.reset();
        if (slowClients > 0) {
            crowd = std::make_unique<SlowCrowd>(target.ports.front(), slowClients);
        }
        // Counted over every run, as the Redis runs all share one Redis.
        static long boardsUsed = 0;
        boardPath = fmt::format("/api/boards/{:064x}/entries", ++boardsUsed);
        httplib::Client client = ClientFor(target.ports.front());
        for (int i = 0; i < seedEntries; ++i) {
            const std::string body =
                "{\"name\":\"Seed" + std::to_string(i) + "\",\"score\":" + std::to_string(i * 100) + "}";
            const httplib::Result result = client.Post(boardPath, body, "application/json");
            if (!result || result->status != 200) {
                return ready = false;
            }
        }
        microseconds.assign(static_cast<std::size_t>(threads), {});
        for (std::vector<double>& latencies : microseconds) {
            latencies.reserve(requestsPerRun / static_cast<std::size_t>(threads));
        }
        return ready = true;
    }

    bool Ready() const { return ready; }

    const std::string& BoardPath() const { return boardPath; }

    void Record(int thread, double latency) {
        microseconds[static_cast<std::size_t>(thread)].push_back(latency);
    }

    // Over the requests of every client.
    double Percentile(double fraction) const {
        std::vector<double> all;
        for (const std::vector<double>& latencies : microseconds) {
            all.insert(all.end(), latencies.begin(), latencies.end());
        }
        return ::Percentile(std::move(all), fraction);
    }

    void Finish() { crowd.reset(); }

private:
    bool ready = false;
    std::unique_ptr<SlowCrowd> crowd;
    std::string boardPath;
    std::vector<std::vector<double>> microseconds;
};

// The requests of one benchmark: what each is, from how many clients at once, and at what pace
// (requests per second from all clients together; 0 for as fast as the service answers).
struct Load {
    std::string name;
    Request request;
    std::vector<int> clients;
    double requestsPerSecond = 0.0;
    // Slow clients holding connections open meanwhile.
    int slowClients = 0;
};

// When a paced client's next request is due: the clients take turns evenly, so together they send
// at the load's rate.
class Pace {
public:
    Pace(const Load& load, int clients, int thread)
        : interval(load.requestsPerSecond > 0.0
                       ? std::chrono::duration_cast<Clock::duration>(
                             std::chrono::duration<double>(clients / load.requestsPerSecond))
                       : Clock::duration::zero()),
          offset(interval * thread / clients) {}

    // Waits until request `sent` is due and answers when it was; unpaced, answers now.
    Clock::time_point WaitForTurn(int sent) {
        if (interval == Clock::duration::zero()) {
            return Clock::now();
        }
        if (sent == 0) {
            first = Clock::now() + offset;
        }
        const Clock::time_point due = first + interval * sent;
        std::this_thread::sleep_until(due);
        return due;
    }

private:
    Clock::duration interval;
    Clock::duration offset;
    Clock::time_point first;
};

void RunRequests(benchmark::State& state, const Target& target, const Load& load, SharedRun& run) {
    const int thread = state.thread_index();
    if (thread == 0) {
        run.Prepare(target, state.threads(), load.slowClients);
    }
    httplib::Client client = ClientFor(target.ports[static_cast<std::size_t>(thread) % target.ports.size()]);
    // Opens the connection before the clock starts, as a client that has been talking for a while has.
    const bool connected = static_cast<bool>(client.Get("/health"));
    bool failed = !connected;
    Pace pace(load, state.threads(), thread);
    int sent = 0;
    for (auto _ : state) {
        // After a failure the loop runs out without sending: leaving it early would leave the other
        // threads waiting at its end.
        if (failed || !run.Ready()) {
            continue;
        }
        const Clock::time_point due = pace.WaitForTurn(sent);
        const httplib::Result result = load.request(client, run.BoardPath(), thread, sent++);
        run.Record(thread, std::chrono::duration<double, std::micro>(Clock::now() - due).count());
        failed = !result || result->status != 200;
    }
    if (thread == 0) {
        run.Finish();
    }
    if (failed || !run.Ready()) {
        state.SkipWithError(failed ? "a request failed" : "the board could not be prepared");
        return;
    }
    state.SetItemsProcessed(state.iterations());
    if (thread == 0) {
        state.counters["p50_us"] = run.Percentile(0.50);
        state.counters["p99_us"] = run.Percentile(0.99);
    }
}

constexpr int slowCrowdSize = 1000;

void Register(const std::vector<Target>& targets) {
    static const std::vector<Load> loads = {
        {"Submit", Submit, clientCounts},
        {"Fetch", Fetch, clientCounts},
        {"Mixed", Mixed, clientCounts},
        {"MixedAt5000", Mixed, {64}, 5000.0},
        {"MixedWithSlowClients", Mixed, {64}, 0.0, slowCrowdSize},
        {"MixedAt5000WithSlowClients", Mixed, {64}, 5000.0, slowCrowdSize}};
    for (const Load& load : loads) {
        for (const Target& target : targets) {
            // The crowd comes from this process, so only the services in it are measured under it.
            if (load.slowClients > 0 && target.name.find("process") != std::string::npos) {
                continue;
            }
            auto run = std::make_shared<SharedRun>();
            for (const int clients : load.clients) {
                benchmark::RegisterBenchmark((load.name + "/" + target.name).c_str(),
                                             [&target, &load, run](benchmark::State& state) {
                                                 RunRequests(state, target, load, *run);
                                             })
                    ->Iterations(requestsPerRun / clients)
                    ->Threads(clients)
                    ->UseRealTime();
            }
        }
    }
}

std::vector<std::string> RedisProgramOptions(const RedisProcess& redis) {
    return {"--store", "redis://" + redis.Address().Text(), "--writes-per-minute", "0"};
}

}  // namespace

// Every server starts here, on the main thread, before any benchmark: the programs are tied to the
// thread that started them and end with it.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    TempFolder folder;
    InProcessService sqlite(std::make_unique<server::SqliteBoardStore>(folder.Path() / "leaderboard.db"));
    std::vector<Target> targets = {{"sqlite", {sqlite.Port()}}};

    const auto redisProgram = RedisProcess::FindProgram();
    std::unique_ptr<RedisProcess> redis;
    std::unique_ptr<InProcessService> redisService;
    std::vector<std::unique_ptr<LeaderboardProgram>> programs;
    if (redisProgram) {
        redis = std::make_unique<RedisProcess>(*redisProgram);
        redisService =
            std::make_unique<InProcessService>(std::make_unique<server::RedisBoardStore>(redis->Address()));
        for (int i = 0; i < 3; ++i) {
            programs.push_back(std::make_unique<LeaderboardProgram>(
                LEADERBOARD_SERVER_PROGRAM, RedisProgramOptions(*redis), ServerProcess::Output::Discarded));
        }
        targets.push_back({"redis", {redisService->Port()}});
        targets.push_back({"redis_1_process", {programs[0]->Port()}});
        targets.push_back({"redis_2_processes", {programs[1]->Port(), programs[2]->Port()}});
    } else {
        std::cerr << "redis-server is not installed (Debian package redis-server): only the SQLite store is "
                     "measured\n";
    }
    Register(targets);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
