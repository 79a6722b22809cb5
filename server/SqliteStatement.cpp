/*
 * Carries one prepared SQL statement through its uses over SQLite's C interface. A use runs Start,
 * then the binds, then Step or Run, and the column readers apply while Step has last returned
 * true. SQLite refuses a bind on a statement that was stepped and not reset, so Start has to come
 * first on each reuse. Failures in preparing, binding and stepping go to Fail, which sorts them
 * into passing and lasting ones.
 */
#include "server/SqliteStatement.h"

#include <sqlite3.h>

#include <string>

#include "server/StoreError.h"
#include "server/StoreUnavailable.h"

namespace server {

SqliteStatement::SqliteStatement(sqlite3* connection, std::string_view sql) : connection(connection) {
    if (sqlite3_prepare_v3(connection, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK) {
        // The destructor does not run after a throw here, but SQLite leaves the statement null
        // when preparing fails, so nothing leaks.
        Fail("cannot prepare a statement");
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement);
}

SqliteStatement& SqliteStatement::Start() {
    // The result of reset repeats the last step's error, which was already reported.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int parameter, std::string_view text) {
    if (sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) !=
        SQLITE_OK) {
        Fail("cannot bind a value");
    }
    return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int parameter, std::string_view bytes) {
    if (sqlite3_bind_blob64(statement, parameter, bytes.data(), bytes.size(), SQLITE_STATIC) != SQLITE_OK) {
        Fail("cannot bind a value");
    }
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int parameter, std::int64_t number) {
    if (sqlite3_bind_int64(statement, parameter, number) != SQLITE_OK) {
        Fail("cannot bind a value");
    }
    return *this;
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code != SQLITE_DONE) {
        Fail("cannot run a statement");
    }
    return false;
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

std::int64_t SqliteStatement::Integer(int column) const {
    return sqlite3_column_int64(statement, column);
}

std::string SqliteStatement::Text(int column) const {
    // Fetched before the length, since asking for text may convert the value and change its size.
    // An SQL NULL gives a null pointer and becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

std::string SqliteStatement::Blob(int column) const {
    // SQLite returns null for a zero-length blob as well as for NULL, so both come back empty.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                 : std::string();
}

namespace {

// Another process holding the file, or a full disk, passes; the client may retry later.
bool IsPassing(int code) {
    // The low byte of an extended code is its primary code: SQLITE_BUSY_RECOVERY is 261, and 261 &
    // 0xff is 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_FULL;
}

}  // namespace

void SqliteStatement::Fail(std::string_view doing) const {
    const char* file = sqlite3_db_filename(connection, "main");
    const std::string message = "leaderboard database " + std::string(file ? file : "") + ": " +
                                std::string(doing) + ": " + sqlite3_errmsg(connection);
    if (IsPassing(sqlite3_extended_errcode(connection))) {
        throw StoreUnavailable(message);
    }
    throw StoreError(message);
}

}  // namespace server
