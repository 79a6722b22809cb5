#include "server/SqliteBoardStore.h"

#include <sqlite3.h>

#include <string>
#include <system_error>

#include "server/MemoryRateLimiter.h"
#include "server/SqliteCheckpointer.h"
#include "server/StoreError.h"

namespace server {
namespace {

// Another process holding the file (a backup, an inspection) gets this long before a write fails.
constexpr int busyTimeoutMilliseconds = 2000;

// `reached` numbers the moments scores were reached, across all boards, so equal scores rank by
// who got there first; it changes only when a score improves.
constexpr const char* createSchemaSql =
    "CREATE TABLE IF NOT EXISTS entries ("
    " board TEXT NOT NULL, name TEXT NOT NULL, score INTEGER NOT NULL, reached INTEGER NOT NULL,"
    " PRIMARY KEY (board, name)) WITHOUT ROWID;"
    "CREATE INDEX IF NOT EXISTS entries_by_rank ON entries (board, score DESC, reached);"
    "CREATE INDEX IF NOT EXISTS entries_by_reached ON entries (reached);"
    // An entry is verified while its replay is here. Not WITHOUT ROWID: the rows are large blobs.
    "CREATE TABLE IF NOT EXISTS replays ("
    " board TEXT NOT NULL, name TEXT NOT NULL, replay BLOB NOT NULL, PRIMARY KEY (board, name));";

constexpr const char* upsertSql =
    "INSERT INTO entries (board, name, score, reached)"
    " VALUES (?1, ?2, ?3, (SELECT IFNULL(MAX(reached), 0) + 1 FROM entries))"
    " ON CONFLICT (board, name) DO UPDATE SET score = excluded.score, reached = excluded.reached"
    " WHERE excluded.score > entries.score";

constexpr const char* dropReplaySql = "DELETE FROM replays WHERE board = ?1 AND name = ?2";
constexpr const char* keepReplaySql = "INSERT INTO replays (board, name, replay) VALUES (?1, ?2, ?3)";

// The entries ahead are counted in two ranges of entries_by_rank (a higher score; the same score
// reached earlier): one condition joined with OR would make SQLite walk the whole board instead.
constexpr const char* standingSql =
    "SELECT e.score, EXISTS (SELECT 1 FROM replays AS r WHERE r.board = e.board AND r.name = e.name), 1"
    " + (SELECT COUNT(*) FROM entries AS o WHERE o.board = e.board AND o.score > e.score)"
    " + (SELECT COUNT(*) FROM entries AS o WHERE o.board = e.board AND o.score = e.score"
    "    AND o.reached < e.reached)"
    " FROM entries AS e WHERE e.board = ?1 AND e.name = ?2";

constexpr const char* topSql =
    "SELECT e.name, e.score, EXISTS (SELECT 1 FROM replays AS r WHERE r.board = e.board AND r.name = e.name)"
    " FROM entries AS e WHERE e.board = ?1 ORDER BY e.score DESC, e.reached LIMIT ?2";

constexpr const char* replaySql = "SELECT replay FROM replays WHERE board = ?1 AND name = ?2";

void CreateFolderFor(const std::filesystem::path& file) {
    const auto folder = file.parent_path();
    if (folder.empty()) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw StoreError("cannot create folder " + folder.string() +
                         " for the leaderboard database: " + error.message());
    }
}

}  // namespace

SqliteBoardStore::SqliteBoardStore(const std::filesystem::path& file)
    : file(file), readers(file, topSql), replayReaders(file, replaySql) {
    CreateFolderFor(file);
    try {
        OpenConnection();
        checkpointer = std::make_unique<SqliteCheckpointer>(file, mutex);
        checkpointer->Attach(connection.get());
    } catch (const StoreError& error) {
        throw StoreError("cannot open leaderboard database " + file.string() + ": " + error.what());
    }
    PrepareStatements();
}

SqliteBoardStore::~SqliteBoardStore() = default;

std::unique_ptr<RateLimiter> SqliteBoardStore::MakeRateLimiter(int limit, std::chrono::milliseconds window) {
    return std::make_unique<MemoryRateLimiter>(limit, window);
}

void SqliteBoardStore::OpenConnection() {
    connection = OpenSqliteConnection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_busy_timeout(connection.get(), busyTimeoutMilliseconds);
    // WAL with synchronous=NORMAL survives a killed process; a power cut may lose the last commits.
    // That is acceptable here because the game publishes its best score again at every menu start.
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    Execute(createSchemaSql);
    if (sqlite3_db_readonly(connection.get(), "main") == 1) {
        throw StoreError("the file is read-only");
    }
}

