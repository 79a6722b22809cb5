/*
 * Gives the ad tests a scene on a scripted platform and ways to read back what happened. The
 * constructor resets the static engine state and makes the platform current, AddAds builds the ad
 * object, and Frames moves both forward. AddAds or StartWithAds has to come before banner,
 * interstitial or rewarded, because these go through a pointer that is null until then.
 */
#include "AdsScene.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "game/managers/ads/AdObjects.h"
#include "game/managers/ads/AdsScript.h"

AdsScene::AdsScene() {
    engine::Time::Reset();
    engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
    services::ads::AdPlatform::SetCurrent(&platform);
    platform.paidPerImpression = services::ads::AdValue{1500, "IDR"};
}

AdsScene::~AdsScene() {
    // Time is static, so a time scale changed by a test would otherwise carry over to the next
    // one.
    engine::Time::Reset();
}

AdsScript& AdsScene::AddAds(bool isBannerLoadOnStart) {
    values.isBannerLoadOnStart = isBannerLoadOnStart;
    // The action keeps a pointer to this object, which holds because the class cannot be copied.
    ads = &AddAdObjects(scene, values, [this] { ++closedActionRuns; });
    return *ads;
}

AdsScript& AdsScene::StartWithAds(bool isBannerLoadOnStart) {
    AddAds(isBannerLoadOnStart);
    Frames(1);
    log.Clear();
    return *ads;
}

void AdsScene::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        loop.Step(scene, frameSeconds);
        platform.Poll();
    }
}

int AdsScene::NoticesShown() const {
    int shown = 0;
    for (const engine::SceneObject* root : scene.rootObjects()) {
        // A destroyed object can still be among the roots, so the name alone is not enough.
        // Notices below another object are not counted.
        shown += root->name == "Canvas Load Ads Error" && !root->IsDestroyed() ? 1 : 0;
    }
    return shown;
}

std::vector<std::string> AdsScene::Lines() const {
    std::vector<std::string> texts;
    for (const engine::LogCapture::Line& line : log.Lines()) {
        texts.push_back(line.text);
    }
    return texts;
}

std::vector<std::string> AdsScene::ErrorLines() const {
    std::vector<std::string> texts;
    for (const engine::LogCapture::Line& line : log.Lines()) {
        if (line.isError) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

int AdsScene::LoadRequests(services::ads::AdFormat format) const {
    const auto& requests = platform.loadRequests();
    return static_cast<int>(std::count_if(requests.begin(), requests.end(), [format](const auto& request) {
        return request.format == format;
    }));
}

BannerAdManager& AdsScene::banner() const {
    return *ads->bannerAdManager;
}

InterstitialAdManager& AdsScene::interstitial() const {
    return *ads->interstitialAdManager;
}

VideoAdManager& AdsScene::rewarded() const {
    return *ads->videoAdManager;
}
