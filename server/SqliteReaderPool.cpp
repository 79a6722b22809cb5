#include "server/SqliteReaderPool.h"

#include <sqlite3.h>

#include <utility>

#include "server/StoreError.h"

namespace server {
namespace {

// As long as the writer waits for the file: reads wait only while a crashed writer's log is
// recovered.
constexpr int busyTimeoutMilliseconds = 2000;

}  // namespace

SqliteReaderPool::SqliteReaderPool(std::filesystem::path file, std::string querySql)
    : file(std::move(file)), querySql(std::move(querySql)) {}

SqliteReaderPool::Lease::Lease(SqliteReaderPool& pool, std::unique_ptr<Reader> reader)
    : pool(pool), reader(std::move(reader)) {}

SqliteReaderPool::Lease::~Lease() {
    reader->query->Start();
    const std::lock_guard lock(pool.mutex);
    pool.idle.push_back(std::move(reader));
}

SqliteReaderPool::Lease SqliteReaderPool::Borrow() {
    {
        const std::lock_guard lock(mutex);
        if (!idle.empty()) {
            std::unique_ptr<Reader> reader = std::move(idle.back());
            idle.pop_back();
            return Lease(*this, std::move(reader));
        }
    }
    return Lease(*this, Open());
}

std::unique_ptr<SqliteReaderPool::Reader> SqliteReaderPool::Open() const {
    auto reader = std::make_unique<Reader>();
    try {
        // Each connection serves one thread at a time, so SQLite's own locking of it is not needed.
        reader->connection = OpenSqliteConnection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
    } catch (const StoreError& error) {
        throw StoreError("cannot open leaderboard database " + file.string() + ": " + error.what());
    }
    sqlite3_busy_timeout(reader->connection.get(), busyTimeoutMilliseconds);
    // Opened for writing only so it can share the log's index with the writer; it never writes.
    sqlite3_exec(reader->connection.get(), "PRAGMA query_only=1", nullptr, nullptr, nullptr);
    reader->query = std::make_unique<SqliteStatement>(reader->connection.get(), querySql);
    return reader;
}

}  // namespace server
