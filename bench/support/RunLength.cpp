#include "bench/support/RunLength.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

namespace bench {
namespace {

// The value of --name=N at argv[index], if that is what it holds.
bool ReadFlag(const char* argument, std::string_view name, int& value) {
    const std::string_view text(argument);
    if (text.size() <= name.size() + 3 || text.substr(0, 2) != "--" || text.substr(2, name.size()) != name ||
        text[name.size() + 2] != '=') {
        return false;
    }
    value = std::atoi(argument + name.size() + 3);
    return true;
}

}  // namespace

RunLength RunLength::Take(int& argc, char** argv, RunLength defaults) {
    RunLength length = defaults;
    int kept = 1;
    for (int index = 1; index < argc; ++index) {
        if (!ReadFlag(argv[index], "frames", length.frames) &&
            !ReadFlag(argv[index], "warm-up", length.warmUpFrames)) {
            argv[kept++] = argv[index];
        }
    }
    argc = kept;
    if (length.frames < 1) {
        length.frames = 1;
    }
    if (length.warmUpFrames < 0) {
        length.warmUpFrames = 0;
    }
    return length;
}

int RunLength::RunBenchmarks(int argc, char** argv, RunLength defaults,
                             void (*registerAll)(const RunLength&)) {
    registerAll(Take(argc, argv, defaults));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
