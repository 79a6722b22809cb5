/*
 * Starts the ad platform, logging a platform error so that the scene carries on without ads, and
 * passes counted failures to the ads coordinator when there is one.
 */
#include "game/managers/ads/AdFormatManager.h"

#include "engine/core/Log.h"
#include "game/managers/ads/AdsScript.h"
#include "services/ads/AdPlatform.h"
#include "services/ads/AdPlatformError.h"

void AdFormatManager::Start() {
    try {
        services::ads::AdPlatform::Current().Initialize([](const auto&) {});
    } catch (const services::ads::AdPlatformError& missing) {
        engine::Log::Error(missing.what());
    }
}

void AdFormatManager::CountFailure() {
    if (AdsScript* coordinator = AdsScript::ins.Get()) {
        coordinator->ErrLoadAds();
    }
}
