#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

// An asset folder of its own for one test: the game's enemy profiles, sprites and other assets,
// with a copy of the riding scene's value file that the test may change. While it lives the game
// reads its assets from there.
class SceneValuesFolder {
public:
    using Edit = std::function<void(nlohmann::json& values)>;

    explicit SceneValuesFolder(const std::string& name, const Edit& edit = {});
    ~SceneValuesFolder();
    SceneValuesFolder(const SceneValuesFolder&) = delete;
    SceneValuesFolder& operator=(const SceneValuesFolder&) = delete;

    // The riding scene's value file in this folder.
    std::filesystem::path RidingValues() const { return root / "scenes" / "riding.json"; }
    // Writes the value file anew from the game's own, changed by edit.
    void Rewrite(const Edit& edit) const;

private:
    std::filesystem::path root;
};
