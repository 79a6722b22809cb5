#include "engine/storage/PrefsDatabase.h"

#include <sqlite3.h>

#include <limits>

#ifdef __EMSCRIPTEN__
#include "engine/storage/BrowserFiles.h"
#endif

namespace engine {
namespace {

// Another copy of the game holding the file (a second window) gets this long to finish its write.
constexpr int busyTimeoutMilliseconds = 2000;

// The kind column holds the index of the value's type in PrefValue.
constexpr int intKind = 0;
constexpr int floatKind = 1;
constexpr int stringKind = 2;

// WAL keeps its index in memory shared between processes, which a browser's file system cannot map;
// there the classic rollback journal does, and a page is the only writer anyway.
#ifdef __EMSCRIPTEN__
constexpr const char* journalModeSql = "PRAGMA journal_mode=DELETE";
#else
constexpr const char* journalModeSql = "PRAGMA journal_mode=WAL";
#endif

constexpr const char* createTableSql =
    "CREATE TABLE IF NOT EXISTS player_prefs (name TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* selectAllSql = "SELECT name, kind, value FROM player_prefs";
constexpr const char* selectOneSql = "SELECT kind, value FROM player_prefs WHERE name = ?1";
constexpr const char* upsertSql =
    "INSERT INTO player_prefs (name, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (name) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* eraseSql = "DELETE FROM player_prefs WHERE name = ?1";
constexpr const char* eraseAllSql = "DELETE FROM player_prefs";

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

void BindText(sqlite3_stmt* statement, int parameter, std::string_view text) {
    // The statement runs and is reset before the text could go away, so SQLite need not copy it.
    sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int parameter, const PrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, parameter, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        // SQLite stores a NaN as NULL; LoadAll reads a NULL float back as NaN.
        sqlite3_bind_double(statement, parameter, static_cast<double>(*real));
    } else {
        BindText(statement, parameter, std::get<std::string>(value));
    }
}

// The value of a row whose kind and value sit in these columns; nothing for a kind we do not know.
std::optional<PrefValue> ColumnValue(sqlite3_stmt* statement, int kindColumn) {
    const int valueColumn = kindColumn + 1;
    switch (sqlite3_column_int(statement, kindColumn)) {
        case intKind:
            return sqlite3_column_int(statement, valueColumn);
        case floatKind:
            return sqlite3_column_type(statement, valueColumn) == SQLITE_NULL
                       ? std::numeric_limits<float>::quiet_NaN()
                       : static_cast<float>(sqlite3_column_double(statement, valueColumn));
        case stringKind:
            return ColumnText(statement, valueColumn);
        default:
            return std::nullopt;
    }
}

}  // namespace

PrefsDatabase::~PrefsDatabase() {
    Close();
}

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::filesystem::path& file, PrefValues& loaded) {
    Close();
    integrityFailed = false;
    const int code =
        sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        Remember(code);
        return Fail();
    }
    const OpenResult result = Prepare(loaded);
    if (result != OpenResult::Opened && result != OpenResult::ReadOnly) {
        loaded.clear();
    }
    return result;
}

PrefsDatabase::OpenResult PrefsDatabase::Prepare(PrefValues& loaded) {
    sqlite3_busy_timeout(connection, busyTimeoutMilliseconds);
    // The file is checked and read before anything is written to it, so a damaged one is set aside
    // exactly as it was found. Then WAL makes each commit one append to the log; with
    // synchronous=FULL the log is synced at every commit, so a committed value survives a power cut
    // or an OS crash, not only a killed process (NORMAL would only promise the latter). Writes come
    // at the pace of a player's taps, so one sync per commit costs nothing that matters.
    if (!IsIntact() || !Execute(createTableSql) || !LoadAll(loaded)) {
        return Fail();
    }
    // A file the OS will not let us write opens read-only: what it holds is kept, but every later
    // Set would fail, so the values live in memory from here on.
    if (sqlite3_db_readonly(connection, "main") == 1) {
        Close();
        lastCode = SQLITE_READONLY;
        error = "the file is read-only";
        return OpenResult::ReadOnly;
    }
    const bool ready = Execute(journalModeSql) && Execute("PRAGMA synchronous=FULL") &&
                       PrepareStatement(upsertSql, upsert) && PrepareStatement(eraseSql, erase) &&
                       PrepareStatement(eraseAllSql, eraseAll) && PrepareStatement(selectOneSql, selectOne);
    if (!ready) {
        return Fail();
    }
    return OpenResult::Opened;
}

