#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

// A saved-data folder of this test process alone: CTest runs test cases side by side in separate
// processes, and a shared folder would let one case wipe another's values mid-run.
inline std::filesystem::path TestDataFolder(std::string_view name) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("jalanan-" + std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}
