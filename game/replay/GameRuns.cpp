/*
 * Sends each frame either to the rides or to a replay being watched: while a watcher exists, it
 * gets the frame calls and the rides get none. A request is taken only at the end of a ride frame,
 * so a replay starts between frames.
 */
#include "game/replay/GameRuns.h"

#include "engine/core/Log.h"
#include "game/replay/ReplayWatch.h"

GameRuns::GameRuns(std::uint64_t seed) : rides(seed) {
    ReplayWatch::SetServed(true);
}

GameRuns::~GameRuns() {
    // The watcher was started with the rides' input, so it goes while the rides still exist.
    watcher.reset();
    ReplayWatch::SetWatching(false);
    ReplayWatch::SetServed(false);
    // Drops a request still waiting, so it does not reach a later GameRuns.
    ReplayWatch::TakeRequest();
}

float GameRuns::FrameLength(float measured) {
    return watcher ? watcher->FrameLength(measured) : rides.FrameLength(measured);
}

void GameRuns::BeginFrame(float length) {
    if (watcher) {
        watcher->BeginFrame(length);
    } else {
        rides.BeginFrame(length);
    }
}

void GameRuns::EndFrame(const engine::Scene& active) {
    if (watcher) {
        if (watcher->EndFrame(active)) {
            // Fetched before the reset destroys the watcher.
            watched = watcher->result();
            watcher.reset();
            ReplayWatch::SetWatching(false);
        }
        return;
    }
    rides.EndFrame(active);
    if (std::optional<Replay> requested = ReplayWatch::TakeRequest()) {
        StartWatching(std::move(*requested));
    }
}

int GameRuns::Finish() {
    watcher.reset();
    ReplayWatch::SetWatching(false);
    return rides.Finish();
}

void GameRuns::StartWatching(Replay replay) {
    std::string error;
    watcher = ReplayWatcher::Start(std::move(replay), rides.input(), error);
    // If the start fails, the watcher stays empty and the rides simply carry on.
    if (!watcher) {
        engine::Log::Error(error);
        return;
    }
    ReplayWatch::SetWatching(true);
}
