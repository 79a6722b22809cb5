/*
 * Compares two runs by their results and checkpoints and returns one readable line per difference,
 * in a fixed order that puts the frame count and the first diverging checkpoint ahead of the
 * totals.
 */
#include "game/replay/ReplayComparison.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Works for types that have != and that fmt can print; equal values add nothing.
template <class T>
void CompareValue(std::vector<std::string>& differences, const char* what, const T& recorded,
                  const T& replayed) {
    if (recorded != replayed) {
        differences.push_back(fmt::format("{}: recorded {}, replayed {}", what, recorded, replayed));
    }
}

// Reports at most one line: the first differing pair, which shows roughly where the runs parted,
// or else a difference in number. With 10 checkpoints against 8 and the first 8 equal, only the
// counts are reported.
void CompareCheckpoints(std::vector<std::string>& differences, const Replay& recorded,
                        const Replay& replayed) {
    const auto& mine = recorded.checkpoints;
    const auto& theirs = replayed.checkpoints;
    const std::size_t shared = std::min(mine.size(), theirs.size());
    for (std::size_t index = 0; index < shared; ++index) {
        if (mine[index] == theirs[index]) {
            continue;
        }
        differences.push_back(
            fmt::format("state hash at frame {}: recorded {:016x}, replayed {:016x} at frame {}",
                        mine[index].frame, mine[index].hash, theirs[index].hash, theirs[index].frame));
        return;
    }
    if (mine.size() != theirs.size()) {
        differences.push_back(
            fmt::format("checkpoints: recorded {}, replayed {}", mine.size(), theirs.size()));
    }
}

}  // namespace

// Seeds, saved values, build ids and the frames themselves are not compared, so an empty list
// speaks only for the outcome.
std::vector<std::string> CompareRuns(const Replay& recorded, const Replay& replayed) {
    std::vector<std::string> differences;
    CompareValue(differences, "frames", recorded.result.frames, replayed.result.frames);
    CompareCheckpoints(differences, recorded, replayed);
    CompareValue(differences, "money", recorded.result.money, replayed.result.money);
    CompareValue(differences, "wave", recorded.result.waveLevel, replayed.result.waveLevel);
    CompareValue(differences, "hits", recorded.result.hits, replayed.result.hits);
    CompareValue(differences, "gameover", recorded.result.gameOver, replayed.result.gameOver);
    if (recorded.result.finalHash != replayed.result.finalHash) {
        differences.push_back(fmt::format("final state hash: recorded {:016x}, replayed {:016x}",
                                          recorded.result.finalHash, replayed.result.finalHash));
    }
    return differences;
}
