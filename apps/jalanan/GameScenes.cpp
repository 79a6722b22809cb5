/*
 * Pairs the name "Riding" with the function that fills its scene.
 */
#include "GameScenes.h"

#include "game/scenes/RidingScene.h"

std::vector<engine::SceneManager::BuildEntry> GameScenes() {
    return {
        {"Riding", [](engine::Scene& scene, engine::LoadSteps&) { BuildRidingScene(scene); }},
    };
}
