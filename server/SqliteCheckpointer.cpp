#include "server/SqliteCheckpointer.h"

#include <sqlite3.h>


namespace server {
namespace {

// SQLite's default for its automatic checkpoints: the log stays about 4 MB at most.
constexpr int checkpointAfterPages = 1000;

}  // namespace

SqliteCheckpointer::SqliteCheckpointer(const std::filesystem::path& file, std::mutex& writing)
    : connection(OpenSqliteConnection(file, SQLITE_OPEN_READWRITE)), writing(writing) {
    // The copied pages are synced to the file before the log is reused, as the writer would do.
    sqlite3_exec(connection.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    worker = std::thread([this] { Run(); });
}

SqliteCheckpointer::~SqliteCheckpointer() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    worker.join();
}

void SqliteCheckpointer::Attach(sqlite3* writer) {
    sqlite3_wal_hook(writer, &SqliteCheckpointer::AfterCommit, this);
}

int SqliteCheckpointer::AfterCommit(void* self, sqlite3*, const char*, int logPages) {
    if (logPages >= checkpointAfterPages) {
        static_cast<SqliteCheckpointer*>(self)->Request();
    }
    return SQLITE_OK;
}

void SqliteCheckpointer::Request() {
    {
        const std::lock_guard lock(mutex);
        requested = true;
    }
    wake.notify_one();
}

void SqliteCheckpointer::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return requested || stopping; });
        if (stopping) {
            return;
        }
        requested = false;
        lock.unlock();
        Checkpoint();
        lock.lock();
    }
}

void SqliteCheckpointer::Checkpoint() {
    // Passive checkpoints copy what no reader still needs and never wait for one; one cut short is
    // taken up again after a later commit, and the last connection to close copies whatever is left.
    // The bulk is copied while commits go on. The log only starts again from its beginning once it
    // has been copied back entirely, which commits arriving all the time would never let happen, so
    // the few pages they added meanwhile are copied while the writer waits.
    sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    const std::lock_guard noCommits(writing);
    sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace server
