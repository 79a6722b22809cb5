#pragma once

#include <filesystem>
#include <string>

// A fresh folder only this user can enter, removed with everything in it when the object goes.
class PrivateFolder {
public:
    // Made under the system's temporary folder; path() is empty (and error says why) on failure.
    explicit PrivateFolder(const std::string& namePrefix, std::string& error);
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    ~PrivateFolder();

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};
