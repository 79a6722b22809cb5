#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "game/replay/Replay.h"

// The replay of the run that set the saved best score, kept as "best-run.jlr" beside the saved data
// (apart from the newest runs, which come and go), so the score can be published with the run that
// reached it.
class BestRunReplay {
public:
    static constexpr const char* fileName = "best-run.jlr";

    // The file beside the saved data in use; empty while saved values live only in memory.
    static std::filesystem::path File();
    // Called when a run is over, after it has saved its score: keeps the run when its money is the
    // saved best score and more than the kept run reached. Answers whether it was kept.
    static bool Keep(const Replay& run);
    // The kept replay file's bytes when its run reached exactly `score`; empty otherwise (no file,
    // a damaged one, a run of another score).
    static std::vector<std::uint8_t> BytesFor(int score);
};
