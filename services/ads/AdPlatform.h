#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/AdError.h"
#include "services/ads/AdFormat.h"
#include "services/ads/AdValue.h"
#include "services/ads/AdapterStatus.h"
#include "services/ads/BannerView.h"
#include "services/ads/InterstitialAd.h"
#include "services/ads/Reward.h"
#include "services/ads/RewardedAd.h"

namespace services::ads {

// The mobile ad platform as the game's ad code sees it: initialise, banner views, interstitial and
// rewarded loads, shows and their events. Every callback and event is queued and delivered by
// Poll, which the game calls once per frame on its main thread, so ad code never runs inside its
// own calls and needs no locks. Ad unit ids are the caller's settings; an empty one fails to load.
//
// Implementations (HouseAds, ScriptedAdPlatform) decide how loads answer and how a full-screen ad
// is presented; the checks, the ad objects and the order of events are the same for all of them.
class AdPlatform {
public:
    using InitializationCallback = std::function<void(const std::vector<AdapterStatus>&)>;
    // Called with the ad, or with nullptr and the reason no ad came.
    template <class T>
    using LoadCallback = std::function<void(std::shared_ptr<T>, std::optional<AdError>)>;

    explicit AdPlatform(std::string name);
    AdPlatform(const AdPlatform&) = delete;
    AdPlatform& operator=(const AdPlatform&) = delete;
    virtual ~AdPlatform();

    // The platform the game's ad code uses; throws AdPlatformError when none is installed.
    static AdPlatform& Current();
    // Installs a platform (not owned); nullptr leaves none. A platform uninstalls itself when destroyed.
    static void SetCurrent(AdPlatform* platform);

    // Starts the platform; onComplete gets each adapter's state. Every call gets its own answer.
    void Initialize(InitializationCallback onComplete);
    // A banner view for the unit, empty until LoadAd brings an ad.
    std::shared_ptr<BannerView> CreateBannerView(std::string adUnitId, AdSize size, AdPosition position);
    void LoadInterstitialAd(std::string adUnitId, LoadCallback<InterstitialAd> onLoaded);
    void LoadRewardedAd(std::string adUnitId, LoadCallback<RewardedAd> onLoaded);

    // One frame of the platform: its own work (load times, the ad on screen), then every callback
    // and event due, in the order they arose. Those that ad code causes while being called back
    // wait for the next Poll.
    void Poll();

    const std::string& name() const { return platformName; }
    bool IsShowingFullScreenAd() const { return showing.has_value(); }

protected:
    // How a load will answer.
    struct LoadPlan {
        // Polls until the answer arrives, counting the one that delivers it (at least 1).
        int frames = 1;
        // The failure to answer with; nullopt brings an ad.
        std::optional<AdError> error;
    };

    // Asked once per load of a non-empty unit id, when it is requested.
    virtual LoadPlan PlanLoad(AdFormat format, const std::string& adUnitId) = 0;
    // The reward a rewarded unit grants.
    virtual Reward UnitReward(const std::string& adUnitId) const = 0;
    // A showable ad is to go on screen: present it and answer nullopt, or answer why not. The
    // implementation later calls EarnReward and CloseShowingAd (or DropShowingAd).
    virtual std::optional<AdError> BeginShow(FullScreenAd& ad) = 0;
    // The ad on screen was destroyed: take it down without a word.
    virtual void ShowAbandoned() {}
    // The implementation's share of a frame, before loads answer and events go out.
    virtual void Advance() {}
    // An ad has loaded into the banner (after its loaded event was queued).
    virtual void BannerLoaded(BannerView&) {}
    virtual void BannerDestroyed(BannerView&) {}

    // The ad on screen, or nullptr.
    FullScreenAd* ShowingAd() const { return showing ? showing->ad.get() : nullptr; }
    // The ad on screen was watched to the end: its reward callback follows (once, rewarded only).
    void EarnReward();
    // The user closed the ad on screen: its closed event follows.
    void CloseShowingAd();
    // The ad on screen lost its screen (its scene went away): it ends without events, since the
    // code that listened went with that scene.
    void DropShowingAd();

    void PostPaid(Ad& ad, AdValue value);
    void PostImpression(Ad& ad);
    void PostClick(Ad& ad);
    void PostOpened(Ad& ad);
    void PostClosed(Ad& ad);
    AdError MakeError(AdErrorCode code, std::string message) const;

private:
    friend class Ad;
    friend class FullScreenAd;
    friend class BannerView;

    struct PendingLoad {
        int framesLeft;
        std::function<void()> answer;
    };
    struct Showing {
        std::shared_ptr<FullScreenAd> ad;
        std::function<void(Reward)> onReward;
        bool rewardEarned = false;
    };

    void Show(FullScreenAd& ad, std::function<void(Reward)> onReward);
    std::optional<AdError> ShowRefusal(const FullScreenAd& ad) const;
    void LoadBanner(BannerView& banner);
    void AnswerBanner(const std::weak_ptr<BannerView>& target, const std::optional<AdError>& error);
    template <class T>
    void LoadFullScreen(AdFormat format, std::string adUnitId, LoadCallback<T> onLoaded,
                        std::function<std::shared_ptr<T>(const std::string&)> make);
    // The plan for a load, with an empty unit id refused before any implementation is asked.
    LoadPlan Plan(AdFormat format, const std::string& adUnitId);
    void Schedule(int frames, std::function<void()> answer);
    void Forget(Ad& ad);
    // Queues a call for the next delivery.
    void Post(std::function<void()> call);
    // Queues an event of the ad; it is dropped if the ad is destroyed or released by then.
    void Post(Ad& ad, std::function<void()> raise);
    void AnswerDueLoads();
    void DeliverQueued();
    ResponseInfo NextResponse();

    std::string platformName;
    std::shared_ptr<AdPlatform* const> self;
    std::vector<PendingLoad> pendingLoads;
    std::vector<std::function<void()>> queued;
    std::optional<Showing> showing;
    int responses = 0;
};

}  // namespace services::ads
