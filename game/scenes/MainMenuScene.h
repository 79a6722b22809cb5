#pragma once

namespace engine {
class Scene;
}  // namespace engine

// Fills a fresh scene with the main menu: camera, saved data, audio, scene flow with its fade, and
// the menu canvas with its three layers (the main menu; the wardrobe, settings, ranking and exit
// panels; the offer to unlock an item) wired into a CanvasMenuManager.
void BuildMainMenuScene(engine::Scene& scene);
