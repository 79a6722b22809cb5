#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// One bot ride of the riding scene on one seed, from the start to the game-over screen or a time
// limit, with fixed 1/60 s frames (as the game's offscreen autoplay runs). Per wave level it keeps
// the game seconds spent, the health points lost to hits and the money earned, and when the first
// hit and the game over came.
class DifficultyRun {
public:
    struct Wave {
        double seconds = 0.0;
        int hits = 0;
        int money = 0;
    };
    struct Moment {
        int wave = 0;
        double seconds = 0.0;
    };
    struct Record {
        std::uint64_t seed = 0;
        std::map<int, Wave> waves;
        std::optional<Moment> firstHit;
        std::optional<Moment> death;
        double seconds = 0.0;
    };

    static Record Play(std::uint64_t seed, double minutes);

    // One line of text and back, so a record can come from another process.
    static std::string Write(const Record& record);
    static std::optional<Record> Read(const std::string& line);
};
