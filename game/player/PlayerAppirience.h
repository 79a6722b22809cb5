#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

// Dresses the rider in the riding scene: the costume and the motorbike chosen in the menu's wardrobe.
class PlayerAppirience : public engine::Component {
public:
    // The rider's and the motorbike's renderers (designer inputs).
    engine::SpriteRenderer* spritePlayerCostume = nullptr;
    engine::SpriteRenderer* spritePlayerBike = nullptr;
    // Every costume and every motorbike, in the order of the menu's wardrobe (designer inputs).
    std::vector<engine::Sprite> spritePlayerCostumes;
    std::vector<engine::Sprite> spritePlayerBikes;

    // When the rider first runs: the saved costume and motorbike (the first of each when unsaved or
    // not in the lists).
    void Start() override;
};
