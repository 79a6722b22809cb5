#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "game/comfort/ComfortSettings.h"

// Puts the player's comfort settings on the riding scene: whether the camera shakes, how strong the
// hurt flash shows, how large the touch stick is and how a drag steers. The saved settings go on
// when the scene starts; Apply puts others on at once. The designed values are kept, so settings
// never compound and the defaults leave the scene as designed.
class ComfortManager : public engine::Component {
public:
    // Before the first frame: the saved settings.
    void Start() override;

    void Apply(const ComfortSettings& settings);

private:
    void ApplyShake();
    void ApplyFlash();
    void ApplyStick();

    ComfortSettings current;
    // Taken at the first Apply, before any setting changed them.
    std::optional<bool> designedShake;
    std::optional<float> designedFlashAlpha;
};
