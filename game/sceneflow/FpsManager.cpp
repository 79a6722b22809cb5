/*
 * Hands the fixed target frame rate to the application at scene start.
 */
#include "game/sceneflow/FpsManager.h"

#include "engine/app/Application.h"

void FpsManager::Start() {
    engine::Application::targetFrameRate = targetFrameRate;
}
