#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/SceneService.h"
#include "game/enemies/EnemyScriptObj.h"

// The scene's enemy profiles. Enemies reference a profile here; they never copy it, so what the
// pools assign to a profile holds for every enemy of that kind.
class EnemyProfileStore : public engine::SceneService {
public:
    using engine::SceneService::SceneService;

    // Reads every *.json file of the folder. Stops at the first bad file: false, with the error
    // text naming the file and the field, and an error line in the log.
    bool LoadDirectory(const std::filesystem::path& directory, std::string& error);
    // The profile of that file stem ("enemy_01"), or nullptr.
    EnemyScriptObj* Find(const std::string& profileName) const;
    int Count() const { return static_cast<int>(profiles.size()); }

private:
    std::map<std::string, std::unique_ptr<EnemyScriptObj>> profiles;
};
