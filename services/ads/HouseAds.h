#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "services/ads/AdPlatform.h"
#include "services/ads/GameFreeze.h"
#include "services/ads/HouseAdOverlay.h"
#include "services/ads/HouseAdTimer.h"
#include "services/ads/HouseAdsSettings.h"
#include "services/ads/HouseBannerStrip.h"

namespace engine {
class Scene;
}  // namespace engine

namespace services::ads {

// The game's own ad platform: real in-game ads for Jalanan's own content. A full-screen ad covers
// the running scene with a creative, a countdown and a close button that appears once closing is
// allowed; the game is frozen and muted meanwhile. A rewarded ad earns its reward only when its
// countdown runs out; closing it earlier earns nothing. A loaded banner is a strip at its edge of
// the screen. Loads take a set number of frames and fill at a set rate from a seeded draw; loads
// and shows can be made to fail.
class HouseAds : public AdPlatform {
public:
    // sceneOnScreen answers the scene ads are drawn over, asked each time one goes up: the
    // running scene in the game, the test's scene in tests.
    HouseAds(HouseAdsSettings settings, std::function<engine::Scene&()> sceneOnScreen);
    // Takes its ads off the screen and unfreezes the game.
    ~HouseAds() override;

    // Changes apply from the next load or show; the seed only at construction.
    HouseAdsSettings& settings() { return config; }

protected:
    LoadPlan PlanLoad(AdFormat format, const std::string& adUnitId) override;
    Reward UnitReward(const std::string& adUnitId) const override;
    std::optional<AdError> BeginShow(FullScreenAd& ad) override;
    void ShowAbandoned() override;
    void Advance() override;
    void BannerLoaded(BannerView& banner) override;
    void BannerDestroyed(BannerView& banner) override;

private:
    struct Presentation {
        HouseAdTimer timer;
        HouseAdOverlay overlay;
    };
    struct BannerSlot {
        std::weak_ptr<BannerView> banner;
        size_t creative = 0;
        HouseBannerStrip strip;
    };

    bool DrawFill();
    // The next turn in the rotation of creatives.
    size_t TakeCreative();
    // The creative of a turn, or nullptr when there are none.
    const HouseAdCreative* CreativeAt(size_t turn) const;
    void AdvancePresentation();
    void CloseTapped();
    void ActionTapped();
    void EndPresentation(bool sameScene);
    BannerSlot& SlotFor(BannerView& banner);
    void ShowStrip(BannerSlot& slot);
    // Drops the strips of banners let go of, and puts back those whose scene has gone.
    void KeepBannersOnScreen();

    HouseAdsSettings config;
    std::function<engine::Scene&()> screen;
    std::mt19937_64 fillDraws;
    size_t nextCreative = 0;
    std::optional<Presentation> presentation;
    GameFreeze freeze;
    std::vector<BannerSlot> banners;
};

}  // namespace services::ads
