#pragma once

#include <cstdint>
#include <string>

// How a run ended, or stands: what the one-line summary reports, and the state hash after its last
// frame.
struct RunResult {
    int waveLevel = 0;
    int money = 0;
    // Health points lost to hits.
    int hits = 0;
    int frames = 0;
    bool gameOver = false;
    std::uint64_t finalHash = 0;

    // "summary: wave=W money=M hits=H frames=F gameover=0|1"
    std::string Summary() const;
};
