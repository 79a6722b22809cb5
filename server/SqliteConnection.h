#pragma once

#include <filesystem>
#include <memory>

struct sqlite3;

namespace server {

struct SqliteConnectionCloser {
    void operator()(sqlite3* connection) const;
};

// An open connection to a SQLite file, closed when dropped.
using SqliteConnection = std::unique_ptr<sqlite3, SqliteConnectionCloser>;

// Opens `file` with the SQLITE_OPEN_* `flags`; throws StoreError with SQLite's reason (the caller
// names the file).
SqliteConnection OpenSqliteConnection(const std::filesystem::path& file, int flags);

}  // namespace server
