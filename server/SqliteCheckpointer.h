#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "server/SqliteConnection.h"

namespace server {

// Copies a WAL database's log back into the file on a thread and connection of its own, so the
// syncs that takes never hold up the connection serving requests. Attach it to that connection,
// which then no longer checkpoints by itself.
class SqliteCheckpointer {
public:
    // Opens a second connection to the file; throws StoreError with SQLite's reason when that is
    // impossible. `writing` is the lock the writer commits under; it must outlive the checkpointer.
    SqliteCheckpointer(const std::filesystem::path& file, std::mutex& writing);
    ~SqliteCheckpointer();
    SqliteCheckpointer(const SqliteCheckpointer&) = delete;
    SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

    // Wakes the thread whenever a commit on `writer` leaves the log at least as long as SQLite's
    // own automatic checkpoint would allow.
    void Attach(sqlite3* writer);

private:
    static int AfterCommit(void* self, sqlite3* writer, const char* database, int logPages);
    void Request(int logPages);
    void Run();
    void Checkpoint(bool holdCommits);

    SqliteConnection connection;
    std::mutex& writing;
    std::mutex mutex;
    std::condition_variable wake;
    bool requested = false;
    // The longest the log was at a commit since the last checkpoint began.
    int requestedLogPages = 0;
    bool stopping = false;
    std::thread worker;
};

}  // namespace server
