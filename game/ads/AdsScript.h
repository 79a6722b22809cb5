#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Prefab.h"

class BannerAdManager;
class InterstitialAdManager;
class VideoAdManager;

// The game's one entry to advertising, on the same object as the three ad format managers. It
// starts the formats with the scene, lets the game show an interstitial or a rewarded ad with one
// call, keeps every failure of the ad platform from its callers (each is logged with the call's
// line), and shows an error notice after every third counted failure.
class AdsScript : public engine::Component {
public:
    // Counted failures that bring up the notice.
    static constexpr int failuresPerNotice = 3;
    // How long the notice stays, in real seconds: it mostly comes up over the frozen game-over
    // screen, where game time stands still.
    static constexpr float noticeSeconds = 2.0f;

    // The coordinator created last; empty once its scene is gone.
    static inline engine::InstanceSlot<AdsScript> ins;

    // The format managers on this object, looked up at creation; nullptr when missing.
    BannerAdManager* bannerAdManager = nullptr;
    InterstitialAdManager* interstitialAdManager = nullptr;
    VideoAdManager* videoAdManager = nullptr;
    // Whether the banner is requested when the scene starts (designer input).
    bool isBannerLoadOnStart = false;
    // The error notice (designer input): a canvas with its message, copied where it stands.
    engine::Prefab CanvasLoadAdsError;
    // The notice copy on screen; reads empty once it is destroyed.
    engine::ObjectRef<engine::SceneObject> canvasAdsErrorHandle;
    // Counted failures left before the notice.
    int counterErrAd = failuresPerNotice;

    // At creation: takes the instance slot and looks up the three managers.
    void Awake() override;
    // Before the first frame, with all three managers present: the banner when asked for, and
    // the first interstitial and rewarded loads.
    void Start() override;

    // Requests the banner.
    void LoadBannerAd();
    // Removes the banner.
    void CleanUpBanner();
    // Shows the interstitial if one is ready (the game-over screen calls it).
    void LoadInterstitialAd();
    // Releases the interstitial held by its manager.
    void CleanUpInterstitial();
    // Shows the rewarded ad if one is ready (the revive and unlock buttons call it); a failure
    // here is counted.
    void LoadRewardedAd();
    // Counts one ad failure; none is counted while the notice is up.
    void ErrLoadAds();
    // Shows the notice for noticeSeconds and starts the count again.
    void InstantiateCanvasErrAds();

private:
    // Runs the manager's operation; a missing manager or any failure of the call is logged as
    // this coordinator's description followed by failureText, and counted when asked.
    template <class Manager>
    void Guarded(Manager* manager, void (Manager::*operation)(), std::string_view failureText,
                 bool countsFailure);
    // The object as the log prints one: its name and its type.
    std::string Description() const;
    bool IsNoticeShown() const;
    engine::Routine WaitDestroyNotice(engine::ObjectRef<engine::SceneObject> notice);
};
