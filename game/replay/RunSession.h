#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/InputSource.h"
#include "game/replay/Replay.h"

namespace engine {
class Scene;
}  // namespace engine

// One run of the riding scene, from the frame boundary at which the scene became active until it is
// left or the program ends. It starts the clocks and the game's random stream from known values,
// keeps each frame's length and input, counts the health lost to hits, hashes the state every
// checkpointInterval frames, and hands the whole back as a Replay. Recording a run and replaying
// one go through the same steps, so both see the same frames.
class RunSession {
public:
    static constexpr int checkpointInterval = 300;

    // Call at the frame boundary right after scene became active, before its first frame: every run
    // starts on fresh clocks (timers, fire cadence and routines compare against them) and on its own
    // seed. scene is compared by address only.
    RunSession(const engine::Scene& scene, std::uint64_t seed, std::vector<SavedValue> savedValues);

    // Before each frame of the run: its real length and what the input layer gave it; the window's
    // state (engine::AppFocus) is read here too.
    void BeginFrame(float deltaTime, const engine::InputFrame& input);
    // After each frame: looks at the run and hashes it at every checkpoint. Nothing once the run's
    // scene has been left.
    void EndFrame();
    // False once another scene has become active.
    bool IsSceneActive() const;
    // The run is over: the state hash after its last frame, taken while its scene is still active
    // (a run that left its scene keeps 0 there; its checkpoints and result still count).
    void Finish();

    // The run so far: its frames, checkpoints and result.
    const Replay& replay() const { return record; }
    const RunResult& result() const { return record.result; }

private:
    void Observe();

    const engine::Scene* scene;
    Replay record;
    int lastHealth = -1;
    int lastInterruptions = 0;
};
