#pragma once

#include <optional>

#include "game/replay/Replay.h"
#include "game/replay/ReplayInput.h"
#include "game/replay/RunDriver.h"
#include "game/replay/RunSession.h"

// Plays a recorded run back: the riding scene starts on the recorded seed and saved values, and each
// frame gets the recorded length, input and window state. When the frames run out (or the run's scene is
// left) the program is asked to quit; Finish prints the replayed run's summary and, when verifying, compares
// it with the recording: exit code 0 when they agree, 1 (with each difference on the error log) when they do
// not.
class ReplayPlayer : public RunDriver {
public:
    // Installs the replay's input as the input source until destroyed.
    ReplayPlayer(Replay replay, bool verify);
    ~ReplayPlayer() override;

    // Writes the recorded saved values into the (fresh) saved data, before the scene is built.
    void RestoreSavedValues() const;

    float FrameLength(float measured) override;
    void BeginFrame(float length) override;
    void EndFrame(const engine::Scene& active) override;
    int Finish() override;

private:
    Replay recorded;
    bool verify;
    ReplayInput input;
    std::optional<RunSession> run;
};
