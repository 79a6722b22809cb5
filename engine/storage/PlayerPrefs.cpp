/*
 * Keeps named int, float and string values in memory and mirrors them to a database file. The
 * first read or change opens the store through OpenState; when the folder or file cannot be used,
 * the session goes on with memory alone. Changes try the file first and then alter memory whatever
 * the outcome, with unsaved and fileHoldsDeleted recording where the two disagree. Reads go
 * through Refresh, which brings memory up to date from the file unless memory is the newer. All of
 * it shares one PrefsState without locking, so calls must not overlap between threads.
 */
#include "engine/storage/PlayerPrefs.h"

#include <SDL.h>
#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/PrefsDatabase.h"

namespace engine {
namespace {

struct PrefsState {
    // Empty: the user's data folder.
    std::filesystem::path directory;
    // Opening has been tried; values then live in memory, and on disk while database is open.
    bool opened = false;
    // Set only after the store has opened for writing, so it stays empty before the first access
    // and in a session that is read-only or held in memory.
    std::filesystem::path file;
    PrefsDatabase database;
    PrefValues values;
    // Keys whose last change could not be committed: memory holds the newer value.
    std::set<std::string, std::less<>> unsaved;
    // Deleting every key failed: the file holds values the session no longer has.
    bool fileHoldsDeleted = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

constexpr const char* keptInMemory = "saved values are kept in memory for this session";

void KeepInMemory(std::string_view what, const std::filesystem::path& where, std::string_view reason) {
    Log::Error(fmt::format("PlayerPrefs: cannot use the {} {} ({}); {}", what, where.string(), reason,
                           keptInMemory));
}

std::optional<std::filesystem::path> DataFolder(const std::filesystem::path& chosen) {
    if (!chosen.empty()) {
        std::error_code failure;
        std::filesystem::create_directories(chosen, failure);
        // The error code decides, not the return value: create_directories also returns false when
        // the folder already exists.
        if (failure) {
            KeepInMemory("folder", chosen, failure.message());
            return std::nullopt;
        }
        return chosen;
    }
    char* userFolder = SDL_GetPrefPath("Jalanan", "Jalanan");
    if (!userFolder) {
        Log::Error(fmt::format("PlayerPrefs: no user data folder ({}); {}", SDL_GetError(), keptInMemory));
        return std::nullopt;
    }
    std::filesystem::path folder(userFolder);
    // The path holds its own copy of the characters, and the buffer from SDL_GetPrefPath belongs
    // to the caller, so it is freed here.
    SDL_free(userFolder);
    return folder;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    return std::filesystem::path(file.native() + std::string(suffix));
}

// A free name "<file>.corrupt-<UTC time>", with a counter when one was set aside in the same second.
std::filesystem::path SetAsideName(const std::filesystem::path& file) {
    const std::tm now = fmt::gmtime(std::chrono::system_clock::now());
    const std::string stamp = fmt::format(".corrupt-{:%Y%m%d-%H%M%S}", now);
    std::filesystem::path candidate = WithSuffix(file, stamp);
    // The plain stamp counts as the first name, so the second file set aside within one second
    // ends in "-2" and the third in "-3".
    for (int count = 2; std::filesystem::exists(candidate); ++count) {
        candidate = WithSuffix(file, fmt::format("{}-{}", stamp, count));
    }
    return candidate;
}

// Moves the damaged file out of the way with its write-ahead log, which must never be replayed
// onto the fresh store, and drops the shared-memory index that SQLite rebuilds anyway.
bool SetAside(const std::filesystem::path& file, const std::filesystem::path& target) {
    std::error_code failure;
    // The store itself moves first: if that fails, its log and index are still in place and the
    // caller gives up on the file.
    std::filesystem::rename(file, target, failure);
    if (failure) {
        return false;
    }
    const std::filesystem::path log = WithSuffix(file, "-wal");
    if (std::filesystem::exists(log, failure)) {
        // The log takes the new name plus "-wal", which keeps it paired with the damaged store
        // under SQLite's naming.
        std::filesystem::rename(log, WithSuffix(target, "-wal"), failure);
    }
    std::filesystem::remove(WithSuffix(file, "-shm"), failure);
    return true;
}

void OpenFile(PrefsState& state, const std::filesystem::path& file) {
    PrefsDatabase::OpenResult result = state.database.Open(file, state.values);
    if (result == PrefsDatabase::OpenResult::Damaged) {
        const std::string reason = state.database.lastError();
        const std::filesystem::path target = SetAsideName(file);
        if (!SetAside(file, target)) {
            KeepInMemory("damaged file", file, reason);
            return;
        }
        Log::Error(
            fmt::format("PlayerPrefs: {} is not a readable store ({}); moved it to {} and started a "
                        "fresh one",
                        file.string(), reason, target.string()));
        // Tried once more only. A second Damaged result falls through to the checks below and
        // leaves the session in memory.
        result = state.database.Open(file, state.values);
    }
    if (result == PrefsDatabase::OpenResult::ReadOnly) {
        Log::Error(fmt::format("PlayerPrefs: cannot write the file {} ({}); its values were read and {}",
                               file.string(), state.database.lastError(), keptInMemory));
        return;
    }
    if (result != PrefsDatabase::OpenResult::Opened) {
        KeepInMemory("file", file, state.database.lastError());
        return;
    }
    state.file = file;
}

PrefsState& OpenState() {
    PrefsState& state = State();
    if (!state.opened) {
        // Set before the attempt, so a failed opening is reported once and not tried again on each
        // access; only Close allows another try.
        state.opened = true;
        if (const auto folder = DataFolder(state.directory)) {
            OpenFile(state, *folder / PlayerPrefs::fileName);
        }
    }
    return state;
}

void ReportLostChange(const PrefsState& state, std::string_view change) {
    Log::Error(
        fmt::format("PlayerPrefs: could not {} in {} ({}); the change is kept in memory for this session",
                    change, state.file.string(), state.database.lastError()));
}

// Keeps unsaved in step with the last attempt for a key: a failed write of "score" adds it, and
// the next successful one removes it, after which reads trust the file again.
void MarkSaved(PrefsState& state, std::string_view key, bool saved) {
    const auto found = state.unsaved.find(key);
    if (saved && found != state.unsaved.end()) {
        state.unsaved.erase(found);
    } else if (!saved && found == state.unsaved.end()) {
        state.unsaved.emplace(key);
    }
}

void Store(std::string_view key, PrefValue value) {
    PrefsState& state = OpenState();
    if (state.database.IsOpen()) {
        // Written before the value is moved into memory below, which would leave nothing to write.
        const bool saved = state.database.Write(key, value);
        if (!saved) {
            ReportLostChange(state, fmt::format("save \"{}\"", key));
        }
        MarkSaved(state, key, saved);
    }
    auto found = state.values.find(key);
    if (found != state.values.end()) {
        // The whole variant is replaced, so a key may change type: SetString on a key that held an
        // int leaves only the string.
        found->second = std::move(value);
    } else {
        state.values.emplace(std::string(key), std::move(value));
    }
}

// Another copy of the game (a second window) may have written the key since this one read it, so a
// read asks the file. Memory answers while it holds a change the file lacks, or when the file
// cannot be read.
void Refresh(PrefsState& state, std::string_view key) {
    // After a failed DeleteAll no key is read from the file, or the deleted values would come
    // back; that lasts until a later DeleteAll succeeds or the store is closed. A key in unsaved
    // is skipped for the same reason, on its own.
    if (!state.database.IsOpen() || state.fileHoldsDeleted || state.unsaved.contains(key)) {
        return;
    }
    std::optional<PrefValue> stored;
    if (!state.database.Read(key, stored)) {
        return;
    }
    const auto found = state.values.find(key);
    // The read worked but the file has no such key, so the copy in memory is out of date and is
    // dropped.
    if (!stored) {
        if (found != state.values.end()) {
            state.values.erase(found);
        }
    } else if (found != state.values.end()) {
        found->second = std::move(*stored);
    } else {
        state.values.emplace(std::string(key), std::move(*stored));
    }
}

// Answers null both for a missing key and for one holding another type: after SetInt("volume", 3),
// GetFloat("volume", 0.5f) gives 0.5, with no conversion. The pointer leads into state.values, so
// it must be used before the next access, which may replace or erase the entry; the getters copy
// the value at once.
template <class T>
const T* Find(std::string_view key) {
    PrefsState& state = OpenState();
    Refresh(state, key);
    const auto found = state.values.find(key);
    return found == state.values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

void PlayerPrefs::SetDataDirectory(const std::filesystem::path& directory) {
    // Closing first makes the next access open the store in the new folder; nothing is opened or
    // created here.
    Close();
    State().directory = directory;
}

bool PlayerPrefs::Open(const std::filesystem::path& directory) {
    SetDataDirectory(directory);
    return OpenState().database.IsOpen();
}

// Forgets all but the chosen directory, so the next access opens the same folder afresh. Changes
// that never reached the file are lost at this point.
void PlayerPrefs::Close() {
    PrefsState& state = State();
    state.database.Close();
    state.values.clear();
    state.unsaved.clear();
    state.fileHoldsDeleted = false;
    state.file.clear();
    state.opened = false;
}

std::filesystem::path PlayerPrefs::FilePath() {
    return State().file;
}

bool PlayerPrefs::HasKey(std::string_view key) {
    PrefsState& state = OpenState();
    Refresh(state, key);
    return state.values.find(key) != state.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsState& state = OpenState();
    if (state.database.IsOpen()) {
        const bool saved = state.database.Erase(key);
        if (!saved) {
            ReportLostChange(state, fmt::format("delete \"{}\"", key));
        }
        // A failed erase marks the key as unsaved even though memory no longer has it; otherwise
        // the next Refresh would read the old value back.
        MarkSaved(state, key, saved);
    }
    const auto found = state.values.find(key);
    if (found != state.values.end()) {
        state.values.erase(found);
    }
}

void PlayerPrefs::DeleteAll() {
    PrefsState& state = OpenState();
    if (state.database.IsOpen()) {
        const bool saved = state.database.EraseAll();
        if (!saved) {
            ReportLostChange(state, "delete every key");
        }
        state.fileHoldsDeleted = !saved;
        // Single keys need no marks after this: on success file and memory are both empty, and on
        // failure fileHoldsDeleted covers every key.
        state.unsaved.clear();
    }
    state.values.clear();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    // Copied into a string because the stored value outlives the caller's view.
    Store(key, std::string(value));
}

}  // namespace engine
