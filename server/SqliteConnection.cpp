/*
 * Opens SQLite files into handles that close themselves.
 */
#include "server/SqliteConnection.h"

#include <sqlite3.h>

#include "server/StoreError.h"

namespace server {

void SqliteConnectionCloser::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

SqliteConnection OpenSqliteConnection(const std::filesystem::path& file, int flags) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    // Takes ownership before the check, because SQLite usually hands back a connection even when
    // opening fails, and the throw must close it.
    SqliteConnection connection(opened);
    if (code != SQLITE_OK) {
        throw StoreError(opened ? sqlite3_errmsg(opened) : sqlite3_errstr(code));
    }
    return connection;
}

}  // namespace server
