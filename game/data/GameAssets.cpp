/*
 * Keeps the folder in a static inside Folder, created on first use; SetRoot affects only later
 * reads of Root.
 */
#include "game/data/GameAssets.h"

const std::filesystem::path& GameAssets::Root() {
    return Folder();
}

void GameAssets::SetRoot(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

std::filesystem::path& GameAssets::Folder() {
    static std::filesystem::path folder = JALANAN_ASSET_DIR;
    return folder;
}
