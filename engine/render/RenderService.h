#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneService.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Light2D;
class RenderBackend;
class RenderPass;
class WorldRenderer;

// The scene's drawing: the enabled world renderers, cameras and lights register here while active.
// A frame clears to the camera's background, draws the world through the scene's camera, then every
// RenderPass (the UI) in order.
class RenderService : public SceneService {
public:
    explicit RenderService(Scene& scene);

    void AddRenderer(WorldRenderer& renderer);
    void RemoveRenderer(WorldRenderer& renderer);
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void AddLight(Light2D& light);
    void RemoveLight(Light2D& light);
    void AddPass(RenderPass& pass);
    void RemovePass(RenderPass& pass);

    // The camera the world is drawn through: the first tagged "MainCamera", else the first; or nullptr.
    Camera* camera() const;
    // The global light's tint, white without a light.
    Rgba lightTint() const;

    // Draws one frame of the scene (without presenting it).
    void Render(RenderBackend& backend);
    // The world quads of the last frame, sorted as drawn.
    const DrawList& lastWorldDraws() const { return draws; }

    // Error lines for every asset file that a renderer of the scene (active or not) cannot load.
    std::vector<std::string> FindAssetErrors(RenderBackend& backend) const;

private:
    struct PassEntry {
        RenderPass* pass;
        int sequence;
    };

    void LoadFirstFrameArt(RenderBackend& backend);
    void CollectWorld(const Camera& viewer, RenderBackend& backend);
    void DrawPasses(RenderBackend& backend);
    // Closes the gaps left by removed renderers, keeping the order of registration.
    void CloseGaps();

    // In order of registration; a removed renderer leaves a gap (nullptr) until the next CloseGaps,
    // so a pooled bullet switched off costs no search through thousands of renderers.
    std::vector<WorldRenderer*> renderers;
    std::size_t gaps = 0;
    std::vector<Camera*> cameras;
    std::vector<Light2D*> lights;
    std::vector<PassEntry> passes;
    int nextPassSequence = 0;
    DrawList draws;
    bool drawnBefore = false;
};

}  // namespace engine
