/*
 * Decides whether a replay backs up a claimed score by letting the game play it back. Check claims
 * a slot for the client, writes the replay to a scratch folder, runs the game on it as a child
 * process with a time limit, and judges the exit code and the printed text. A normal return means
 * the replay was accepted. ReplayRefused carries a status and a reason for the client, while
 * std::runtime_error means that the check itself could not be completed. Concurrent checks share
 * the set of running clients, guarded by the mutex.
 */
#include "server/ReplayCheck.h"

#include <stdlib.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <regex>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "server/ChildProcess.h"
#include "server/ReplayRefused.h"

namespace server {
namespace {

// Not owned: an installed check has to outlive its use through Installed(). Null until Install is
// called.
std::atomic<const ReplayCheck*> installed = nullptr;

// Exit codes of `jalanan --replay --verify`.
constexpr int replayDiffers = 1;
constexpr int replayUnreadable = 2;

// A folder of this check's own (mode 0700, made by mkdtemp), removed with its contents afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code status;
        std::string pattern =
            (std::filesystem::temp_directory_path(status) / "jalanan-check-XXXXXX").string();
        // mkdtemp replaces the X's in place, so afterwards pattern holds the name of the folder it
        // made.
        if (status || !mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a folder for a replay check: " +
                                     std::string(std::strerror(errno)));
        }
        folder = pattern;
    }
    ~ScratchFolder() {
        // The overload with an error code does not throw for file system errors. This destructor
        // also runs while a refusal unwinds the stack, where a second exception would end the
        // process.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

// The text after the file name in the game's "Replay FILE: problem" line, so the client learns what
// is wrong with its file and nothing of the service's folders.
std::string ProblemWithFile(const std::string& errors, const std::string& fileName) {
    const std::string marker = fileName + ": ";
    const std::size_t at = errors.find(marker);
    if (at == std::string::npos) {
        return "it cannot be read";
    }
    const std::size_t start = at + marker.size();
    // For "Replay /tmp/a/run.jlr: bad header" followed by a newline this gives "bad header". With
    // no newline, find returns npos and substr takes the rest of the text.
    return errors.substr(start, errors.find('\n', start) - start);
}

// What differs first, as the game reported it ("verify: state hash at frame 600: recorded ...,
// replayed ..."), without the values: the client learns where its replay goes wrong, not the hashes
// it would need to forge one.
std::string FirstDifference(const std::string& errors) {
    static const std::regex line(R"(verify: ([^:\n]*):)");
    std::smatch found;
    // For the example above, the group captures "state hash at frame 600", and the client reads
    // "state hash at frame 600 differs".
    return std::regex_search(errors, found, line) ? found[1].str() + " differs" : "the replayed run differs";
}

std::optional<long long> SummaryMoney(const std::string& output) {
    // Matches only at the start of a line: "summary: wave=12 money=3400 " gives 3400. A negative
    // amount does not match and counts as no summary.
    static const std::regex summary(R"((^|\n)summary: wave=\d+ money=(\d+) )");
    std::smatch found;
    if (!std::regex_search(output, found, summary)) {
        return std::nullopt;
    }
    return std::stoll(found[2].str());
}

}  // namespace

ReplayCheck::ReplayCheck(Settings settings) : config(std::move(settings)) {}

ReplayCheck::~ReplayCheck() = default;

void ReplayCheck::Install(const ReplayCheck* check) {
    installed = check;
}

const ReplayCheck* ReplayCheck::Installed() {
    return installed;
}

// One client cannot take every slot: with its one check running, its next submission waits its turn
// like anyone else's would.
void ReplayCheck::Claim(const std::string& client) const {
    // One lock covers both tests and the insert; otherwise two threads could both take the last
    // slot.
    const std::lock_guard lock(mutex);
    if (running.contains(client)) {
        throw ReplayRefused(503, "a replay check of this address is still running; retry later");
    }
    // A setting of 0 or less still lets one check run.
    if (static_cast<int>(running.size()) >= std::max(1, config.parallelChecks)) {
        throw ReplayRefused(503, "every replay check is busy; retry later");
    }
    running.insert(client);
}

void ReplayCheck::Release(const std::string& client) const {
    const std::lock_guard lock(mutex);
    running.erase(client);
}

void ReplayCheck::Check(const std::string& replay, std::int32_t score, const std::string& client) const {
    // Claimed before Slot exists, so a refused claim releases nothing. Were it the other way
    // round, a refused second submission would free the slot of the client's check that is still
    // running.
    Claim(client);
    struct Slot {
        const ReplayCheck& check;
        const std::string& client;
        ~Slot() { check.Release(client); }
    } slot{*this, client};
    // Declared after slot and so destroyed before it: the folder is gone by the time the slot is
    // free again.
    const ScratchFolder scratch;
    const std::filesystem::path file = scratch.path() / "run.jlr";
    Judge(PlayBack(replay, scratch.path(), file), file.string(), score);
}

ChildOutcome ReplayCheck::PlayBack(const std::string& replay, const std::filesystem::path& folder,
                                   const std::filesystem::path& file) const {
    // The temporary stream is closed at the end of this statement, so the replay is flushed to
    // disk before the game opens it.
    std::ofstream(file, std::ios::binary).write(replay.data(), static_cast<std::streamsize>(replay.size()));
    // Lies inside the scratch folder, so whatever the game writes there is removed along with it.
    const std::filesystem::path data = folder / "data";
    std::filesystem::create_directory(data);
    ChildOutcome outcome = ChildProcess::Run({config.gameProgram.string(), "--replay", file.string(),
                                              "--headless", "--verify", "--data-dir", data.string()},
                                             config.timeLimit);
    if (!outcome.started) {
        throw std::runtime_error("replay check: " + outcome.failure);
    }
    return outcome;
}

void ReplayCheck::Judge(const ChildOutcome& outcome, const std::string& fileName, std::int32_t score) const {
    if (outcome.timedOut) {
        throw ReplayRefused(422, "the replay takes longer than " +
                                     std::to_string(config.timeLimit.count() / 1000) + " s to play back");
    }
    const bool differs = outcome.output.find("verify: FAILED") != std::string::npos;
    if (outcome.exitCode == replayUnreadable) {
        throw ReplayRefused(
            400, "replay is not a usable replay file: " + ProblemWithFile(outcome.errors, fileName));
    }
    // Exit code 1 alone does not blame the replay: without "verify: FAILED" in the output it falls
    // through to the runtime_error below.
    if (outcome.exitCode == replayDiffers && differs) {
        throw ReplayRefused(
            422, "the replay does not reproduce its own run (" + FirstDifference(outcome.errors) + ")");
    }
    if (outcome.exitCode != 0) {
        throw std::runtime_error("replay check: the game stopped with status " +
                                 std::to_string(outcome.exitCode) + ": " + outcome.errors.substr(0, 500));
    }
    const std::optional<long long> money = SummaryMoney(outcome.output);
    if (!money) {
        throw std::runtime_error("replay check: the game printed no summary line");
    }
    // The run may earn more than the claimed score: with money 3400, scores of 3000 and 3400 pass
    // and 3500 is refused.
    if (*money < score) {
        throw ReplayRefused(422, "the replay's run reaches money " + std::to_string(*money) +
                                     ", less than the score " + std::to_string(score));
    }
}

}  // namespace server
