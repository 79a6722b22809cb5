/*
 * Makes a uniquely named folder on construction and deletes the whole tree on destruction; an
 * empty stored path marks a failed construction and leaves the destructor nothing to remove.
 */
#include "game/replay/PrivateFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

PrivateFolder::PrivateFolder(const std::filesystem::path& parent, const std::string& namePrefix,
                             std::string& error) {
    std::error_code status;
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, status);
    }
    // With a parent given, status still holds the result of create_directories, so the one check
    // below covers both ways of getting a base.
    const std::filesystem::path base = parent.empty() ? std::filesystem::temp_directory_path(status) : parent;
    const std::string pattern = (base / (namePrefix + "XXXXXX")).string();
    // mkdtemp replaces the six X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp makes the folder with mode 0700 under a name nobody else can have claimed first.
    if (status || !mkdtemp(name.data())) {
        error = "Cannot make a temporary folder " + pattern + ": " +
                (status ? status.message() : std::string(std::strerror(errno)));
        return;
    }
    folder = name.data();
}

PrivateFolder::~PrivateFolder() {
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}
