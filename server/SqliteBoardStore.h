#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "server/BoardStore.h"
#include "server/RankedEntry.h"
#include "server/SqliteCheckpointer.h"
#include "server/SqliteConnection.h"
#include "server/SqliteReaderPool.h"
#include "server/SqliteStatement.h"

namespace server {

// The boards in one SQLite file, the default store: embedded, nothing else to run. The replays of
// verified entries are kept in a table of their own beside the entries. Submissions are
// written one transaction at a time, each holding all that arrived meanwhile; fetches run side by
// side with them and with each other; the log is checkpointed in the background.
class SqliteBoardStore : public BoardStore {
public:
    // Opens or creates the file and any missing folders above it; throws StoreError naming the file
    // (or the folder) when that is impossible.
    explicit SqliteBoardStore(const std::filesystem::path& file);
    ~SqliteBoardStore() override;
    SqliteBoardStore(const SqliteBoardStore&) = delete;
    SqliteBoardStore& operator=(const SqliteBoardStore&) = delete;

    using BoardStore::Submit;
    RankedEntry Submit(std::string_view board, std::string_view name, std::int32_t score,
                       std::string_view verifiedReplay) override;
    std::vector<RankedEntry> Top(std::string_view board, int limit) override;
    std::optional<std::string> Replay(std::string_view board, std::string_view name) override;
    // The file stays open from construction on; what can fail is a write, while another process
    // holds the file's write lock, so this takes that lock for a moment.
    void CheckReachable() override;
    // Kept in this process's memory: the SQLite store is meant for a single service process.
    std::unique_ptr<RateLimiter> MakeRateLimiter(int limit, std::chrono::milliseconds window) override;

private:
    // A submission waiting to be written, on its caller's stack.
    struct PendingSubmission {
        std::string_view board;
        std::string_view name;
        std::int32_t score;
        std::string_view replay;
        RankedEntry result{};
        std::exception_ptr error{};
        bool done = false;
    };

    void WriteBatch(const std::vector<PendingSubmission*>& batch);
    void Write(const PendingSubmission& submission);
    static void FailBatch(const std::vector<PendingSubmission*>& batch, std::exception_ptr error);
    void RollBackIfOpen();
    void OpenConnection();
    void PrepareStatements();
    void Execute(const char* sql);
    RankedEntry Standing(std::string_view board, std::string_view name);

    std::filesystem::path file;
    SqliteConnection connection;
    std::unique_ptr<SqliteStatement> begin;
    std::unique_ptr<SqliteStatement> commit;
    std::unique_ptr<SqliteStatement> rollback;
    std::unique_ptr<SqliteStatement> upsert;
    std::unique_ptr<SqliteStatement> dropReplay;
    std::unique_ptr<SqliteStatement> keepReplay;
    std::unique_ptr<SqliteStatement> standing;
    // Held by every commit.
    std::mutex mutex;
    // After the statements and the lock, so it stops before the request connection closes.
    std::unique_ptr<SqliteCheckpointer> checkpointer;
    SqliteReaderPool readers;
    SqliteReaderPool replayReaders;
    std::mutex queueMutex;
    std::condition_variable batchDone;
    std::vector<PendingSubmission*> queued;
    bool writingBatch = false;
};

}  // namespace server
