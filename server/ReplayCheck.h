#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace server {

struct ChildOutcome;

// Checks a submitted score against the replay of the run that reached it, by playing the replay
// back with the game itself: the game program runs headless with --replay and --verify on a private
// copy of the file, with fresh saved data and a time limit. A score is admitted when the replay
// reproduces its own recording and its run's money reaches the score.
class ReplayCheck {
public:
    struct Settings {
        // The jalanan program that plays the replays; the same build that recorded them.
        std::filesystem::path gameProgram;
        // How long one playback may take before the replay is refused.
        std::chrono::milliseconds timeLimit{60'000};
        // Playbacks running at once, at most one per client address; a submission beyond them gets
        // 503.
        int parallelChecks = 2;
        // Refuse a submission without a replay; otherwise it is admitted, unverified.
        bool requireVerified = false;
    };

    explicit ReplayCheck(Settings settings);
    ~ReplayCheck();

    // Throws ReplayRefused (with the client's status and reason) unless replay backs score; throws
    // std::runtime_error when the game program cannot be started at all. client: the sender's
    // address, which may have one check running at a time.
    void Check(const std::string& replay, std::int32_t score, const std::string& client) const;
    const Settings& settings() const { return config; }

    // The check every ApiRoutes made from now on applies; nullptr (the default) admits scores
    // without replays. The program installs one for --verify-replays; not owned.
    static void Install(const ReplayCheck* check);
    static const ReplayCheck* Installed();

private:
    ChildOutcome PlayBack(const std::string& replay, const std::filesystem::path& folder,
                          const std::filesystem::path& file) const;
    // fileName is the name the game was given, which its error lines start with.
    void Judge(const ChildOutcome& outcome, const std::string& fileName, std::int32_t score) const;

    // Takes a check slot for the client; throws ReplayRefused(503) when none is free to it.
    void Claim(const std::string& client) const;
    void Release(const std::string& client) const;

    Settings config;
    mutable std::mutex mutex;
    // The clients with a check running, one slot each.
    mutable std::set<std::string> running;
};

}  // namespace server
