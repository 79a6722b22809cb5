/*
 * Gives a test a temporary asset root with its own riding values: everything but the scenes folder
 * is linked, and the values are written anew.
 */
#include "SceneValuesFolder.h"

#include <unistd.h>

#include <fstream>

#include "game/util/GameAssets.h"

namespace {

const std::filesystem::path gameAssets = JALANAN_ASSET_DIR;

}  // namespace

SceneValuesFolder::SceneValuesFolder(const std::string& name, const Edit& edit)
    : root(std::filesystem::temp_directory_path() /
           ("jalanan-scene-values-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scenes");
    for (const auto& entry : std::filesystem::directory_iterator(gameAssets)) {
        if (entry.path().filename() != "scenes") {
            std::filesystem::create_symlink(entry.path(), root / entry.path().filename());
        }
    }
    Rewrite(edit);
    GameAssets::SetRoot(root);
}

SceneValuesFolder::~SceneValuesFolder() {
    // The root is switched back before the folder is deleted, so it does not point at a removed
    // path.
    GameAssets::SetRoot(gameAssets);
    std::filesystem::remove_all(root);
}

void SceneValuesFolder::Rewrite(const Edit& edit) const {
    // Starts from the game's own values each time, so edits do not add up. An empty edit writes
    // them unchanged.
    nlohmann::json values = nlohmann::json::parse(std::ifstream(gameAssets / "scenes" / "riding.json"));
    if (edit) {
        edit(values);
    }
    std::ofstream(RidingValues()) << values.dump(4);
}
