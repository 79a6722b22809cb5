#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "game/ads/AdEventLines.h"
#include "game/ads/AdFormatManager.h"
#include "game/ads/AdObjectMissing.h"
#include "services/ads/AdPlatform.h"

// What the interstitial and rewarded managers share: one held ad at a time, loaded fresh on
// request with each step logged in the format's words, and destroyed whenever it is let go, so no
// event of an ad let go reaches the manager.
template <class AdType>
class FullScreenAdManager : public AdFormatManager {
public:
    // When the scene goes: the held ad goes with it.
    void OnDestroy() override { Release(); }

protected:
    // The format's lines for a load: asked, failed (an error, followed by its text), answered
    // (followed by the response).
    struct LoadLines {
        std::string_view loading;
        std::string_view failed;
        std::string_view loaded;
    };
    using PlatformLoad = void (services::ads::AdPlatform::*)(std::string,
                                                             services::ads::AdPlatform::LoadCallback<AdType>);

    // The manager's field that holds the loaded ad.
    virtual std::shared_ptr<AdType>& HeldAd() = 0;

    // Lets go of the held ad and asks the platform for a fresh one.
    void RequestFresh(PlatformLoad load, const std::string& adUnitId, const LoadLines& lines) {
        Release();
        engine::Log::Info(lines.loading);
        // The answer may come after the scene has gone; the reference then reads empty.
        (services::ads::AdPlatform::Current().*load)(
            adUnitId, [self = engine::ObjectRef<FullScreenAdManager>(this), lines](
                          std::shared_ptr<AdType> ad, std::optional<services::ads::AdError> error) {
                if (self) {
                    self->Hold(std::move(ad), error, lines);
                }
            });
    }

    // Destroys and forgets the held ad; throws AdObjectMissing when none is held.
    void DestroyHeld(const std::string& whenMissing) {
        if (!HeldAd()) {
            throw AdObjectMissing(whenMissing);
        }
        Release();
    }

    void Release() {
        if (std::shared_ptr<AdType>& held = HeldAd()) {
            held->Destroy();
            held.reset();
        }
    }

private:
    void Hold(std::shared_ptr<AdType> ad, const std::optional<services::ads::AdError>& error,
              const LoadLines& lines) {
        if (!ad || error) {
            engine::Log::Error(std::string(lines.failed) + AdEventLines::ErrorText(error));
            return;
        }
        engine::Log::Info(std::string(lines.loaded) + AdEventLines::ResponseText(ad->GetResponseInfo()));
        Release();
        HeldAd() = std::move(ad);
    }
};
