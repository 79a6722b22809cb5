#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/replay/Replay.h"

// The folder that keeps the replays of the last runs, "replays/" beside the saved data. Files are
// named by the time the run ended, "run-YYYYMMDD-HHMMSS-mmm-NNN.jlr" (UTC, then a counter), so their
// names sort by age; saving one deletes all but the newest keptRuns.
class ReplayFolder {
public:
    static constexpr int keptRuns = 20;
    static constexpr const char* extension = ".jlr";

    explicit ReplayFolder(std::filesystem::path folder) : folder(std::move(folder)) {}
    // The folder beside the saved data in use, or nothing while saved values live only in memory.
    static std::optional<ReplayFolder> BesideSavedData();

    // Writes the replay as the newest run and prunes the old ones. Answers the file written, or
    // nothing with error naming the file or folder.
    std::optional<std::filesystem::path> Save(const Replay& replay, std::string& error) const;
    // The run files, oldest first.
    std::vector<std::filesystem::path> Runs() const;
    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path FreshName() const;
    void Prune() const;

    std::filesystem::path folder;
};
