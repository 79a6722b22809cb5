#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "server/RankedEntry.h"
#include "server/SqliteStatement.h"

struct sqlite3;

namespace server {

// The boards in one SQLite file: one entry per (board, name) holding the best score that name has
// published. Safe to call from many threads; calls run one at a time.
class LeaderboardStore {
public:
    // Opens or creates the file and any missing folders above it; throws StoreError naming the file
    // (or the folder) when that is impossible.
    explicit LeaderboardStore(const std::filesystem::path& file);
    ~LeaderboardStore();
    LeaderboardStore(const LeaderboardStore&) = delete;
    LeaderboardStore& operator=(const LeaderboardStore&) = delete;

    // Keeps the better of the stored and the given score, and returns the entry as it now stands.
    // An equal score keeps its earlier place.
    RankedEntry Submit(std::string_view board, std::string_view name, std::int32_t score);
    // The best `limit` entries of the board, best first; equal scores in the order they were reached.
    std::vector<RankedEntry> Top(std::string_view board, int limit);

private:
    struct ConnectionCloser {
        void operator()(sqlite3* connection) const;
    };

    void OpenConnection();
    void PrepareStatements();
    void Execute(const char* sql);
    RankedEntry Standing(std::string_view board, std::string_view name);

    std::filesystem::path file;
    std::unique_ptr<sqlite3, ConnectionCloser> connection;
    std::unique_ptr<SqliteStatement> begin;
    std::unique_ptr<SqliteStatement> commit;
    std::unique_ptr<SqliteStatement> rollback;
    std::unique_ptr<SqliteStatement> upsert;
    std::unique_ptr<SqliteStatement> standing;
    std::unique_ptr<SqliteStatement> top;
    std::mutex mutex;
};

}  // namespace server
