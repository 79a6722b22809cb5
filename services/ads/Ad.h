#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/ads/AdEvent.h"
#include "services/ads/AdFormat.h"
#include "services/ads/AdValue.h"
#include "services/ads/ResponseInfo.h"

namespace services::ads {

class AdPlatform;

// What every ad object shares: its unit, the answer it came from, its destruction and the events
// of its life on screen. Ad objects are made by an AdPlatform and held by shared pointer; their
// events are raised from the platform's Poll only, never from inside a call of the game.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;
    virtual ~Ad() = default;

    AdFormat format() const { return adFormat; }
    const std::string& adUnitId() const { return unitId; }
    // The answer of its last successful load; nullopt before one.
    const std::optional<ResponseInfo>& GetResponseInfo() const { return response; }

    // Releases the ad: it leaves the screen, raises no further event and cannot be shown.
    // Destroying twice does nothing more.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

    // The impression earned money (the value of that impression).
    AdEvent<AdValue> onAdPaid;
    // The ad was seen: once per show, or once per loaded banner.
    AdEvent<> onAdImpressionRecorded;
    // The user tapped the ad.
    AdEvent<> onAdClicked;
    // The ad took the whole screen.
    AdEvent<> onAdFullScreenContentOpened;
    // The ad gave the screen back.
    AdEvent<> onAdFullScreenContentClosed;

protected:
    // Shared between the platform and its ads, so an ad outliving its platform knows it.
    using PlatformLink = std::weak_ptr<AdPlatform* const>;

    Ad(AdFormat format, std::string adUnitId, PlatformLink platform);
    // The platform that made it, or nullptr once that platform is gone.
    AdPlatform* platform() const;

private:
    friend class AdPlatform;

    AdFormat adFormat;
    std::string unitId;
    PlatformLink owner;
    std::optional<ResponseInfo> response;
    bool destroyed = false;
};

}  // namespace services::ads
