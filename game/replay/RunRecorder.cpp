/*
 * Turns frame boundaries into recorded runs. BeginFrame feeds the open session the tapped input,
 * EndFrame closes it when the active scene changes or the frame limit is reached, and EndRun
 * reports and stores the result. A session opens at the end of EndFrame, so its first recorded
 * frame is the one after the scene switch.
 */
#include "game/replay/RunRecorder.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/replay/BestRunReplay.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/ReplayFolder.h"
#include "game/replay/RunSavedValues.h"

namespace {

constexpr const char* ridingScene = "Riding";

// SplitMix64's output step, so neighbouring run numbers give unrelated seeds.
std::uint64_t Mix(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

}  // namespace

RunRecorder::RunRecorder(std::uint64_t seed) : tap(engine::Input::source()), programSeed(seed) {
    engine::Input::SetSource(&tap);
}

RunRecorder::~RunRecorder() {
    // If another source has been installed since, it stays; only the tap itself is swapped back.
    if (engine::Input::source() == &tap) {
        engine::Input::SetSource(tap.source());
    }
}

void RunRecorder::BeginFrame(float length) {
    if (run) {
        run->BeginFrame(length, tap.lastFrame());
    }
}

void RunRecorder::EndFrame(const engine::Scene& active) {
    if (run) {
        run->EndFrame();
        // A replay holds only so many frames; a ride left running longer keeps its first ones.
        if (run->result().frames >= static_cast<int>(ReplayCodec::maxFrames)) {
            // lastActive is unchanged here, so no new run starts until the active scene changes.
            EndRun();
        }
    }
    if (&active == lastActive) {
        return;
    }
    lastActive = &active;
    EndRun();
    if (active.name() == ridingScene) {
        StartRun(active);
    }
}

int RunRecorder::Finish() {
    EndRun();
    return 0;
}

void RunRecorder::StartRun(const engine::Scene& scene) {
    run.emplace(scene, NextRunSeed(), RunSavedValues::Capture());
}

void RunRecorder::EndRun() {
    // Finish and a scene switch can both arrive with no run open, for instance after the frame
    // limit closed it.
    if (!run) {
        return;
    }
    run->Finish();
    std::printf("%s\n", run->result().Summary().c_str());
    std::fflush(stdout);
    std::string error;
    const std::optional<ReplayFolder> folder = ReplayFolder::BesideSavedData();
    if (!folder) {
        engine::Log::Error("The run's replay is not saved: saved data is kept in memory only");
    } else if (const auto file = folder->Save(run->replay(), error)) {
        engine::Log::Info("Saved replay " + file->string());
    } else {
        engine::Log::Error(error);
    }
    BestRunReplay::Keep(run->replay());
    // Copied before the reset below destroys the session that holds it.
    lastResult = run->result();
    run.reset();
}

std::uint64_t RunRecorder::NextRunSeed() {
    // The count starts at 0: with program seed 7 the first run gets 7 and the third gets Mix(9).
    const int number = runsStarted++;
    return number == 0 ? programSeed : Mix(programSeed + static_cast<std::uint64_t>(number));
}
