#pragma once

#include <string>

// The designer values of a scene's ad object. The three ad unit ids are the game's own units, the
// same in both scenes; none of them is secret.
struct AdsSceneValues {
    // Name of the object that carries the coordinator and the three managers.
    std::string objectName = "Ads Manager";
    std::string bannerAdUnitId = "ca-app-pub-1000000000000001/1000000001";
    std::string interstitialAdUnitId = "ca-app-pub-1000000000000001/1000000002";
    std::string rewardedAdUnitId = "ca-app-pub-1000000000000001/1000000003";
    // Whether the banner is requested when the scene starts.
    bool isBannerLoadOnStart = false;
    // The error notice's message.
    std::string errorNoticeText = "Iklan belum bisa dimuat.<br>Coba lagi nanti ya!";
};
