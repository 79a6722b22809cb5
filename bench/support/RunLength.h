#pragma once

namespace bench {

// How long a frame benchmark runs: the frames it times and the frames it runs first to warm up.
// Read from --frames=N and --warm-up=N, which are taken off the command line before Google Benchmark
// reads the rest, so a run under callgrind can be kept short.
struct RunLength {
    int frames;
    int warmUpFrames;

    static RunLength Take(int& argc, char** argv, RunLength defaults);
    // The main of a frame benchmark program: takes the length off the command line, registers the
    // benchmarks for it, and runs Google Benchmark on the rest. Answers the exit code.
    static int RunBenchmarks(int argc, char** argv, RunLength defaults,
                             void (*registerAll)(const RunLength&));
};

}  // namespace bench
