/*
 * Moves a strip's texture offset in its own copy and writes it to the material each frame, so a
 * value set on the material from elsewhere is overwritten.
 */
#include "game/road/ScrollUV.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

void ScrollUV::Awake() {
    meshRenderer = GetComponent<engine::MeshRenderer>();
    material = meshRenderer ? &meshRenderer->material : nullptr;
    offset = material ? material->mainTextureOffset : engine::Vec2{};
}

void ScrollUV::Update() {
    if (!meshRenderer || !material) {
        return;
    }
    const float step = engine::Time::deltaTime;
    if (meshRenderer->enabled) {
        offset.y += step * scrollSpeed * (isMultiply ? static_cast<float>(multiplyBy) : 1.0f);
    } else {
        // Covers a share of the remaining way each frame: at a step of 0.02 s that is a tenth, so
        // 0.75 becomes 0.675.
        offset = engine::Vec2::Lerp(offset, {}, step * 5.0f);
    }
    material->mainTextureOffset = offset;
}

void ScrollUV::ReverseRunningUV(bool enableMesh) {
    if (meshRenderer) {
        meshRenderer->enabled = enableMesh;
    }
}

bool ScrollUV::IsShown() const {
    return meshRenderer && meshRenderer->enabled;
}
