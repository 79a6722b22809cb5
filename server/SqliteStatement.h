#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// One prepared statement of a connection. Values are always bound as parameters, never pasted
// into the SQL. Failures throw StoreError naming the database file.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* connection, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Readies the statement for a new use: previous rows and bound values are dropped.
    SqliteStatement& Start();
    // Binds parameter ?N (from 1). The text must stay alive until the statement is started again.
    SqliteStatement& Bind(int parameter, std::string_view text);
    SqliteStatement& Bind(int parameter, std::int64_t number);
    // Binds the bytes as a blob, kept alive by the caller as a text is.
    SqliteStatement& BindBlob(int parameter, std::string_view bytes);
    // Advances to the next row; false once there are no more.
    bool Step();
    // Steps until the statement is done, for statements that return no rows.
    void Run();
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;
    std::string Blob(int column) const;

private:
    [[noreturn]] void Fail(std::string_view doing) const;

    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
};

}  // namespace server
