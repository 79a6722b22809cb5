/*
 * Saves runs into a ReplayFolder below a temporary directory and checks what is left on disk: old
 * runs are pruned down to keptRuns, a foreign file survives, and a folder that cannot be created
 * makes Save return false with an error naming its path.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempReplayFolder.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayFolder.h"

namespace {

TEST(ReplayFolder, KeepsTheNewestTwentyRunsAndLeavesOtherFilesAlone) {
    const TempReplayFolder temp("folder");
    const ReplayFolder folder(temp.path() / "replays");
    std::filesystem::create_directories(folder.path());
    std::ofstream(folder.path() / "notes.txt") << "mine";
    std::string error;
    // The run number serves as the seed, so a loaded file tells which save it came from. Three
    // saves too many push out seeds 0, 1 and 2, which leaves seed 3 at index 0.
    for (int run = 0; run < ReplayFolder::keptRuns + 3; ++run) {
        Replay replay;
        replay.seed = static_cast<std::uint64_t>(run);
        ASSERT_TRUE(folder.Save(replay, error)) << error;
    }
    const std::vector<std::filesystem::path> runs = folder.Runs();
    ASSERT_EQ(runs.size(), static_cast<std::size_t>(ReplayFolder::keptRuns));
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const std::optional<Replay> replay = ReplayFile::Load(runs[index], error);
        ASSERT_TRUE(replay) << error;
        EXPECT_EQ(replay->seed, index + 3) << "oldest first, the three oldest gone";
    }
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "notes.txt"));
}

TEST(ReplayFolder, SaysWhenItsFolderCannotBeMade) {
    const TempReplayFolder temp("unmakeable");
    // A regular file sits where a parent directory is needed, so creating "replays" below it
    // fails.
    std::ofstream(temp.path() / "file") << "in the way";
    const ReplayFolder folder(temp.path() / "file" / "replays");
    std::string error;
    EXPECT_FALSE(folder.Save(Replay{}, error));
    EXPECT_NE(error.find((temp.path() / "file" / "replays").string()), std::string::npos) << error;
}

}  // namespace
