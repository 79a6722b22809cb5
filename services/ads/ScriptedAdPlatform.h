#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/AdPlatform.h"

namespace services::ads {

// An ad platform whose every answer is written in advance by a test: each load's outcome and delay
// and each show's course, per format, in the order they are asked for. It keeps what it was asked.
class ScriptedAdPlatform : public AdPlatform {
public:
    // How one load answers.
    struct LoadScript {
        // nullopt brings an ad.
        std::optional<AdError> error;
        // Polls until the answer, counting the one that delivers it.
        int frames = 1;

        static LoadScript Fill(int frames = 1);
        static LoadScript Fail(AdErrorCode code, int frames = 1);
    };

    // How one show goes. All but FailsToOpen open the ad (opened, impression) at the next Poll.
    enum class ShowScript {
        // Then at the same Poll: paid (when set), the reward of a rewarded ad, closed.
        WatchedToEnd,
        // Then at the same Poll: paid (when set), closed, no reward.
        ClosedEarly,
        // Failed to open instead.
        FailsToOpen,
        // Then paid (when set), and it stays on screen until ClickShowingAd / FinishShowingAd.
        StaysOpen,
    };

    struct LoadRequest {
        AdFormat format;
        std::string adUnitId;
    };

    ScriptedAdPlatform();

    // Queues the outcome of the next unanswered load or show of the format.
    void ScriptLoad(AdFormat format, LoadScript script);
    void ScriptShow(AdFormat format, ShowScript script);

    // What loads and shows do when nothing is queued for their format.
    LoadScript unscriptedLoad = LoadScript::Fill();
    ShowScript unscriptedShow = ShowScript::WatchedToEnd;
    // Reported as paid with every impression, when set.
    std::optional<AdValue> paidPerImpression;
    // What every rewarded unit grants.
    Reward reward{"Hadiah", 1.0};

    // The ad kept on screen by StaysOpen is tapped.
    void ClickShowingAd();
    // The ad kept on screen by StaysOpen closes, with its reward first when watched to the end.
    void FinishShowingAd(bool watchedToEnd);
    // A loaded banner is tapped and opens its page over the game, which is then closed.
    void ClickBanner(BannerView& banner);

    // Every load of a non-empty unit id, in the order asked.
    const std::vector<LoadRequest>& loadRequests() const { return loads; }
    // The format of every show that passed the platform's checks, in the order asked.
    const std::vector<AdFormat>& showRequests() const { return shows; }

protected:
    LoadPlan PlanLoad(AdFormat format, const std::string& adUnitId) override;
    Reward UnitReward(const std::string& adUnitId) const override;
    std::optional<AdError> BeginShow(FullScreenAd& ad) override;
    void ShowAbandoned() override;
    void Advance() override;
    void BannerLoaded(BannerView& banner) override;

private:
    template <class Script>
    static Script Take(std::map<AdFormat, std::deque<Script>>& scripts, AdFormat format,
                       const Script& fallback);
    void ReportPaid(Ad& ad);

    std::map<AdFormat, std::deque<LoadScript>> loadScripts;
    std::map<AdFormat, std::deque<ShowScript>> showScripts;
    // The course of the show that opened, run at the next Poll.
    std::optional<ShowScript> opening;
    std::vector<LoadRequest> loads;
    std::vector<AdFormat> shows;
};

}  // namespace services::ads
