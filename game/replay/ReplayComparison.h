#pragma once

#include <string>
#include <vector>

#include "game/replay/Replay.h"

// What differs between a recorded run and the same run played again: the frame count, the first
// checkpoint whose state hash differs, money, wave level, hits, game over and the final state hash.
// Empty when the replay reproduced the run.
std::vector<std::string> CompareRuns(const Replay& recorded, const Replay& replayed);
