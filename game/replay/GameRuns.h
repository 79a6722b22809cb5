#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/replay/ReplayWatcher.h"
#include "game/replay/RunDriver.h"
#include "game/replay/RunRecorder.h"

// What the program does around the riding scene while the player plays: records every ride (see
// RunRecorder) and, when the ranking asks (ReplayWatch), plays a downloaded run for the player to
// watch (see ReplayWatcher), recording nothing meanwhile. Serves ReplayWatch while it exists.
class GameRuns : public RunDriver {
public:
    explicit GameRuns(std::uint64_t seed);
    ~GameRuns() override;
    GameRuns(const GameRuns&) = delete;
    GameRuns& operator=(const GameRuns&) = delete;

    float FrameLength(float measured) override;
    void BeginFrame(float length) override;
    void EndFrame(const engine::Scene& active) override;
    int Finish() override;

    const RunRecorder& recorder() const { return rides; }
    // The last watched run, once its watch is over.
    const std::optional<RunResult>& lastWatched() const { return watched; }

private:
    void StartWatching(Replay replay);

    RunRecorder rides;
    std::unique_ptr<ReplayWatcher> watcher;
    std::optional<RunResult> watched;
};
