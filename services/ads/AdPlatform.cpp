/*
 * Carries an ad from load request to closing. A load is planned at once, waits as a countdown in
 * pendingLoads, and is answered when Poll has counted it down, which builds the full-screen ad or
 * fills the banner. Callbacks and events are put in queued as closures and run in Poll's last
 * step. One full-screen ad at a time occupies showing, which holds a strong reference from an
 * accepted Show until the ad is closed, dropped or forgotten. Subclasses supply the load plan and
 * the presentation through virtual hooks.
 */
#include "services/ads/AdPlatform.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "services/ads/AdPlatformError.h"

namespace services::ads {
namespace {

AdPlatform* current = nullptr;

}  // namespace

AdPlatform::AdPlatform(std::string name)
    : platformName(std::move(name)), self(std::make_shared<AdPlatform* const>(this)) {}

AdPlatform::~AdPlatform() {
    // Destroying an old platform after a new one was installed must leave the new one in place.
    if (current == this) {
        current = nullptr;
    }
}

AdPlatform& AdPlatform::Current() {
    if (!current) {
        throw AdPlatformError("No ad platform is installed.");
    }
    return *current;
}

void AdPlatform::SetCurrent(AdPlatform* platform) {
    current = platform;
}

void AdPlatform::Initialize(InitializationCallback onComplete) {
    if (!onComplete) {
        return;
    }
    Post([onComplete = std::move(onComplete), status = AdapterStatus{platformName, true, "Ready."}] {
        onComplete({status});
    });
}

std::shared_ptr<BannerView> AdPlatform::CreateBannerView(std::string adUnitId, AdSize size,
                                                         AdPosition position) {
    // The constructor is private and open to this class as a friend, so std::make_shared could not
    // call it.
    return std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId), self, size, position));
}

void AdPlatform::LoadInterstitialAd(std::string adUnitId, LoadCallback<InterstitialAd> onLoaded) {
    LoadFullScreen<InterstitialAd>(AdFormat::Interstitial, std::move(adUnitId), std::move(onLoaded),
                                   [this](const std::string& unit) {
                                       return std::shared_ptr<InterstitialAd>(new InterstitialAd(unit, self));
                                   });
}

void AdPlatform::LoadRewardedAd(std::string adUnitId, LoadCallback<RewardedAd> onLoaded) {
    LoadFullScreen<RewardedAd>(
        AdFormat::Rewarded, std::move(adUnitId), std::move(onLoaded), [this](const std::string& unit) {
            return std::shared_ptr<RewardedAd>(new RewardedAd(unit, self, UnitReward(unit)));
        });
}

void AdPlatform::Poll() {
    // The order lets whatever the first two steps queue go out in this same Poll.
    Advance();
    AnswerDueLoads();
    DeliverQueued();
}

void AdPlatform::EarnReward() {
    if (!showing || showing->rewardEarned || showing->ad->format() != AdFormat::Rewarded) {
        return;
    }
    showing->rewardEarned = true;
    auto& rewarded = static_cast<RewardedAd&>(*showing->ad);
    if (showing->onReward) {
        // Copies the callback and the reward, since CloseShowingAd may clear showing before the
        // queue is delivered.
        Post(rewarded,
             [onReward = showing->onReward, reward = rewarded.GetRewardItem()] { onReward(reward); });
    }
}

void AdPlatform::CloseShowingAd() {
    if (!showing) {
        return;
    }
    // Must come before the reset, which may release the last reference to the ad.
    PostClosed(*showing->ad);
    showing.reset();
}

void AdPlatform::DropShowingAd() {
    showing.reset();
}

void AdPlatform::PostPaid(Ad& ad, AdValue value) {
    // Capturing the ad by reference works because Post locks it and checks that it still exists
    // before running the closure.
    Post(ad, [&ad, value] { ad.onAdPaid.Raise(value); });
}

void AdPlatform::PostImpression(Ad& ad) {
    Post(ad, [&ad] { ad.onAdImpressionRecorded.Raise(); });
}

void AdPlatform::PostClick(Ad& ad) {
    Post(ad, [&ad] { ad.onAdClicked.Raise(); });
}

void AdPlatform::PostOpened(Ad& ad) {
    Post(ad, [&ad] { ad.onAdFullScreenContentOpened.Raise(); });
}

void AdPlatform::PostClosed(Ad& ad) {
    Post(ad, [&ad] { ad.onAdFullScreenContentClosed.Raise(); });
}

AdError AdPlatform::MakeError(AdErrorCode code, std::string message) const {
    return {code, std::move(message), platformName};
}

void AdPlatform::Show(FullScreenAd& ad, std::function<void(Reward)> onReward) {
    std::optional<AdError> refusal = ShowRefusal(ad);
    if (!refusal) {
        refusal = BeginShow(ad);
    }
    if (refusal) {
        Post(ad, [&ad, error = *refusal] { ad.onAdFullScreenContentFailed.Raise(error); });
        return;
    }
    // Set only once the show is accepted, so an ad refused because another was showing can be
    // tried again.
    ad.shown = true;
    // Filled after BeginShow returns: an implementation that called EarnReward or CloseShowingAd
    // inside BeginShow would find nothing showing, and the call would do nothing.
    showing = Showing{std::static_pointer_cast<FullScreenAd>(ad.shared_from_this()), std::move(onReward)};
    PostOpened(ad);
    PostImpression(ad);
}

