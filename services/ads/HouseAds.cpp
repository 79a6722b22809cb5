/*
 * Serves ads from the game's own creatives: PlanLoad settles a load from the settings and a seeded
 * draw, BeginShow freezes the scene and raises an overlay with its timer, and Advance drives the
 * timer and the banner strips. The presentation optional is the record of a running full-screen
 * ad; a close or a lost scene goes through EndPresentation, which clears it and thaws the game,
 * before the base class is told. Banners sit in slots with weak pointers, so one its owner lets go
 * of loses its strip at the next Advance.
 */
#include "services/ads/HouseAds.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace services::ads {

HouseAds::HouseAds(HouseAdsSettings settings, std::function<engine::Scene&()> sceneOnScreen)
    : AdPlatform("HouseAds"),
      config(std::move(settings)),
      screen(std::move(sceneOnScreen)),
      fillDraws(config.seed) {}

HouseAds::~HouseAds() {
    if (presentation) {
        EndPresentation(true);
    }
    for (BannerSlot& slot : banners) {
        slot.strip.Remove();
    }
}

AdPlatform::LoadPlan HouseAds::PlanLoad(AdFormat, const std::string&) {
    const int frames = config.loadLatencyFrames;
    // Neither a forced failure nor an empty catalogue reaches DrawFill, so such loads use up no
    // draw of the seeded sequence.
    if (config.failLoads) {
        return {frames, MakeError(AdErrorCode::NetworkError, "The ad server could not be reached.")};
    }
    if (config.creatives.empty() || !DrawFill()) {
        return {frames, MakeError(AdErrorCode::NoFill, "No house ad to show.")};
    }
    return {frames, std::nullopt};
}

Reward HouseAds::UnitReward(const std::string&) const {
    return config.reward;
}

std::optional<AdError> HouseAds::BeginShow(FullScreenAd& ad) {
    // The turn is used up even when failShows then refuses the show.
    const HouseAdCreative* creative = CreativeAt(TakeCreative());
    if (config.failShows || !creative) {
        return MakeError(AdErrorCode::InternalError, "The house ad could not be opened.");
    }
    engine::Scene& scene = screen();
    freeze.Freeze(scene);
    presentation.emplace(Presentation{HouseAdTimer(ad.format(), config), {}});
    presentation->overlay.Build(scene, *creative, ad.format(),
                                {[this] { CloseTapped(); }, [this] { ActionTapped(); }});
    presentation->overlay.Refresh(presentation->timer);
    return std::nullopt;
}

void HouseAds::ShowAbandoned() {
    if (presentation) {
        EndPresentation(true);
    }
}

void HouseAds::Advance() {
    KeepBannersOnScreen();
    AdvancePresentation();
}

void HouseAds::BannerLoaded(BannerView& banner) {
    BannerSlot& slot = SlotFor(banner);
    slot.creative = TakeCreative();
    ShowStrip(slot);
    PostImpression(banner);
}

void HouseAds::BannerDestroyed(BannerView& banner) {
    std::erase_if(banners, [&banner](BannerSlot& slot) {
        if (slot.banner.lock().get() != &banner) {
            return false;
        }
        slot.strip.Remove();
        return true;
    });
}

bool HouseAds::DrawFill() {
    // The top 53 bits as a fraction in [0, 1): the same on every platform, unlike the standard
    // distributions.
    const double draw = static_cast<double>(fillDraws() >> 11) * 0x1.0p-53;
    // Strictly less, so a rate of 1 passes every draw and a rate of 0 passes none.
    return draw < static_cast<double>(config.fillRate);
}

size_t HouseAds::TakeCreative() {
    return nextCreative++;
}

const HouseAdCreative* HouseAds::CreativeAt(size_t turn) const {
    // Turns only grow and wrap here: with 3 creatives, turn 4 gives index 1, and a list shortened
    // through settings() is still indexed in range.
    return config.creatives.empty() ? nullptr : &config.creatives[turn % config.creatives.size()];
}

void HouseAds::AdvancePresentation() {
    if (!presentation) {
        return;
    }
    // An overlay gone with its scene ends the show without a tap: the thaw is told the scene is
    // not the same, and the ad is dropped rather than closed.
    if (!presentation->overlay.IsOnScreen()) {
        EndPresentation(false);
        DropShowingAd();
        return;
    }
    presentation->timer.Advance(engine::Time::unscaledDeltaTime);
    if (presentation->timer.Completed()) {
        EarnReward();
    }
    presentation->overlay.Refresh(presentation->timer);
}

void HouseAds::CloseTapped() {
    if (!presentation || !presentation->timer.CanClose()) {
        return;
    }
    EndPresentation(true);
    CloseShowingAd();
}

void HouseAds::ActionTapped() {
    if (FullScreenAd* ad = ShowingAd()) {
        PostClick(*ad);
    }
}

void HouseAds::EndPresentation(bool sameScene) {
    presentation->overlay.Remove();
    freeze.Thaw(sameScene);
    presentation.reset();
}

HouseAds::BannerSlot& HouseAds::SlotFor(BannerView& banner) {
    for (BannerSlot& slot : banners) {
        if (slot.banner.lock().get() == &banner) {
            return slot;
        }
    }
    // The reference holds only until banners next grows or shrinks, so use it at once.
    return banners.emplace_back(
        BannerSlot{std::static_pointer_cast<BannerView>(banner.shared_from_this()), 0, {}});
}

void HouseAds::ShowStrip(BannerSlot& slot) {
    const std::shared_ptr<BannerView> banner = slot.banner.lock();
    const HouseAdCreative* creative = CreativeAt(slot.creative);
    slot.strip.Remove();
    if (!banner || !creative) {
        return;
    }
    // The click holds the banner weakly, so the strip does not keep alive a banner its owner let
    // go of.
    slot.strip.Build(screen(), *creative, *banner, [this, weak = slot.banner] {
        if (const std::shared_ptr<BannerView> tapped = weak.lock()) {
            PostClick(*tapped);
        }
    });
}

void HouseAds::KeepBannersOnScreen() {
    std::erase_if(banners, [](BannerSlot& slot) {
        if (!slot.banner.expired()) {
            return false;
        }
        slot.strip.Remove();
        return true;
    });
    for (BannerSlot& slot : banners) {
        if (!slot.strip.IsOnScreen()) {
            // Rebuilt from the slot's stored turn, so the rotation does not move when a scene
            // change takes the strip away.
            ShowStrip(slot);
        }
    }
}

}  // namespace services::ads
