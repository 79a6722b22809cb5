/*
 * Builds two separate objects for a scene: one that loads scenes and sets the frame rate, and a
 * canvas with the fade overlay. They hold no pointers to each other; SceneLinkManager finds the
 * overlay through CanvasTransitionManager::Ins().
 */
#include "game/sceneflow/SceneFlow.h"

#include "engine/core/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/UiBuilder.h"
#include "game/sceneflow/CanvasTransitionManager.h"
#include "game/sceneflow/FpsManager.h"
#include "game/sceneflow/SceneLinkManager.h"

using engine::SceneObject;

namespace {

// Above the menu, the HUD and the panels.
constexpr int overlaySortingOrder = 100;
constexpr engine::Rgba fadeColor{0.05f, 0.07f, 0.13f, 1.0f};

void MakeFadeOverlay(engine::Scene& scene) {
    UiBuilder ui(scene);
    SceneObject& canvasObject = scene.CreateObject("Canvas Transition");
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = overlaySortingOrder;
    SceneObject& overlay = ui.Stretch("Fade", canvasObject);
    // Clear and tap-through until a scene change starts the fade.
    ui.Picture(overlay, "", fadeColor);
    auto& group = overlay.AddComponent<engine::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    // A child of the overlay, so the loading text fades in together with the picture.
    SceneObject& loading = ui.Rect("Loading", overlay, {1.0f, 0.0f}, {-220.0f, 120.0f}, {360.0f, 90.0f});
    ui.Label(loading, "Memuat...", 52.0f);
    auto& animator = overlay.AddComponent<engine::Animator>();
    // The 0.5 second fade ends within the one second that CorLoadScene waits before it loads. A
    // fadeSeconds above 1 would let loading start under a half-clear overlay.
    animator.AddState("fadein").Over(SceneFlow::fadeSeconds, engine::Ease::InOutQuad).Alpha(0.0f, 1.0f);
    overlay.AddComponent<CanvasTransitionManager>();
}

}  // namespace

void SceneFlow::Make(engine::Scene& scene) {
    SceneObject& link = scene.CreateObject("SceneLinkManager");
    link.AddComponent<SceneLinkManager>();
    link.AddComponent<FpsManager>();
    MakeFadeOverlay(scene);
}
