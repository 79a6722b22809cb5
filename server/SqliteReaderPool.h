#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/SqliteConnection.h"
#include "server/SqliteStatement.h"

namespace server {

// Read-only connections to a WAL database, each with one query prepared, lent to one thread at a
// time, so reads run side by side with each other and with the writer. A connection is opened when
// every other one is lent out, and kept for the next borrower.
class SqliteReaderPool {
    struct Reader {
        SqliteConnection connection;
        std::unique_ptr<SqliteStatement> query;
    };

public:
    // Connections are opened on demand, so a file that cannot be read fails the first Borrow.
    SqliteReaderPool(std::filesystem::path file, std::string querySql);

    // One borrowed connection; its query is readied for the next borrower when the lease ends, which
    // also ends its read of the file.
    class Lease {
    public:
        Lease(SqliteReaderPool& pool, std::unique_ptr<Reader> reader);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        SqliteStatement& Query() { return *reader->query; }

    private:
        SqliteReaderPool& pool;
        std::unique_ptr<Reader> reader;
    };

    // Throws StoreError naming the file when a new connection cannot be opened.
    Lease Borrow();

private:
    std::unique_ptr<Reader> Open() const;

    std::filesystem::path file;
    std::string querySql;
    std::mutex mutex;
    std::vector<std::unique_ptr<Reader>> idle;
};

}  // namespace server
