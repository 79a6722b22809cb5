// Load on the leaderboard service over loopback: submissions, fetches of a full board, and a mix of
// nine fetches to one submission, from one and from four clients at once. Reports requests per
// second (items_per_second) and the median and 99th-percentile latency of one request.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <spdlog/sinks/null_sink.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "server/LeaderboardServer.h"
#include "server/LeaderboardStore.h"

namespace {

constexpr int requestsPerClient = 3000;
const std::string boardPath = "/api/boards/" + std::string(64, 'b') + "/entries";

// One service for the whole run, with the write limit off; its log lines are formatted but go
// nowhere, so the numbers hold the service's own work and not a terminal's.
class BenchService {
public:
    BenchService() : store(folder.Path() / "leaderboard.db") {
        std::signal(SIGPIPE, SIG_IGN);
        for (int i = 0; i < 100; ++i) {
            store.Submit(std::string(64, 'b'), "Seed" + std::to_string(i), i * 100);
        }
        server::ServerSettings settings;
        settings.port = 0;
        settings.writesPerMinute = 0;
        server = std::make_unique<server::LeaderboardServer>(
            store, settings,
            std::make_shared<spdlog::logger>("bench", std::make_shared<spdlog::sinks::null_sink_mt>()));
        port = server->Start();
    }

    int Port() const { return port; }

private:
    TempFolder folder;
    server::LeaderboardStore store;
    std::unique_ptr<server::LeaderboardServer> server;
    int port = 0;
};

BenchService& Service() {
    static BenchService service;
    return service;
}

httplib::Result Submit(httplib::Client& client, int thread, int request) {
    const std::string body = "{\"name\":\"T" + std::to_string(thread) + "N" + std::to_string(request % 500) +
                             "\",\"score\":" + std::to_string(request) + "}";
    return client.Post(boardPath, body, "application/json");
}

httplib::Result Fetch(httplib::Client& client, int, int) {
    return client.Get(boardPath + "?limit=100");
}

httplib::Result Mixed(httplib::Client& client, int thread, int request) {
    return request % 10 == 0 ? Submit(client, thread, request) : Fetch(client, thread, request);
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
    return values[rank];
}

template <typename Request>
void RunRequests(benchmark::State& state, Request request) {
    httplib::Client client("127.0.0.1", Service().Port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_connection_timeout(std::chrono::seconds(3));
    client.set_read_timeout(std::chrono::seconds(5));
    std::vector<double> microseconds;
    microseconds.reserve(requestsPerClient);
    int sent = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        const httplib::Result result = request(client, state.thread_index(), sent++);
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

void BM_Submit(benchmark::State& state) {
    RunRequests(state, Submit);
}
void BM_Fetch(benchmark::State& state) {
    RunRequests(state, Fetch);
}
void BM_Mixed(benchmark::State& state) {
    RunRequests(state, Mixed);
}

}  // namespace

BENCHMARK(BM_Submit)->Iterations(requestsPerClient)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_Fetch)->Iterations(requestsPerClient)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_Mixed)->Iterations(requestsPerClient)->Threads(1)->Threads(4)->UseRealTime();

BENCHMARK_MAIN();
