#pragma once

#include <filesystem>
#include <string>

// A fresh folder only this user can enter, removed with everything in it when the object goes.
class PrivateFolder {
public:
    // Made inside parent, or the system's temporary folder when parent is empty; path() is empty
    // (and error says why) on failure.
    PrivateFolder(const std::filesystem::path& parent, const std::string& namePrefix, std::string& error);
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    ~PrivateFolder();

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};
