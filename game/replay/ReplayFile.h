#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/replay/Replay.h"

// Replays on disk. Every error names the file.
class ReplayFile {
public:
    // Far beyond the longest run a replay may hold; a larger file is not read at all.
    static constexpr std::uintmax_t maxFileBytes = 32u << 20;

    // Writes a temporary file beside path and renames it into place, so a reader never sees half a
    // replay.
    static bool Save(const Replay& replay, const std::filesystem::path& path, std::string& error);
    // The replay in path, or nothing with error: missing, unreadable, truncated, not a replay,
    // another version, bad checksum, text that is not UTF-8. Text from the file is escaped in the error.
    static std::optional<Replay> Load(const std::filesystem::path& path, std::string& error);
};
