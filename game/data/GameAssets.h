#pragma once

#include <filesystem>

// Where the game's data files are read from: the source tree's assets/ folder unless the program
// chooses another (an installed copy, say).
class GameAssets {
public:
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path folder);
    // The folder of the enemy profiles.
    static std::filesystem::path EnemiesFolder() { return Root() / "enemies"; }

private:
    static std::filesystem::path& Folder();
};
