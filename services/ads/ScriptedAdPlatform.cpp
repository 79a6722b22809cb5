/*
 * Answers loads and shows from per-format queues, falling back to the unscripted defaults when a
 * queue is empty, and records what it was asked. A show runs in two steps: BeginShow stores its
 * course in opening, and the next Advance takes it, reports the payment and closes the ad unless
 * it is to stay open. An ad left open is then driven through ClickShowingAd and FinishShowingAd.
 */
#include "services/ads/ScriptedAdPlatform.h"

#include <utility>

namespace services::ads {

ScriptedAdPlatform::LoadScript ScriptedAdPlatform::LoadScript::Fill(int frames) {
    return {std::nullopt, frames};
}

ScriptedAdPlatform::LoadScript ScriptedAdPlatform::LoadScript::Fail(AdErrorCode code, int frames) {
    return {AdError{code, "Scripted load failure.", "ScriptedAds"}, frames};
}

ScriptedAdPlatform::ScriptedAdPlatform() : AdPlatform("ScriptedAds") {}

void ScriptedAdPlatform::ScriptLoad(AdFormat format, LoadScript script) {
    loadScripts[format].push_back(std::move(script));
}

void ScriptedAdPlatform::ScriptShow(AdFormat format, ShowScript script) {
    showScripts[format].push_back(script);
}

void ScriptedAdPlatform::ClickShowingAd() {
    if (FullScreenAd* ad = ShowingAd()) {
        PostClick(*ad);
    }
}

void ScriptedAdPlatform::FinishShowingAd(bool watchedToEnd) {
    if (watchedToEnd) {
        // The reward belongs to an ad that is still showing, so it comes before the close.
        EarnReward();
    }
    CloseShowingAd();
}

void ScriptedAdPlatform::ClickBanner(BannerView& banner) {
    if (!banner.IsLoaded()) {
        return;
    }
    PostClick(banner);
    PostOpened(banner);
    PostClosed(banner);
}

AdPlatform::LoadPlan ScriptedAdPlatform::PlanLoad(AdFormat format, const std::string& adUnitId) {
    loads.push_back({format, adUnitId});
    const LoadScript script = Take(loadScripts, format, unscriptedLoad);
    return {script.frames, script.error};
}

Reward ScriptedAdPlatform::UnitReward(const std::string&) const {
    return reward;
}

std::optional<AdError> ScriptedAdPlatform::BeginShow(FullScreenAd& ad) {
    // Recorded before the script is read, so shows that fail to open are listed too.
    shows.push_back(ad.format());
    const ShowScript script = Take(showScripts, ad.format(), unscriptedShow);
    if (script == ShowScript::FailsToOpen) {
        return MakeError(AdErrorCode::InternalError, "Scripted failure to open.");
    }
    opening = script;
    return std::nullopt;
}

void ScriptedAdPlatform::ShowAbandoned() {
    // Drops a course not yet run, so Advance has nothing left to play.
    opening.reset();
}

void ScriptedAdPlatform::Advance() {
    FullScreenAd* ad = ShowingAd();
    if (!opening || !ad) {
        return;
    }
    // Emptied before the ad is closed, so a show begun during the close can store its own course
    // without having it wiped.
    const ShowScript script = *std::exchange(opening, std::nullopt);
    ReportPaid(*ad);
    if (script != ShowScript::StaysOpen) {
        FinishShowingAd(script == ShowScript::WatchedToEnd);
    }
}

void ScriptedAdPlatform::BannerLoaded(BannerView& banner) {
    PostImpression(banner);
    ReportPaid(banner);
}

template <class Script>
Script ScriptedAdPlatform::Take(std::map<AdFormat, std::deque<Script>>& scripts, AdFormat format,
                                const Script& fallback) {
    std::deque<Script>& queue = scripts[format];
    if (queue.empty()) {
        return fallback;
    }
    Script next = std::move(queue.front());
    queue.pop_front();
    return next;
}

void ScriptedAdPlatform::ReportPaid(Ad& ad) {
    if (paidPerImpression) {
        PostPaid(ad, *paidPerImpression);
    }
}

}  // namespace services::ads
