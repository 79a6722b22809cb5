/*
 * Keeps the enemy profiles by file stem: LoadDirectory fills the map from a folder, and Find then
 * hands out plain pointers that the store goes on owning.
 */
#include "game/enemies/EnemyProfileStore.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

bool EnemyProfileStore::LoadDirectory(const std::filesystem::path& directory, std::string& error) {
    std::error_code listError;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory, listError)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    if (listError) {
        error = "Enemy profiles " + directory.string() + ": folder cannot be read";
        engine::Log::Error(error);
        return false;
    }
    // Sorted so that a bad folder always reports the same file first.
    std::sort(files.begin(), files.end());
    // Profiles read before a bad file stay in the map, even though the result is false.
    for (const auto& file : files) {
        std::optional<EnemyScriptObj> profile = EnemyScriptObj::Load(file, error);
        if (!profile) {
            engine::Log::Error(error);
            return false;
        }
        // Copied first: the assignment below evaluates its right side before the index, so the
        // profile's own name would already be moved from.
        const std::string profileName = profile->name;
        profiles[profileName] = std::make_unique<EnemyScriptObj>(std::move(*profile));
    }
    return true;
}

EnemyScriptObj* EnemyProfileStore::Find(const std::string& profileName) const {
    const auto found = profiles.find(profileName);
    return found == profiles.end() ? nullptr : found->second.get();
}
