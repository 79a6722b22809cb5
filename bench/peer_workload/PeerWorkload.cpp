// The peer workload: the same scene as a reference benchmark of a general-purpose engine, so the two
// can be set side by side. For each bullet count it warms up, times every frame, and prints one line
// "jalanan N=... ms_per_frame_median=... hits=..." (hits during the timed frames). A timed frame
// that allocates is a fault: it is reported on stderr and the program fails.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/peer_workload/PeerWorld.h"
#include "bench/support/AllocationCounter.h"

namespace {

struct Options {
    std::vector<int> bulletCounts{0, 125, 250, 500, 1000, 2000};
    int warmUpFrames = 120;
    int timedFrames = 600;
};

struct Result {
    double medianMilliseconds = 0.0;
    long hits = 0;
    long allocations = 0;
};

double Median(std::vector<double>& values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) {
        return *middle;
    }
    return 0.5 * (*middle + *std::max_element(values.begin(), middle));
}

// Kept out of line under its own name, so callgrind can count the timed frames alone
// (--toggle-collect=TimeFrames*).
[[gnu::noinline]] void TimeFrames(PeerWorld& world, std::vector<double>& milliseconds) {
    for (double& frame : milliseconds) {
        const auto start = std::chrono::steady_clock::now();
        world.RunFrame();
        frame = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
}

Result Measure(int bulletCount, const Options& options) {
    PeerWorld world(bulletCount);
    for (int frame = 0; frame < options.warmUpFrames; ++frame) {
        world.RunFrame();
    }
    std::vector<double> milliseconds(static_cast<size_t>(std::max(options.timedFrames, 1)));
    const long hitsBefore = world.hits();
    const long allocationsBefore = bench::AllocationCounter::Count();
    TimeFrames(world, milliseconds);
    Result result;
    result.allocations = bench::AllocationCounter::Count() - allocationsBefore;
    result.hits = world.hits() - hitsBefore;
    result.medianMilliseconds = Median(milliseconds);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine{"The peer workload: bullets, enemies and pickups on the engine's physics."};
    commandLine.add_option("-n,--bullets", options.bulletCounts, "Bullet counts to run")
        ->capture_default_str();
    commandLine.add_option("--warm-up", options.warmUpFrames, "Frames run before timing")
        ->capture_default_str();
    commandLine.add_option("--frames", options.timedFrames, "Frames timed")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    int exitCode = 0;
    for (int bulletCount : options.bulletCounts) {
        const Result result = Measure(bulletCount, options);
        std::printf("jalanan N=%d ms_per_frame_median=%.4f hits=%ld\n", bulletCount,
                    result.medianMilliseconds, result.hits);
        std::fflush(stdout);
        if (result.allocations != 0) {
            std::fprintf(stderr, "N=%d: the timed frames made %ld heap allocations\n", bulletCount,
                         result.allocations);
            exitCode = 1;
        }
    }
    return exitCode;
}
