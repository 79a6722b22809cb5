// How hard the ride is, as the autoplay bot finds it: plays the bot on several seeds (each in its
// own process, a few at a time) and prints, per wave level, the median time spent there, the hits
// taken and money earned per minute, then when each seed was first hit and when its run ended.
//   build/release/bench/difficulty/difficulty [--seeds 8] [--first-seed 1] [--minutes 15] [--jobs 6]
//                                             [--assets DIR]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/difficulty/DifficultyRun.h"
#include "bench/difficulty/DifficultyTable.h"
#include "game/data/GameAssets.h"

namespace {

struct Child {
    pid_t pid = 0;
    int output = -1;
    std::uint64_t seed = 0;
};

// The child plays its seed and writes its record to the pipe; it never returns.
// The game's own log (every hit, every ad) stays out of the table's way.
[[noreturn]] void PlayInChild(std::uint64_t seed, double minutes, int output) {
    if (const int silence = ::open("/dev/null", O_WRONLY); silence >= 0) {
        ::dup2(silence, STDERR_FILENO);
        ::close(silence);
    }
    const std::string line = DifficultyRun::Write(DifficultyRun::Play(seed, minutes)) + "\n";
    size_t written = 0;
    while (written < line.size()) {
        const ssize_t now = ::write(output, line.data() + written, line.size() - written);
        if (now <= 0) {
            ::_exit(1);
        }
        written += static_cast<size_t>(now);
    }
    ::_exit(0);
}

std::optional<Child> Start(std::uint64_t seed, double minutes) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return std::nullopt;
    }
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(pipeEnds[0]);
        PlayInChild(seed, minutes, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    return Child{pid, pipeEnds[0], seed};
}

std::optional<DifficultyRun::Record> Finish(const Child& child) {
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(child.output, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(child.output);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return DifficultyRun::Read(text);
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = 8;
    std::uint64_t firstSeed = 1;
    double minutes = 15.0;
    int jobs = 6;
    std::string assets;
    CLI::App commandLine{"How hard the ride is for the autoplay bot, wave by wave."};
    commandLine.add_option("--seeds", seeds, "Seeds to play")
        ->capture_default_str()
        ->check(CLI::Range(1, 1000));
    commandLine.add_option("--first-seed", firstSeed, "The first seed; the others follow it")
        ->capture_default_str();
    commandLine.add_option("--minutes", minutes, "Longest ride per seed, minutes of frames")
        ->capture_default_str()
        ->check(CLI::Range(0.1, 600.0));
    commandLine.add_option("--jobs", jobs, "Seeds played at once")
        ->capture_default_str()
        ->check(CLI::Range(1, 6));
    commandLine
        .add_option("--assets", assets,
                    "Read the designer data from this folder instead (a copy being tuned)")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(commandLine, argc, argv);
    if (!assets.empty()) {
        GameAssets::SetRoot(assets);
    }

    std::vector<DifficultyRun::Record> records;
    std::vector<Child> running;
    bool failed = false;
    auto finishOldest = [&] {
        const Child child = running.front();
        running.erase(running.begin());
        if (const auto record = Finish(child)) {
            records.push_back(*record);
            std::fprintf(stderr, "seed %llu done (%zu of %d)\n", static_cast<unsigned long long>(child.seed),
                         records.size(), seeds);
        } else {
            std::fprintf(stderr, "seed %llu: the ride failed\n", static_cast<unsigned long long>(child.seed));
            failed = true;
        }
    };
    for (int i = 0; i < seeds; ++i) {
        if (static_cast<int>(running.size()) == jobs) {
            finishOldest();
        }
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(i);
        const auto child = Start(seed, minutes);
        if (!child) {
            std::fprintf(stderr, "seed %llu: could not start a process\n",
                         static_cast<unsigned long long>(seed));
            return 1;
        }
        running.push_back(*child);
    }
    while (!running.empty()) {
        finishOldest();
    }
    std::sort(records.begin(), records.end(),
              [](const DifficultyRun::Record& a, const DifficultyRun::Record& b) { return a.seed < b.seed; });
    std::fputs(DifficultyTable::Show(records, minutes).c_str(), stdout);
    return failed ? 1 : 0;
}
