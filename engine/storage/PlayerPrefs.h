#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The game's saved values: string keys holding an integer, a float or a string, kept in one SQLite
// file in the user's data folder (or the folder given to SetDataDirectory / Open). The file is
// opened on first use. Every Set is committed to disk before it returns, so a crash or a kill
// right after it loses nothing. Every read asks the file, so what another copy of the game (a
// second window on the same data folder) wrote meanwhile is seen.
//
// Values keep the type they were written with: reading a key with another type's getter answers
// that getter's default, although HasKey reports the key. Writing a key with another type's setter
// replaces the value and its type.
//
// Failures never stop the game: a file that is not a readable database is moved aside as
// "<file>.corrupt-<timestamp>" and a fresh store starts; when the folder or the file cannot be
// written, values live in memory for the rest of the session, starting from what a read-only file
// holds. Each case writes an error line naming the file or folder. Main thread only.
class PlayerPrefs {
public:
    // Name of the store file inside the data folder.
    static constexpr const char* fileName = "PlayerPrefs.db";

    // Chooses the folder of the store for the next use; empty means the user's data folder.
    // An open store is closed first.
    static void SetDataDirectory(const std::filesystem::path& directory);
    // SetDataDirectory, then opens the store at once. Answers whether values reach the disk
    // (false: they are kept in memory for this session).
    static bool Open(const std::filesystem::path& directory);
    // Closes the file; the next use opens it again. Values kept only in memory are forgotten.
    static void Close();
    // The store file in use, or empty while values are kept only in memory or nothing is open.
    static std::filesystem::path FilePath();

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
};

}  // namespace engine
