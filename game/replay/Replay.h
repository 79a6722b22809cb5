#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/replay/ReplayFrame.h"
#include "game/replay/RunCheckpoint.h"
#include "game/replay/RunResult.h"
#include "game/replay/SavedValue.h"

// Everything a run of the riding scene depends on, and what it came to: played back frame by frame
// on the same build, it gives the same run bit for bit.
struct Replay {
    // The id of the build that recorded it (BuildId); empty for a file from before replays carried one.
    std::string buildId;
    // Seed of the game's random stream at the run's start.
    std::uint64_t seed = 0;
    // The saved values the run found (costume, bike, volumes, best score, comfort settings).
    std::vector<SavedValue> savedValues;
    std::vector<ReplayFrame> frames;
    // State hashes every RunSession::checkpointInterval frames.
    std::vector<RunCheckpoint> checkpoints;
    RunResult result;
};
