#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace server {

// How a child program ended.
struct ChildOutcome {
    // False when the program could not be started at all; failure says why.
    bool started = false;
    std::string failure;
    // It ran past its time limit and was killed.
    bool timedOut = false;
    // Its exit status, or -1 when a signal ended it.
    int exitCode = -1;
    // What it wrote to its standard output and error, each cut at the output limit.
    std::string output;
    std::string errors;
};

// Runs one program with an argument vector (never through a shell, so nothing in an argument is
// interpreted), with no input, its output captured, and a time limit after which it and any
// program it started are killed. Safe to call from several threads at once.
class ChildProcess {
public:
    // argv[0] is the program's path; it is not looked up on PATH.
    static ChildOutcome Run(const std::vector<std::string>& argv, std::chrono::milliseconds timeLimit,
                            std::size_t outputLimit = 1 << 20);
};

}  // namespace server
