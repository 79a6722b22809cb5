/*
 * Gives a test its own directory under the system's temporary path, with the process id in its
 * name so that test processes running side by side do not collide.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

// A fresh folder of this test process alone, removed afterwards.
class TempReplayFolder {
public:
    explicit TempReplayFolder(const std::string& name)
        : folder(std::filesystem::temp_directory_path() /
                 ("jalanan-replay-tests-" + name + "-" + std::to_string(::getpid()))) {
        // A process that crashed skipped its destructor, and its id can come round again with
        // files still there.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~TempReplayFolder() { std::filesystem::remove_all(folder); }
    // A copy would delete the directory while the other object still uses it.
    TempReplayFolder(const TempReplayFolder&) = delete;
    TempReplayFolder& operator=(const TempReplayFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};
