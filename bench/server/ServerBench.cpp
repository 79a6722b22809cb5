// Load on the leaderboard service over loopback: submissions, fetches of a full board, and a mix of
// nine fetches to one submission, from 1, 4, 8 and 16 clients at once. Each runs against every store:
// SQLite and Redis with the service in this process, and Redis behind one and behind two service
// programs (the clients split between the two). Reports requests per second (items_per_second) and
// the median and 99th-percentile latency of one request.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <spdlog/sinks/null_sink.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "LeaderboardProgram.h"
#include "RedisProcess.h"
#include "TempFolder.h"
#include "server/LeaderboardServer.h"
#include "server/RedisBoardStore.h"
#include "server/SqliteBoardStore.h"

namespace {

constexpr int requestsPerClient = 3000;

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

// Where a benchmark sends its requests: client thread i uses ports[i % ports.size()]. Each target
// has a board of its own.
struct Target {
    std::string name;
    std::vector<int> ports;
    std::string boardPath;
};

using Request = std::function<httplib::Result(httplib::Client&, const Target&, int thread, int request)>;

httplib::Result Submit(httplib::Client& client, const Target& target, int thread, int request) {
    const std::string body = "{\"name\":\"T" + std::to_string(thread) + "N" + std::to_string(request % 500) +
                             "\",\"score\":" + std::to_string(request) + "}";
    return client.Post(target.boardPath, body, "application/json");
}

httplib::Result Fetch(httplib::Client& client, const Target& target, int, int) {
    return client.Get(target.boardPath + "?limit=100");
}

httplib::Result Mixed(httplib::Client& client, const Target& target, int thread, int request) {
    return request % 10 == 0 ? Submit(client, target, thread, request)
                             : Fetch(client, target, thread, request);
}

httplib::Client ClientFor(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_connection_timeout(std::chrono::seconds(3));
    client.set_read_timeout(std::chrono::seconds(5));
    return client;
}

// A full board before the clients start, so every fetch returns a hundred rows.
void Seed(const Target& target) {
    httplib::Client client = ClientFor(target.ports.front());
    for (int i = 0; i < 100; ++i) {
        const std::string body =
            "{\"name\":\"Seed" + std::to_string(i) + "\",\"score\":" + std::to_string(i * 100) + "}";
        if (!client.Post(target.boardPath, body, "application/json")) {
            throw std::runtime_error("cannot seed the board of " + target.name);
        }
    }
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
    return values[rank];
}

void RunRequests(benchmark::State& state, const Target& target, const Request& request) {
    const int thread = state.thread_index();
    httplib::Client client = ClientFor(target.ports[static_cast<std::size_t>(thread) % target.ports.size()]);
    std::vector<double> microseconds;
    microseconds.reserve(requestsPerClient);
    int sent = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        const httplib::Result result = request(client, target, thread, sent++);
        microseconds.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        if (!result || result->status != 200) {
            state.SkipWithError("a request failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["p50_us"] =
        benchmark::Counter(Percentile(microseconds, 0.50), benchmark::Counter::kAvgThreads);
    state.counters["p99_us"] =
        benchmark::Counter(Percentile(microseconds, 0.99), benchmark::Counter::kAvgThreads);
}

std::string BoardPath(char variant) {
    return "/api/boards/" + std::string(64, variant) + "/entries";
}

void Register(const std::vector<Target>& targets) {
    const std::vector<std::pair<std::string, Request>> requests = {
        {"Submit", Submit}, {"Fetch", Fetch}, {"Mixed", Mixed}};
    for (const auto& [requestName, request] : requests) {
        for (const Target& target : targets) {
            benchmark::RegisterBenchmark(
                (requestName + "/" + target.name).c_str(),
                [&target, request](benchmark::State& state) { RunRequests(state, target, request); })
                ->Iterations(requestsPerClient)
                ->Threads(1)
                ->Threads(4)
                ->Threads(8)
                ->Threads(16)
                ->UseRealTime();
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
    std::vector<Target> targets = {{"sqlite", {sqlite.Port()}, BoardPath('b')}};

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
        targets.push_back({"redis", {redisService->Port()}, BoardPath('c')});
        targets.push_back({"redis_1_process", {programs[0]->Port()}, BoardPath('d')});
        targets.push_back({"redis_2_processes", {programs[1]->Port(), programs[2]->Port()}, BoardPath('e')});
    } else {
        std::cerr << "redis-server is not installed (Debian package redis-server): only the SQLite store is "
                     "measured\n";
    }
    for (const Target& target : targets) {
        Seed(target);
    }
    Register(targets);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
