#include "server/SqliteCheckpointer.h"

#include <sqlite3.h>

#include <algorithm>

namespace server {
namespace {

// SQLite's default for its automatic checkpoints, about 4 MB of log.
constexpr int checkpointAfterPages = 1000;
// Past this the last pages are copied while commits wait (see Checkpoint).
constexpr int holdCommitsAfterPages = 4 * checkpointAfterPages;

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
        static_cast<SqliteCheckpointer*>(self)->Request(logPages);
    }
    return SQLITE_OK;
}

void SqliteCheckpointer::Request(int logPages) {
    {
        const std::lock_guard lock(mutex);
        requested = true;
        requestedLogPages = std::max(requestedLogPages, logPages);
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
        const bool logTooLong = requestedLogPages >= holdCommitsAfterPages;
        requested = false;
        requestedLogPages = 0;
        lock.unlock();
        Checkpoint(logTooLong);
        lock.lock();
    }
}

void SqliteCheckpointer::Checkpoint(bool holdCommits) {
    // Passive checkpoints copy what no reader still needs and never wait for one; one cut short is
    // taken up again after a later commit, and the last connection to close copies whatever is left.
    sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // The log only starts again from its beginning once it has been copied back entirely, and a
    // commit landing during each copy's sync (milliseconds) keeps that from happening. Pauses between
    // commits let it happen soon enough at ordinary loads; under a steady stream of submissions the
    // log would grow without end, so past the limit the pages added meanwhile are copied, and synced,
    // while the writer waits.
    if (holdCommits) {
        const std::lock_guard noCommits(writing);
        sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

}  // namespace server
