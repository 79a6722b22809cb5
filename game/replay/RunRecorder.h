#pragma once

#include <cstdint>
#include <optional>

#include "engine/input/InputTap.h"
#include "game/replay/RunDriver.h"
#include "game/replay/RunSession.h"

// Records every run of the riding scene, from the frame boundary at which the scene became active
// until it is left, the program ends or the replay is full, and saves it to the replays folder beside
// the saved data, keeping the last runs; a run that set the saved best score is also kept apart as
// the best run (BestRunReplay). Prints each finished run's summary line. The first run plays on the
// program's seed, each later one on its own seed drawn from it.
class RunRecorder : public RunDriver {
public:
    // Taps the input source installed now; the tap is installed in its place until Finish.
    explicit RunRecorder(std::uint64_t seed);
    ~RunRecorder() override;

    float FrameLength(float measured) override { return measured; }
    void BeginFrame(float length) override;
    void EndFrame(const engine::Scene& active) override;
    int Finish() override;

    // The tap the game reads its input through.
    engine::InputTap& input() { return tap; }
    // The last run recorded, once it has ended.
    const std::optional<RunResult>& lastRun() const { return lastResult; }

private:
    void StartRun(const engine::Scene& scene);
    void EndRun();
    std::uint64_t NextRunSeed();

    engine::InputTap tap;
    std::uint64_t programSeed;
    int runsStarted = 0;
    const engine::Scene* lastActive = nullptr;
    std::optional<RunSession> run;
    std::optional<RunResult> lastResult;
};
