/*
 * Drives the scripted ad platform the way a game would and compares what comes back, and in which
 * order, with the script. Loads and shows only queue work; the answers and ad events are read
 * after Poll, so the number of Poll calls is part of what is tested. AdEventLog turns the
 * callbacks of an ad or banner into short strings, which makes a whole run comparable as one list.
 * Scripts are set before the load or show that uses them, and the log listens before anything is
 * shown.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "AdEventLog.h"
#include "services/ads/ScriptedAdPlatform.h"

namespace services::ads {
namespace {

using Events = std::vector<std::string>;
using Script = ScriptedAdPlatform::ShowScript;

class ScriptedAds : public ::testing::Test {
protected:
    // Loads a rewarded ad and polls until it arrives.
    std::shared_ptr<RewardedAd> LoadRewarded() {
        std::shared_ptr<RewardedAd> loaded;
        // The callback writes to a local by reference, so the answer has to arrive within the Poll
        // below, before this method returns.
        platform.LoadRewardedAd("rewarded",
                                [&](std::shared_ptr<RewardedAd> ad, auto) { loaded = std::move(ad); });
        platform.Poll();
        EXPECT_TRUE(loaded);
        return loaded;
    }

    ScriptedAdPlatform platform;
    AdEventLog log;
};

// Each format has its own queue of load scripts. The rewarded load is made last but takes neither
// interstitial script, and with nothing queued it is filled at the first Poll.
TEST_F(ScriptedAds, LoadsAnswerAsScriptedInOrderPerFormat) {
    platform.ScriptLoad(AdFormat::Interstitial, ScriptedAdPlatform::LoadScript::Fail(AdErrorCode::NoFill));
    platform.ScriptLoad(AdFormat::Interstitial, ScriptedAdPlatform::LoadScript::Fill(3));
    std::vector<std::string> answers;
    const auto record = [&answers](const std::string& what) {
        // The ad parameter is generic because one recorder serves both interstitial and rewarded
        // callbacks. With no ad, value() throws if the error is absent too.
        return [&answers, what](auto ad, std::optional<AdError> error) {
            answers.push_back(fmt::format("{} {}", what, ad ? "ad" : AdErrorCodeName(error.value().code)));
        };
    };
    platform.LoadInterstitialAd("first", record("first"));
    platform.LoadInterstitialAd("second", record("second"));
    platform.LoadRewardedAd("unscripted", record("unscripted"));
    platform.Poll();
    EXPECT_EQ(answers, (std::vector<std::string>{"first NoFill", "unscripted ad"}));
    // Fill(3) answers at the third Poll after the request: the first one above brought only the
    // failure and the unscripted ad, and these two complete the count.
    platform.Poll();
    platform.Poll();
    EXPECT_EQ(answers.back(), "second ad");

    ASSERT_EQ(platform.loadRequests().size(), 3u);
    EXPECT_EQ(platform.loadRequests()[1].adUnitId, "second");
    EXPECT_EQ(platform.loadRequests()[2].format, AdFormat::Rewarded);
}

// A refused request leaves no trace: it is missing from loadRequests and does not use up the
// queued failure, which the next valid load then receives.
TEST_F(ScriptedAds, EmptyUnitIdIsRefusedBeforeAnyScriptIsUsed) {
    platform.ScriptLoad(AdFormat::Rewarded, ScriptedAdPlatform::LoadScript::Fail(AdErrorCode::NetworkError));
    std::optional<AdErrorCode> refused;
    const auto recordRefusal = [&refused](auto, const std::optional<AdError>& error) {
        // Success resets the value, so a refusal left from the first load cannot pass for the
        // second one's answer.
        refused = error ? std::optional<AdErrorCode>(error->code) : std::nullopt;
    };
    platform.LoadRewardedAd("", recordRefusal);
    platform.Poll();
    EXPECT_EQ(refused, AdErrorCode::InvalidRequest);
    EXPECT_TRUE(platform.loadRequests().empty());

    platform.LoadRewardedAd("rewarded", recordRefusal);
    platform.Poll();
    EXPECT_EQ(refused, AdErrorCode::NetworkError) << "the scripted failure waited for this load";
}

// The name becomes part of the GoogleTest test name, so it must be unique and made of letters and
// digits.
struct ShowCase {
    const char* name;
    Script script;
    Events expected;
};

void PrintTo(const ShowCase& c, std::ostream* out) {
    *out << c.name;
}

class ScriptedShow : public ScriptedAds, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ScriptedShow, RewardedShowRunsItsScript) {
    platform.paidPerImpression = AdValue{1500, "IDR"};
    platform.ScriptShow(AdFormat::Rewarded, GetParam().script);
    const auto ad = LoadRewarded();
    log.Listen(*ad);
    ad->Show(log.RewardRecorder());
    // One Poll delivers the whole script, from opening to closing.
    platform.Poll();
    EXPECT_EQ(log.events(), GetParam().expected);
    EXPECT_EQ(platform.showRequests(), std::vector<AdFormat>{AdFormat::Rewarded});
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptedShow,
    ::testing::Values(
        ShowCase{"watchedToEnd",
                 Script::WatchedToEnd,
                 {"opened", "impression", "paid 1500 IDR", "reward Hadiah 1", "closed"}},
        ShowCase{"closedEarly", Script::ClosedEarly, {"opened", "impression", "paid 1500 IDR", "closed"}},
        ShowCase{"failsToOpen", Script::FailsToOpen, {"failed InternalError"}},
        ShowCase{"staysOpen", Script::StaysOpen, {"opened", "impression", "paid 1500 IDR"}}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

// With StaysOpen nothing closes the ad until FinishShowingAd, whose true argument brings the
// reward ahead of the close. No impression value is set here, so no paid event appears.
TEST_F(ScriptedAds, AdKeptOpenIsClickedAndClosedByTheTest) {
    platform.ScriptShow(AdFormat::Rewarded, Script::StaysOpen);
    const auto ad = LoadRewarded();
    log.Listen(*ad);
    ad->Show(log.RewardRecorder());
    platform.Poll();
    platform.ClickShowingAd();
    platform.FinishShowingAd(true);
    platform.Poll();
    EXPECT_EQ(log.events(), (Events{"opened", "impression", "clicked", "reward Hadiah 1", "closed"}));
    EXPECT_FALSE(platform.IsShowingFullScreenAd());
}

TEST_F(ScriptedAds, BannerLoadsAndIsTapped) {
    platform.paidPerImpression = AdValue{20, "IDR"};
    const auto banner = platform.CreateBannerView("banner", AdSize::Banner(), AdPosition::Bottom);
    log.Listen(*banner);
    // A tap before the banner has loaded does nothing: the expected list starts with the load and
    // holds a single click.
    platform.ClickBanner(*banner);
    banner->LoadAd();
    platform.Poll();
    platform.ClickBanner(*banner);
    platform.Poll();
    EXPECT_EQ(log.events(), (Events{"loaded", "impression", "paid 20 IDR", "clicked", "opened", "closed"}));
}

}  // namespace
}  // namespace services::ads
