/*
 * Formats one line from the counters and game-over flag, leaving out finalHash.
 */
#include "game/replay/RunResult.h"

#include <fmt/format.h>

std::string RunResult::Summary() const {
    return fmt::format("summary: wave={} money={} hits={} frames={} gameover={}", waveLevel, money, hits,
                       frames, gameOver ? 1 : 0);
}
