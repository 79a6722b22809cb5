#pragma once

#include <vector>

#include "engine/scene/SceneManager.h"

// The game's build list: which scene has which build index and name.
std::vector<engine::SceneManager::BuildEntry> GameScenes();