void PrefsDatabase::Close() {
    for (sqlite3_stmt** statement : {&upsert, &erase, &eraseAll, &selectOne}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(connection);
    connection = nullptr;
}

bool PrefsDatabase::Read(std::string_view key, std::optional<PrefValue>& value) {
    BindText(selectOne, 1, key);
    const int code = sqlite3_step(selectOne);
    value.reset();
    if (code == SQLITE_ROW) {
        value = ColumnValue(selectOne, 0);
    } else if (code != SQLITE_DONE) {
        Remember(code);
    }
    sqlite3_reset(selectOne);
    sqlite3_clear_bindings(selectOne);
    return code == SQLITE_ROW || code == SQLITE_DONE;
}

bool PrefsDatabase::Write(std::string_view key, const PrefValue& value) {
    BindText(upsert, 1, key);
    sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()));
    BindValue(upsert, 3, value);
    return Run(upsert);
}

bool PrefsDatabase::Erase(std::string_view key) {
    BindText(erase, 1, key);
    return Run(erase);
}

bool PrefsDatabase::EraseAll() {
    return Run(eraseAll);
}

bool PrefsDatabase::Execute(const char* sql) {
    const int code = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Remember(code);
    }
    return code == SQLITE_OK;
}

bool PrefsDatabase::IsIntact() {
    sqlite3_stmt* check = nullptr;
    if (!PrepareStatement("PRAGMA quick_check", check)) {
        return false;
    }
    const int code = sqlite3_step(check);
    bool intact = false;
    if (code == SQLITE_ROW) {
        const std::string verdict = ColumnText(check, 0);
        intact = verdict == "ok";
        integrityFailed = !intact;
        // The first problem is enough for a log line; the full list can run to a hundred lines.
        error = verdict.substr(0, verdict.find('\n'));
    } else {
        Remember(code);
    }
    sqlite3_finalize(check);
    return intact;
}

bool PrefsDatabase::LoadAll(PrefValues& loaded) {
    sqlite3_stmt* select = nullptr;
    if (!PrepareStatement(selectAllSql, select)) {
        return false;
    }
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        if (std::optional<PrefValue> value = ColumnValue(select, 1)) {
            loaded[ColumnText(select, 0)] = std::move(*value);
        }
    }
    if (code != SQLITE_DONE) {
        Remember(code);
    }
    sqlite3_finalize(select);
    return code == SQLITE_DONE;
}

bool PrefsDatabase::PrepareStatement(const char* sql, sqlite3_stmt*& statement) {
    const int code = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) {
        Remember(code);
    }
    return code == SQLITE_OK;
}

bool PrefsDatabase::Run(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    if (code != SQLITE_DONE) {
        Remember(code);
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
#ifdef __EMSCRIPTEN__
    if (code == SQLITE_DONE) {
        BrowserFiles::Persist();
    }
#endif
    return code == SQLITE_DONE;
}

PrefsDatabase::OpenResult PrefsDatabase::Fail() {
    const int primaryCode = lastCode & 0xff;
    // SQLITE_ERROR here means the file holds tables that are not ours: a database, but not a store.
    const bool damaged = integrityFailed || primaryCode == SQLITE_NOTADB || primaryCode == SQLITE_CORRUPT ||
                         primaryCode == SQLITE_ERROR;
    Close();
    return damaged ? OpenResult::Damaged : OpenResult::Unavailable;
}

void PrefsDatabase::Remember(int code) {
    lastCode = code;
    error = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
}

}  // namespace engine
