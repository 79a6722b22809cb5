/*
 * Reads the two saved choices once at the start, has SavedIndex::Within fit them to their lists
 * and swaps in those sprites; without a SaveDataManager both renderers keep their pictures.
 */
#include "game/player/PlayerAppirience.h"

#include "engine/render/SpriteRenderer.h"
#include "game/savedata/SaveDataManager.h"
#include "game/savedata/SaveDataString.h"
#include "game/savedata/SavedIndex.h"

namespace {

void Wear(engine::SpriteRenderer* renderer, const std::vector<engine::Sprite>& choices, int saved,
          const std::string& key) {
    // An empty list offers no index to fall back on.
    if (renderer && !choices.empty()) {
        renderer->sprite = choices[static_cast<size_t>(SavedIndex::Within(saved, choices.size(), key))];
    }
}

}  // namespace

void PlayerAppirience::Start() {
    const SaveDataManager* saved = SaveDataManager::Ins();
    if (!saved) {
        return;
    }
    Wear(spritePlayerCostume, spritePlayerCostumes, saved->GetPlayerCostume(), SaveDataString::playerCostume);
    Wear(spritePlayerBike, spritePlayerBikes, saved->GetPlayerBike(), SaveDataString::playerBike);
}
