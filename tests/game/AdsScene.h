#pragma once

#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "game/managers/ads/AdsSceneValues.h"
#include "services/ads/ScriptedAdPlatform.h"

class AdsScript;
class BannerAdManager;
class InterstitialAdManager;
class VideoAdManager;

// A scene holding the game's ad object on the scripted ad platform, run the way the program runs
// it: each frame the scene, then the platform's Poll. Frames are 1/8 s; every load answers at the
// Poll of the frame that asked, unless a test scripts it otherwise.
class AdsScene {
public:
    static constexpr float frameSeconds = 0.125f;
    // How the coordinator of the game's ad object begins its failure lines.
    static constexpr const char* coordinator = "Ads Manager (AdsScript)";

    AdsScene();
    ~AdsScene();
    AdsScene(const AdsScene&) = delete;
    AdsScene& operator=(const AdsScene&) = delete;

    // Adds the ad object with the game's values; its rewarded closed action counts its runs.
    AdsScript& AddAds(bool isBannerLoadOnStart = false);
    // AddAds, then the first frame (the coordinator's start and the first loads' answers), then a
    // clean log.
    AdsScript& StartWithAds(bool isBannerLoadOnStart = false);
    void Frames(int count);
    // Copies of the error notice in the scene that are not destroyed.
    int NoticesShown() const;
    // Every log text since the log was last cleared, in order.
    std::vector<std::string> Lines() const;
    // Error lines only.
    std::vector<std::string> ErrorLines() const;
    int LoadRequests(services::ads::AdFormat format) const;

    BannerAdManager& banner() const;
    InterstitialAdManager& interstitial() const;
    VideoAdManager& rewarded() const;

    engine::LogCapture log;
    services::ads::ScriptedAdPlatform platform;
    engine::Scene scene{"Ads", 0};
    engine::FrameLoop loop;
    AdsSceneValues values;
    AdsScript* ads = nullptr;
    int closedActionRuns = 0;
};
