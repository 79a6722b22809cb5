#include "server/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

// Both ends close on exec, so a child started by another thread at the same moment does not keep
// this child's pipe open (its reader would then never see the end).
struct Pipe {
    int read = -1;
    int write = -1;

    bool Open() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            return false;
        }
        read = ends[0];
        write = ends[1];
        return true;
    }
    static void Close(int& end) {
        if (end >= 0) {
            close(end);
            end = -1;
        }
    }
    ~Pipe() {
        Close(read);
        Close(write);
    }
};

class SpawnSetup {
public:
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // Standard input from /dev/null, output and errors into the pipes; a process group of its own,
    // so the time limit reaches whatever the child starts too.
    void Wire(const Pipe& output, const Pipe& errors) {
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, output.write, 1);
        posix_spawn_file_actions_adddup2(&actions, errors.write, 2);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
    }

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

// Reads what is there; answers false at the end of the stream.
bool Drain(int& end, std::string& into, std::size_t limit) {
    std::array<char, 4096> buffer;
    const ssize_t got = read(end, buffer.data(), buffer.size());
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
        return true;
    }
    if (got <= 0) {
        Pipe::Close(end);
        return false;
    }
    const std::size_t room = limit > into.size() ? limit - into.size() : 0;
    into.append(buffer.data(), std::min(room, static_cast<std::size_t>(got)));
    return true;
}

// Collects both streams until the child closes them or the deadline passes; answers whether it was
// in time.
bool Collect(Pipe& output, Pipe& errors, ChildOutcome& outcome, Clock::time_point deadline,
             std::size_t limit) {
    while (output.read >= 0 || errors.read >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        std::array<pollfd, 2> ends{{{output.read, POLLIN, 0}, {errors.read, POLLIN, 0}}};
        const int ready = poll(ends.data(), ends.size(), static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) {
            return false;
        }
        if (ends[0].revents != 0) {
            Drain(output.read, outcome.output, limit);
        }
        if (ends[1].revents != 0) {
            Drain(errors.read, outcome.errors, limit);
        }
    }
    return true;
}

// A child that closed its output may still run; it too gets no more than the deadline.
int WaitFor(pid_t child, Clock::time_point deadline, ChildOutcome& outcome) {
    int status = 0;
    while (true) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child || (ended < 0 && errno != EINTR)) {
            break;
        }
        if (ended == 0 && Clock::now() >= deadline) {
            outcome.timedOut = true;
            kill(-child, SIGKILL);
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        usleep(2000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ChildOutcome ChildProcess::Run(const std::vector<std::string>& argv, std::chrono::milliseconds timeLimit,
                               std::size_t outputLimit) {
    ChildOutcome outcome;
    if (argv.empty()) {
        outcome.failure = "no program given";
        return outcome;
    }
    Pipe output;
    Pipe errors;
    if (!output.Open() || !errors.Open()) {
        outcome.failure = std::string("cannot make a pipe: ") + std::strerror(errno);
        return outcome;
    }
    std::vector<char*> arguments;
    for (const std::string& argument : argv) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    SpawnSetup setup;
    setup.Wire(output, errors);
    const Clock::time_point deadline = Clock::now() + timeLimit;
    pid_t child = 0;
    const int spawnError =
        posix_spawn(&child, arguments[0], &setup.actions, &setup.attributes, arguments.data(), environ);
    Pipe::Close(output.write);
    Pipe::Close(errors.write);
    if (spawnError != 0) {
        outcome.failure = "cannot start " + argv[0] + ": " + std::strerror(spawnError);
        return outcome;
    }
    outcome.started = true;
    if (!Collect(output, errors, outcome, deadline, outputLimit)) {
        outcome.timedOut = true;
        kill(-child, SIGKILL);
    }
    outcome.exitCode = WaitFor(child, deadline, outcome);
    return outcome;
}

}  // namespace server
