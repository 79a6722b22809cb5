/*
 * Builds the scene's ad object and the template of the error notice. AddAdObjects puts the three
 * format managers and the coordinator on one object, since the coordinator looks its managers up
 * there with GetComponent. The notice is only described here: the coordinator keeps the template
 * and makes a copy of it when enough failures have been counted.
 */
#include "game/ads/AdObjects.h"

#include <utility>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/ads/AdsScript.h"
#include "game/ads/BannerAdManager.h"
#include "game/ads/InterstitialAdManager.h"
#include "game/ads/VideoAdManager.h"

namespace {

// Over the game's panels, under the house ads' banner and full-screen canvases.
constexpr int noticeSortingOrder = 800;

// Returns the card so that AddMessage can parent the label to it. The label stretches over its
// parent, so the size set here also bounds the message.
engine::SceneObject& AddCard(engine::Scene& scene, engine::SceneObject& canvas) {
    engine::SceneObject& card = scene.CreateObject("Panel Load Ads Error", &canvas);
    auto& rect = card.AddComponent<engine::UiRect>();
    // High on the screen, clear of the game-over panel's buttons.
    rect.SetAnchor({0.5f, 0.88f});
    rect.sizeDelta = {900.0f, 260.0f};
    auto& backing = card.AddComponent<engine::Image>();
    backing.color = {0.08f, 0.08f, 0.12f, 0.9f};
    // Switched off here and on the label, which covers the same area; either one left on could
    // catch the pointer in front of what lies below.
    backing.raycastTarget = false;
    return card;
}

void AddMessage(engine::Scene& scene, engine::SceneObject& card, const std::string& message) {
    engine::SceneObject& label = scene.CreateObject("Text Load Ads Error", &card);
    label.AddComponent<engine::UiRect>().StretchToParent();
    auto& text = label.AddComponent<engine::Text>();
    text.text = message;
    text.fontSize = 56.0f;
    text.bold = true;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
}

}  // namespace

engine::Prefab AdsErrorNoticeTemplate(const std::string& message) {
    // The builder holds its own copy of message, so the template does not depend on the caller's
    // string staying alive.
    return engine::Prefab("Canvas Load Ads Error", [message](engine::Scene& scene) -> engine::SceneObject& {
        engine::SceneObject& canvas = scene.CreateObject("Canvas Load Ads Error");
        canvas.AddComponent<engine::Canvas>().sortingOrder = noticeSortingOrder;
        AddMessage(scene, AddCard(scene, canvas), message);
        return canvas;
    });
}

AdsScript& AddAdObjects(engine::Scene& scene, const AdsSceneValues& values,
                        std::function<void()> onRewardedAdClosed) {
    // Built as one piece, so the coordinator finds its managers when it wakes.
    scene.BeginBuild();
    engine::SceneObject& object = scene.CreateObject(values.objectName);
    object.AddComponent<BannerAdManager>()._adUnitId = values.bannerAdUnitId;
    object.AddComponent<InterstitialAdManager>()._adUnitId = values.interstitialAdUnitId;
    auto& rewarded = object.AddComponent<VideoAdManager>();
    rewarded._adUnitId = values.rewardedAdUnitId;
    // An empty function is kept out of the list because the rewarded manager calls its entries
    // unchecked, and an empty std::function throws.
    if (onRewardedAdClosed) {
        rewarded.OnAdClosedEvent.push_back(std::move(onRewardedAdClosed));
    }
    // The fields below are filled in before the build ends, so the banner flag and the notice are
    // in place by the time the coordinator starts.
    auto& coordinator = object.AddComponent<AdsScript>();
    coordinator.isBannerLoadOnStart = values.isBannerLoadOnStart;
    coordinator.CanvasLoadAdsError = AdsErrorNoticeTemplate(values.errorNoticeText);
    scene.EndBuild();
    return coordinator;
}
