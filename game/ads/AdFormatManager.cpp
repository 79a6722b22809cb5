#include "game/ads/AdFormatManager.h"

#include "game/ads/AdsScript.h"
#include "services/ads/AdPlatform.h"
#include "services/ads/AdPlatformError.h"

void AdFormatManager::Start() {
    try {
        services::ads::AdPlatform::Current().Initialize([](const auto&) {});
    } catch (const services::ads::AdPlatformError&) {
        // Without a platform the game runs without ads; the coordinator logs each call that
        // fails for want of one.
    }
}

void AdFormatManager::CountFailure() {
    if (AdsScript* coordinator = AdsScript::ins.Get()) {
        coordinator->ErrLoadAds();
    }
}