std::optional<AdError> AdPlatform::ShowRefusal(const FullScreenAd& ad) const {
    if (ad.IsDestroyed()) {
        return MakeError(AdErrorCode::AdNotAvailable, "The ad has been destroyed.");
    }
    // Checked before showing, so asking again for the ad now on screen reports it as already used,
    // not as another ad showing.
    if (ad.shown) {
        return MakeError(AdErrorCode::AdAlreadyUsed, "The ad has already been shown.");
    }
    if (showing) {
        return MakeError(AdErrorCode::AnotherAdShowing, "Another ad is already showing.");
    }
    return std::nullopt;
}

void AdPlatform::LoadBanner(BannerView& banner) {
    if (banner.IsDestroyed()) {
        return;
    }
    const LoadPlan plan = Plan(AdFormat::Banner, banner.adUnitId());
    Schedule(
        plan.frames,
        [this,
         target = std::weak_ptr<BannerView>(std::static_pointer_cast<BannerView>(banner.shared_from_this())),
         error = plan.error] { AnswerBanner(target, error); });
}

void AdPlatform::AnswerBanner(const std::weak_ptr<BannerView>& target, const std::optional<AdError>& error) {
    const std::shared_ptr<BannerView> banner = target.lock();
    if (!banner || banner->IsDestroyed()) {
        return;
    }
    BannerView& view = *banner;
    // A failure leaves the earlier response alone, so a banner that already had an ad still counts
    // as loaded.
    if (error) {
        Post(view, [&view, failure = *error] { view.onBannerAdLoadFailed.Raise(failure); });
        return;
    }
    view.response = NextResponse();
    Post(view, [&view] { view.onBannerAdLoaded.Raise(); });
    BannerLoaded(view);
}

template <class T>
void AdPlatform::LoadFullScreen(AdFormat format, std::string adUnitId, LoadCallback<T> onLoaded,
                                std::function<std::shared_ptr<T>(const std::string&)> make) {
    // Needs the unit id before the closure below moves it away.
    const LoadPlan plan = Plan(format, adUnitId);
    Schedule(plan.frames, [this, adUnitId = std::move(adUnitId), onLoaded = std::move(onLoaded),
                           make = std::move(make), error = plan.error] {
        // Without a callback nobody could receive the ad, so none is made and no response number
        // is used.
        if (!onLoaded) {
            return;
        }
        if (error) {
            Post([onLoaded, failure = *error] { onLoaded(nullptr, failure); });
            return;
        }
        std::shared_ptr<T> ad = make(adUnitId);
        ad->response = NextResponse();
        // The closure owns the ad until delivery; afterwards it lives only if the callback kept a
        // reference.
        Post([onLoaded, ad] { onLoaded(ad, std::nullopt); });
    });
}

AdPlatform::LoadPlan AdPlatform::Plan(AdFormat format, const std::string& adUnitId) {
    if (adUnitId.empty()) {
        return {1, MakeError(AdErrorCode::InvalidRequest, "The ad unit id is empty.")};
    }
    return PlanLoad(format, adUnitId);
}

void AdPlatform::Schedule(int frames, std::function<void()> answer) {
    // The count is lowered before it is compared with zero, so a load scheduled with 0 would go to
    // -1 and never be answered; 1 is answered by the next countdown.
    pendingLoads.push_back({std::max(frames, 1), std::move(answer)});
}

void AdPlatform::Forget(Ad& ad) {
    if (showing && showing->ad.get() == &ad) {
        // Cleared before the hook runs, so ShowingAd already answers nullptr inside ShowAbandoned.
        showing.reset();
        ShowAbandoned();
    }
    if (ad.format() == AdFormat::Banner) {
        BannerDestroyed(static_cast<BannerView&>(ad));
    }
}

void AdPlatform::Post(std::function<void()> call) {
    queued.push_back(std::move(call));
}

void AdPlatform::Post(Ad& ad, std::function<void()> raise) {
    Post([target = ad.weak_from_this(), raise = std::move(raise)] {
        // Held while raising, so a handler that lets go of its ad does not free it under us.
        const std::shared_ptr<Ad> alive = target.lock();
        if (alive && !alive->IsDestroyed()) {
            raise();
        }
    });
}

void AdPlatform::AnswerDueLoads() {
    // Due answers are moved out and their entries erased before any of them runs, because an
    // answer that schedules another load would change pendingLoads in the middle of the loop.
    std::vector<std::function<void()>> due;
    for (PendingLoad& load : pendingLoads) {
        if (--load.framesLeft == 0) {
            due.push_back(std::move(load.answer));
        }
    }
    std::erase_if(pendingLoads, [](const PendingLoad& load) { return load.framesLeft == 0; });
    for (const auto& answer : due) {
        answer();
    }
}

void AdPlatform::DeliverQueued() {
    // Swapping in an empty queue keeps calls posted during delivery out of this loop, where they
    // would grow the vector being walked.
    const std::vector<std::function<void()>> delivering = std::exchange(queued, {});
    for (const auto& call : delivering) {
        call();
    }
}

ResponseInfo AdPlatform::NextResponse() {
    // The number counts successful loads of all formats together: a platform named "demo" gives
    // "demo-000001", then "demo-000002".
    return {fmt::format("{}-{:06}", platformName, ++responses), platformName};
}

}  // namespace services::ads
