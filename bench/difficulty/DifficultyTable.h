#pragma once

#include <string>
#include <vector>

#include "bench/difficulty/DifficultyRun.h"

// The rides of several seeds side by side: per wave level the median game seconds spent there, and
// the hits taken and money earned per minute over all seeds' time in that wave; then per seed when
// the first hit and the game over came, and the medians of both.
class DifficultyTable {
public:
    static std::string Show(const std::vector<DifficultyRun::Record>& records, double minutes);
};
