#pragma once

#include <filesystem>

namespace server {

// Where the service keeps its database when none is given: the user's data folder.
class DataFolder {
public:
    // $XDG_DATA_HOME/jalanan/leaderboard.db when XDG_DATA_HOME is an absolute path (relative ones
    // are ignored, as the XDG rules say), else $HOME/.local/share/jalanan/leaderboard.db. Throws
    // std::runtime_error when neither variable gives a folder. Null means unset.
    static std::filesystem::path DefaultDatabasePath(const char* xdgDataHome, const char* home);
    // The same, from this process's environment.
    static std::filesystem::path DefaultDatabasePath();
};

}  // namespace server
