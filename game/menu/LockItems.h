#pragma once

#include "engine/core/Component.h"

// The lock overlay over a wardrobe item's button: it hides the item until the item's unlock number
// has been saved as unlocked, and its own button asks for the rewarded ad that unlocks it.
class LockItems : public engine::Component {
public:
    // The item's unlock number (designer input); costumes and motorbikes share one numbering.
    int indexItems = 0;

    // When the overlay first runs: logs the item's state and removes the overlay of an unlocked item.
    void Start() override;

    // The overlay's button: remembers the item in the menu and opens "Panel Watch Ads".
    void PressToUnlockItems();

    // Saved under "unlockItems" + the number with a value other than 0.
    static bool IsUnlocked(int indexItems);
};
