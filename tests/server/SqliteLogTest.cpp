#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "server/SqliteBoardStore.h"

// Every commit appends to the write-ahead log; unless it is copied back into the file now and then,
// the log grows by every submission ever made and each read has to search more of it.
TEST(SqliteLog, StaysShortWhileSubmissionsKeepComing) {
    TempFolder folder;
    const auto file = folder.Path() / "leaderboard.db";
    server::SqliteBoardStore store(file);
    const auto log = std::filesystem::path(file.string() + "-wal");
    std::uintmax_t longest = 0;
    for (int i = 0; i < 6000; ++i) {
        store.Submit("board", "Player" + std::to_string(i), i);
        longest = std::max(longest, std::filesystem::file_size(log));
    }
    // Close to 100 MB were logged in all; the log is reused from its start at the latest once some
    // 16 MB have been copied back, with room for the commits made while that is done.
    EXPECT_LT(longest, std::uintmax_t{40} << 20);
    EXPECT_EQ(store.Top("board", 1).front().name, "Player5999");
}
