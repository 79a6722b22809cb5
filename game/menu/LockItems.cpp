/*
 * Hides a wardrobe item's overlay once its saved value is nonzero, and otherwise hands the item's
 * number to the menu before opening the ad panel.
 */
#include "game/menu/LockItems.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/menu/CanvasMenuManager.h"
#include "game/savedata/SaveDataManager.h"

void LockItems::Start() {
    if (IsUnlocked(indexItems)) {
        engine::Log::Info(fmt::format("Items Index : {} is Unlocked", indexItems));
        gameObject().SetActive(false);
    } else {
        engine::Log::Info(fmt::format("Items Index : {} is Locked!!", indexItems));
    }
}

void LockItems::PressToUnlockItems() {
    CanvasMenuManager* menu = CanvasMenuManager::Ins();
    if (!menu) {
        return;
    }
    menu->PlaySfxInterfaceButton(true);
    menu->indexUnlockCostumeAndBike = indexItems;
    menu->OpenCanvasFoward(CanvasMenuManager::panelWatchAds);
}

// Missing save data, a missing entry and a stored 0 all count as locked; the entry is checked
// before it is read.
bool LockItems::IsUnlocked(int indexItems) {
    const SaveDataManager* saved = SaveDataManager::Ins();
    return saved && saved->CheckUnlockItems(indexItems) && saved->GetUnlockItems(indexItems) != 0;
}
