#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

// One scrolling road strip: moves the vertical texture offset of its own quad every frame at the
// road speed (or a whole multiple of it). A strip switched off eases back to its start offset.
class ScrollUV : public engine::Component {
public:
    // The strip's quad and its own material, taken at creation.
    engine::MeshRenderer* meshRenderer = nullptr;
    engine::Material* material = nullptr;
    // Current texture offset, taken from the material at creation; grows without bound while running.
    engine::Vec2 offset;
    // Texture offset units per game second; set by the road controller.
    float scrollSpeed = 0.0f;
    // The strip runs at multiplyBy times the speed (designer inputs).
    bool isMultiply = false;
    int multiplyBy = 1;

    // At creation: takes the quad, its material and its offset.
    void Awake() override;
    // Every frame: scrolls while shown, eases back towards offset 0 while hidden.
    void Update() override;

    // Shows or hides the strip's quad.
    void ReverseRunningUV(bool enableMesh);
    bool IsShown() const;
};