void SqliteBoardStore::PrepareStatements() {
    begin = std::make_unique<SqliteStatement>(connection.get(), "BEGIN IMMEDIATE");
    commit = std::make_unique<SqliteStatement>(connection.get(), "COMMIT");
    rollback = std::make_unique<SqliteStatement>(connection.get(), "ROLLBACK");
    upsert = std::make_unique<SqliteStatement>(connection.get(), upsertSql);
    dropReplay = std::make_unique<SqliteStatement>(connection.get(), dropReplaySql);
    keepReplay = std::make_unique<SqliteStatement>(connection.get(), keepReplaySql);
    standing = std::make_unique<SqliteStatement>(connection.get(), standingSql);
}

void SqliteBoardStore::Execute(const char* sql) {
    if (sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw StoreError(sqlite3_errmsg(connection.get()));
    }
}

void SqliteBoardStore::CheckReachable() {
    const std::lock_guard lock(mutex);
    begin->Start().Run();
    rollback->Start().Run();
}

RankedEntry SqliteBoardStore::Submit(std::string_view board, std::string_view name, std::int32_t score,
                                     std::string_view verifiedReplay) {
    PendingSubmission own{board, name, score, verifiedReplay};
    std::unique_lock lock(queueMutex);
    queued.push_back(&own);
    batchDone.wait(lock, [&] { return own.done || !writingBatch; });
    if (!own.done) {
        // Nobody is writing: this caller writes everything queued so far, its own submission included.
        writingBatch = true;
        std::vector<PendingSubmission*> batch = std::move(queued);
        queued.clear();
        lock.unlock();
        WriteBatch(batch);
        lock.lock();
        for (PendingSubmission* submission : batch) {
            submission->done = true;
        }
        writingBatch = false;
        batchDone.notify_all();
    }
    if (own.error) {
        std::rethrow_exception(own.error);
    }
    return own.result;
}

void SqliteBoardStore::WriteBatch(const std::vector<PendingSubmission*>& batch) {
    const std::lock_guard lock(mutex);
    // One transaction for the submissions that queued up while the last one was written: a commit
    // costs the same for one entry as for many. Each rank is read right after its own write, so it
    // is the rank the submissions one at a time would have given, even when another process shares
    // the file.
    try {
        begin->Start().Run();
        for (PendingSubmission* submission : batch) {
            Write(*submission);
            submission->result = Standing(submission->board, submission->name);
        }
        commit->Start().Run();
    } catch (...) {
        FailBatch(batch, std::current_exception());
        RollBackIfOpen();
    }
}

// The replay goes with the score: only a score that was written changes it.
void SqliteBoardStore::Write(const PendingSubmission& submission) {
    upsert->Start()
        .Bind(1, submission.board)
        .Bind(2, submission.name)
        .Bind(3, std::int64_t{submission.score})
        .Run();
    if (sqlite3_changes(connection.get()) == 0) {
        return;
    }
    dropReplay->Start().Bind(1, submission.board).Bind(2, submission.name).Run();
    if (!submission.replay.empty()) {
        keepReplay->Start()
            .Bind(1, submission.board)
            .Bind(2, submission.name)
            .BindBlob(3, submission.replay)
            .Run();
    }
}

void SqliteBoardStore::RollBackIfOpen() {
    // Some failures end the transaction by themselves. A rollback that fails too is not reported:
    // the batch already fails with the first error, and the next batch begins afresh.
    if (sqlite3_get_autocommit(connection.get()) == 0) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SqliteBoardStore::FailBatch(const std::vector<PendingSubmission*>& batch, std::exception_ptr error) {
    for (PendingSubmission* submission : batch) {
        submission->error = error;
    }
}

RankedEntry SqliteBoardStore::Standing(std::string_view board, std::string_view name) {
    standing->Start().Bind(1, board).Bind(2, name);
    if (!standing->Step()) {
        throw StoreError("leaderboard database " + file.string() + ": the entry just written is missing");
    }
    RankedEntry entry{static_cast<int>(standing->Integer(2)), std::string(name),
                      static_cast<std::int32_t>(standing->Integer(0)), standing->Integer(1) != 0};
    // Finishing the read lets the commit that follows release the file at once.
    standing->Start();
    return entry;
}

std::vector<RankedEntry> SqliteBoardStore::Top(std::string_view board, int limit) {
    // Not under the lock: each fetch reads its own snapshot on a connection of its own.
    SqliteReaderPool::Lease reader = readers.Borrow();
    SqliteStatement& top = reader.Query().Bind(1, board).Bind(2, std::int64_t{limit});
    std::vector<RankedEntry> entries;
    while (top.Step()) {
        entries.push_back({static_cast<int>(entries.size()) + 1, top.Text(0),
                           static_cast<std::int32_t>(top.Integer(1)), top.Integer(2) != 0});
    }
    return entries;
}

std::optional<std::string> SqliteBoardStore::Replay(std::string_view board, std::string_view name) {
    SqliteReaderPool::Lease reader = replayReaders.Borrow();
    SqliteStatement& query = reader.Query().Bind(1, board).Bind(2, name);
    if (!query.Step()) {
        return std::nullopt;
    }
    return query.Blob(0);
}

}  // namespace server
