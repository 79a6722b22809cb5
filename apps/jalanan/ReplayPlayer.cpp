/*
 * Drives the game from a recorded run instead of the player. Construction installs the recorded
 * input; the caller restores the saved values before the scene is built, then calls EndFrame once
 * after loading, which opens the run session on that scene. From then on a frame goes through
 * FrameLength, BeginFrame and EndFrame in that order until a quit is asked for, and Finish turns
 * the session's result into the exit code.
 */
#include "ReplayPlayer.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/replay/BuildId.h"
#include "game/replay/RecordedWindow.h"
#include "game/replay/ReplayComparison.h"
#include "game/replay/RunSavedValues.h"

// The member recorded is declared before input, so it is already filled when input is built from
// its frames.
ReplayPlayer::ReplayPlayer(Replay replay, bool verify)
    : recorded(std::move(replay)), verify(verify), input(recorded.frames) {
    engine::Input::SetSource(&input);
    // Played all the same: --verify tells whether this build still plays the run alike.
    if (recorded.buildId != BuildId::Current()) {
        engine::Log::Info(fmt::format(
            "The replay was recorded by {}; this is build {}",
            recorded.buildId.empty() ? std::string("a build that did not name itself") : "another build",
            BuildId::Current()));
    }
}

ReplayPlayer::~ReplayPlayer() {
    // A source that someone else installed in the meantime stays in place.
    if (engine::Input::source() == &input) {
        engine::Input::SetSource(nullptr);
    }
}

void ReplayPlayer::RestoreSavedValues() const {
    RunSavedValues::Restore(recorded.savedValues);
}

float ReplayPlayer::FrameLength(float measured) {
    const ReplayFrame* frame = input.Current();
    // Without a current recorded frame the measured length is passed through.
    return frame ? frame->deltaTime : measured;
}

void ReplayPlayer::BeginFrame(float length) {
    const ReplayFrame* frame = input.Current();
    if (run && frame) {
        RecordedWindow::Apply(*frame);
        run->BeginFrame(length, frame->input);
    }
}

void ReplayPlayer::EndFrame(const engine::Scene& active) {
    // The first call with a loaded scene only opens the session, as no frame has been played yet.
    // If no scene loaded, run stays empty and Finish reports the failure.
    if (!run) {
        if (active.buildIndex() >= 0) {
            run.emplace(active, recorded.seed, recorded.savedValues);
        }
        if (recorded.frames.empty()) {
            engine::Application::Quit();
        }
        return;
    }
    run->EndFrame();
    if (input.IsFinished() || !run->IsSceneActive()) {
        engine::Application::Quit();
    }
}

int ReplayPlayer::Finish() {
    if (!run) {
        engine::Log::Error("The replay's run never started: the riding scene did not load");
        return 1;
    }
    run->Finish();
    std::printf("%s\n", run->result().Summary().c_str());
    std::fflush(stdout);
    if (!verify) {
        return 0;
    }
    const std::vector<std::string> differences = CompareRuns(recorded, run->replay());
    if (differences.empty()) {
        std::printf("verify: ok (%d frames, %zu checkpoints)\n", run->result().frames,
                    run->replay().checkpoints.size());
        return 0;
    }
    for (const std::string& difference : differences) {
        engine::Log::Error("verify: " + difference);
    }
    std::printf("verify: FAILED (%zu differences)\n", differences.size());
    return 1;
}
