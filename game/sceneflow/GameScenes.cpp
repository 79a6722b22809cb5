/*
 * Pairs each scene name with its builder; the order gives the build index, so LoadNextScene goes
 * from MainMenu, 0, to Riding, 1.
 */
#include "game/sceneflow/GameScenes.h"

#include "game/scenes/MainMenuScene.h"
#include "game/scenes/RidingScene.h"

std::vector<engine::SceneManager::BuildEntry> GameScenes() {
    return {
        {"MainMenu", [](engine::Scene& scene, engine::LoadSteps&) { BuildMainMenuScene(scene); }},
        {"Riding", [](engine::Scene& scene, engine::LoadSteps&) { BuildRidingScene(scene); }},
    };
}
