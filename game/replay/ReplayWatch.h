#pragma once

#include <optional>

#include "game/replay/Replay.h"

// Where the ranking asks for a downloaded run to be watched. The program's GameRuns serves the
// requests at its next frame boundary; without one (a scene under test alone) nothing serves them.
// Main thread only.
class ReplayWatch {
public:
    // Whether anything serves requests, and whether a watched replay is playing now.
    static bool IsServed() { return served; }
    static bool IsWatching() { return watching; }

    // The replay is played from the next frame boundary; a request still waiting is replaced.
    static void Request(Replay replay) { pending = std::move(replay); }

    // For the one serving the requests.
    static void SetServed(bool serving) { served = serving; }
    static void SetWatching(bool playing) { watching = playing; }
    static std::optional<Replay> TakeRequest() {
        std::optional<Replay> taken = std::move(pending);
        pending.reset();
        return taken;
    }

private:
    static inline bool served = false;
    static inline bool watching = false;
    static inline std::optional<Replay> pending;
};
