/*
 * Keeps plain pointers to the registered renderers, cameras, lights and passes, and turns them
 * into a frame. Render clears the backend, lets the enabled renderers collect quads into the
 * shared draw list, sorts and submits that list, then draws the passes on top. The first Render
 * runs the collecting and the passes one extra time beforehand to load pictures. Registered
 * objects must be removed before they are destroyed, since the lists do not own them.
 */
#include "engine/render/RenderService.h"

#include <algorithm>
#include <set>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderPass.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

namespace {

constexpr std::size_t reservedRenderers = 2048;
constexpr std::size_t reservedPasses = 16;

}  // namespace

RenderService::RenderService(Scene& scene) : SceneService(scene) {
    renderers.reserve(reservedRenderers);
    passes.reserve(reservedPasses);
}

void RenderService::AddRenderer(WorldRenderer& renderer) {
    // Closed once gaps are half the list, so a scene that is never drawn does not grow the list.
    if (2 * gaps > renderers.size()) {
        // With 10 slots, 6 gaps close the list (12 > 10) but 5 do not. This comes before the new
        // slot is taken because closing changes the size.
        CloseGaps();
    }
    renderer.serviceSlot = renderers.size();
    renderers.push_back(&renderer);
}

void RenderService::RemoveRenderer(WorldRenderer& renderer) {
    // The slot is trusted only if it still points back at this renderer, so a second removal finds
    // nullptr and does not count the gap twice.
    if (renderer.serviceSlot < renderers.size() && renderers[renderer.serviceSlot] == &renderer) {
        renderers[renderer.serviceSlot] = nullptr;
        ++gaps;
    }
}

// Closing keeps the order of registration, which breaks ties between equal quads.
void RenderService::CloseGaps() {
    std::erase(renderers, nullptr);
    for (std::size_t slot = 0; slot < renderers.size(); ++slot) {
        // Erasing shifts what follows: in [A, nullptr, B], B moves from slot 2 to 1. With its old
        // slot, RemoveRenderer would miss it and leave its pointer behind.
        renderers[slot]->serviceSlot = slot;
    }
    gaps = 0;
}

void RenderService::AddCamera(Camera& camera) {
    cameras.push_back(&camera);
}

void RenderService::RemoveCamera(Camera& camera) {
    std::erase(cameras, &camera);
}

void RenderService::AddLight(Light2D& light) {
    lights.push_back(&light);
}

void RenderService::RemoveLight(Light2D& light) {
    std::erase(lights, &light);
}

void RenderService::AddPass(RenderPass& pass) {
    passes.push_back({&pass, nextPassSequence++});
}

void RenderService::RemovePass(RenderPass& pass) {
    std::erase_if(passes, [&pass](const PassEntry& entry) { return entry.pass == &pass; });
}

Camera* RenderService::camera() const {
    const auto tagged = std::find_if(cameras.begin(), cameras.end(), [](const Camera* camera) {
        return camera->gameObject().tag == "MainCamera";
    });
    if (tagged != cameras.end()) {
        return *tagged;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

Rgba RenderService::lightTint() const {
    // Only the light registered first counts; later ones take over when it is removed.
    return lights.empty() ? Rgba::White() : lights.front()->Tint();
}

void RenderService::Render(RenderBackend& backend) {
    if (!drawnBefore) {
        drawnBefore = true;
        LoadFirstFrameArt(backend);
    }
    // Comes after the first-frame gathering, which leaves its quads in the same list. Without a
    // camera the list stays empty, and the passes still draw over black.
    draws.Clear();
    const Camera* viewer = camera();
    backend.Clear(viewer ? viewer->backgroundColor : Rgba::Black());
    if (viewer) {
        CollectWorld(*viewer, backend);
        draws.Sort();
        draws.Submit(backend);
    }
    DrawPasses(backend);
}

// The first frame goes through once with the texture cache gathering, so all of its pictures are
// rasterised together; what that pass drew is cleared away by the real frame.
void RenderService::LoadFirstFrameArt(RenderBackend& backend) {
    TextureCache& textures = backend.textures();
    textures.BeginGathering();
    if (const Camera* viewer = camera()) {
        CollectWorld(*viewer, backend);
    }
    DrawPasses(backend);
    textures.EndGathering();
}

void RenderService::CollectWorld(const Camera& viewer, RenderBackend& backend) {
    const WorldView view = viewer.ViewFor(backend.OutputSize(), lightTint());
    if (gaps > 0) {
        // The loop below dereferences every slot, so no nullptr may remain.
        CloseGaps();
    }
    for (WorldRenderer* renderer : renderers) {
        if (renderer->enabled) {
            renderer->Collect(draws, view, backend);
        }
    }
}

void RenderService::DrawPasses(RenderBackend& backend) {
    // Orders can change between frames (a canvas raised above another), so they are sorted each frame.
    std::sort(passes.begin(), passes.end(), [](const PassEntry& a, const PassEntry& b) {
        const int orderA = a.pass->PassOrder();
        const int orderB = b.pass->PassOrder();
        // std::sort does not keep equal elements in place, so the sequence decides ties: (order 0,
        // sequence 3), (0, 1), (-1, 5) become (-1, 5), (0, 1), (0, 3).
        return orderA != orderB ? orderA < orderB : a.sequence < b.sequence;
    });
    for (const PassEntry& entry : passes) {
        entry.pass->Draw(backend);
    }
}

std::vector<std::string> RenderService::FindAssetErrors(RenderBackend& backend) const {
    std::vector<std::string> files;
    for (const WorldRenderer* renderer : scene().FindObjectsOfType<WorldRenderer>(true)) {
        renderer->ListAssets(files);
    }
    std::vector<std::string> errors;
    // The set checks a file shared by several renderers once and puts the errors in order of file
    // name.
    for (const std::string& file : std::set<std::string>(files.begin(), files.end())) {
        if (std::string error = backend.textures().Check(file); !error.empty()) {
            errors.push_back(std::move(error));
        }
    }
    return errors;
}

}  // namespace engine
