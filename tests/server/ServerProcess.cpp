/*
 * Starts a program as a child process and gathers its standard output and error, joined in one
 * pipe, into `log`. Bytes leave the pipe only in ReadMore, which ReadLogUntil and Log call;
 * nothing reads in the background. WaitForExit sets `pid` to -1 once it has reaped the child, and
 * the destructor and Log go by that.
 */
#include "ServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// Names are compared whole: an override "PATH=/x" drops the inherited PATH entry but keeps
// PATHEXT.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& overrides) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        bool replaced = false;
        for (const std::string& override : overrides) {
            replaced = replaced || override.substr(0, override.find('=')) == name;
        }
        if (!replaced) {
            merged.push_back(variable);
        }
    }
    merged.insert(merged.end(), overrides.begin(), overrides.end());
    return merged;
}

// The pointers lead into `strings`, which must stay alive and unchanged while they are used. The
// closing null is how execve finds the end.
std::vector<char*> CStrings(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Runs in the child between fork and exec, so only async-signal-safe calls. The exit status 127
// tells the parent that the program could not be started.
[[noreturn]] void BecomeProgram(int sink, pid_t parent, char** argv, char** envp) {
    // Asked before checking the parent, so a parent that died in between is still noticed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The death signal covers only a parent that dies after the prctl call; one already gone shows
    // as a different parent id.
    if (getppid() != parent) {
        _exit(127);
    }
    // The copies made by dup2 lack the close-on-exec flag, so they survive execve while the pipe's
    // own descriptors close.
    dup2(sink, STDOUT_FILENO);
    dup2(sink, STDERR_FILENO);
    execve(argv[0], argv, envp);
    _exit(127);
}

int OutputFor(ServerProcess::Output output, int pipeWriteEnd) {
    return output == ServerProcess::Output::Kept ? pipeWriteEnd : open("/dev/null", O_WRONLY | O_CLOEXEC);
}

}  // namespace

ServerProcess::ServerProcess(const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment, Output output) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe for the server's log");
    }
    const int sink = OutputFor(output, pipeEnds[1]);
    // All strings and arrays are built before the fork, because allocating memory in the child is
    // not async-signal-safe.
    std::vector<std::string> argumentStrings = arguments;
    std::vector<std::string> environmentStrings = MergedEnvironment(environment);
    std::vector<char*> argv = CStrings(argumentStrings);
    std::vector<char*> envp = CStrings(environmentStrings);
    const pid_t parent = getpid();
    pid = fork();
    if (pid == 0) {
        BecomeProgram(sink, parent, argv.data(), envp.data());
    }
    if (sink != pipeEnds[1]) {
        close(sink);
    }
    // While the parent held a write end, reading would never reach end of file after the child's
    // exit.
    close(pipeEnds[1]);
    logPipe = pipeEnds[0];
    if (pid < 0) {
        // The destructor does not run when the constructor throws, so the pipe is closed here.
        close(logPipe);
        throw std::runtime_error("cannot start " + arguments[0]);
    }
}

ServerProcess::~ServerProcess() {
    if (pid > 0 && !WaitForExit(std::chrono::milliseconds(0))) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    close(logPipe);
}

bool ServerProcess::ReadMore(std::chrono::milliseconds patience) {
    pollfd waiting{logPipe, POLLIN, 0};
    // A hang-up wakes poll too; read then returns 0, so false means either silence or the end of
    // the output.
    if (poll(&waiting, 1, static_cast<int>(patience.count())) <= 0) {
        return false;
    }
    char buffer[4096];
    const ssize_t count = read(logPipe, buffer, sizeof buffer);
    if (count <= 0) {
        return false;
    }
    log.append(buffer, static_cast<size_t>(count));
    return true;
}

std::optional<std::string> ServerProcess::ReadLogUntil(const std::string& text,
                                                       std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Searching the whole log finds text split across two reads, and text that arrived before this
    // call.
    while (log.find(text) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !ReadMore(left)) {
            return std::nullopt;
        }
    }
    return log;
}

void ServerProcess::Signal(int signal) {
    kill(pid, signal);
}

std::optional<int> ServerProcess::WaitForExit(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            // A child ended by SIGTERM (15) gives 143, as a shell would report it.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string ServerProcess::Log() {
    // A running child gives only what has already arrived. After its exit the wait lets the rest
    // come in, and end of file normally stops the loop at once.
    while (ReadMore(std::chrono::milliseconds(pid > 0 ? 0 : 1000))) {
    }
    return log;
}
