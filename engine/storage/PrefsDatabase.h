#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind PlayerPrefs: one row per key, each change its own committed transaction.
class PrefsDatabase {
public:
    enum class OpenResult {
        Opened,       // ready; the stored values were loaded
        Damaged,      // the file is not a database of ours, or its pages are corrupt
        ReadOnly,     // the stored values were loaded, but the file cannot be written
        Unavailable,  // the file cannot be created, or cannot be opened for writing
    };

    PrefsDatabase() = default;
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;
    ~PrefsDatabase();

    // Opens or creates the file and fills loaded with its values. On failure nothing stays open, and
    // loaded stays empty unless the file could be read (ReadOnly).
    OpenResult Open(const std::filesystem::path& file, PrefValues& loaded);
    void Close();
    bool IsOpen() const { return connection != nullptr; }

    // Reads one key as the file holds it now, another copy of the game's writes included: value is
    // empty for an absent key. Answers whether the file could be read; lastError() tells why not.
    bool Read(std::string_view key, std::optional<PrefValue>& value);
    // Each answers whether the change is committed; lastError() tells why not.
    bool Write(std::string_view key, const PrefValue& value);
    bool Erase(std::string_view key);
    bool EraseAll();

    // SQLite's message for the last failure.
    const std::string& lastError() const { return error; }

private:
    OpenResult Prepare(PrefValues& loaded);
    bool Execute(const char* sql);
    bool IsIntact();
    bool LoadAll(PrefValues& loaded);
    bool PrepareStatement(const char* sql, sqlite3_stmt*& statement);
    bool Run(sqlite3_stmt* statement);
    OpenResult Fail();
    void Remember(int code);

    sqlite3* connection = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    sqlite3_stmt* selectOne = nullptr;
    int lastCode = 0;
    bool integrityFailed = false;
    std::string error;
};

}  // namespace engine
