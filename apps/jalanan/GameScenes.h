#pragma once

#include "engine/scene/SceneManager.h"

#include <vector>

// The game's build list: which scene has which build index and name.
std::vector<engine::SceneManager::BuildEntry> GameScenes();
