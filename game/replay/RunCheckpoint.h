#pragma once

#include <cstdint>

// The run's state hash after one of its frames (frames counted from 1).
struct RunCheckpoint {
    int frame = 0;
    std::uint64_t hash = 0;

    bool operator==(const RunCheckpoint&) const = default;
};
