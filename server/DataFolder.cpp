/*
 * Picks the database path from two environment values in a fixed order of preference, without
 * creating or checking any folder.
 */
#include "server/DataFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace server {
namespace {

const std::filesystem::path databaseInDataFolder = std::filesystem::path("jalanan") / "leaderboard.db";

}  // namespace

std::filesystem::path DataFolder::DefaultDatabasePath(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / databaseInDataFolder;
    }
    // An empty HOME counts as unset; otherwise the path would come out relative and depend on the
    // working directory.
    if (home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / databaseInDataFolder;
    }
    throw std::runtime_error(
        "no data folder for the leaderboard database: set XDG_DATA_HOME or HOME, or give --db");
}

std::filesystem::path DataFolder::DefaultDatabasePath() {
    return DefaultDatabasePath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace server
