/*
 * Runs the ad object against the scripted platform and checks what a show, a failed load or a
 * clean-up leaves behind. A test scripts an answer, calls the coordinator or a manager, runs
 * frames so that the platform's events arrive, then compares the log lines, the runs of the closed
 * action, the failure counter and the load requests. Load scripts have to be set before the frame
 * that requests the ad, show scripts before the call that shows it. StartWithAds leaves an empty
 * log, so the expected lines hold only what the test itself caused.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "AdsScene.h"
#include "game/ads/AdsScript.h"
#include "game/ads/BannerAdManager.h"
#include "game/ads/InterstitialAdManager.h"
#include "game/ads/VideoAdManager.h"

using services::ads::AdErrorCode;
using services::ads::AdFormat;
using Script = services::ads::ScriptedAdPlatform::ShowScript;
using Load = services::ads::ScriptedAdPlatform::LoadScript;
using Lines = std::vector<std::string>;

namespace {

// The counter runs down from this value, so one counted failure leaves freshCounter - 1.
constexpr int freshCounter = AdsScript::failuresPerNotice;
// The platform's error as the managers log it after " : ", with the message first, then the code
// and the source in brackets.
const std::string scriptedLoadFailure = "Scripted load failure. (NoFill, ScriptedAds)";
const std::string scriptedOpenFailure = "Scripted failure to open. (InternalError, ScriptedAds)";

// The ad object in a scene that has run its first frame, so both full-screen ads are loaded.
class AdFormats : public ::testing::Test {
protected:
    void SetUp() override { world.StartWithAds(); }
    AdsScript& ads() { return *world.ads; }

    AdsScene world;
};

// One scripted show: the exact log it leaves, how often the closed action runs and where the
// failure counter ends.
struct ShowCase {
    const char* name;
    AdFormat format;
    Script script;
    Lines expected;
    int actionRuns;
    int counterAfter;
};

// GoogleTest finds this by argument lookup and prints the case name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const ShowCase& c, std::ostream* out) {
    *out << c.name;
}

class AdShows : public ::testing::TestWithParam<ShowCase> {};

TEST_P(AdShows, LogEveryEventGrantOnlyAnEarnedRewardAndLoadAFreshAd) {
    const ShowCase& c = GetParam();
    AdsScene world;
    world.StartWithAds();
    // The script applies to the next show; later shows go back to being watched to the end.
    world.platform.ScriptShow(c.format, c.script);

    // On the coordinator these calls show the ad already held, despite their names; the
    // replacement load follows once the show has ended or failed.
    if (c.format == AdFormat::Interstitial) {
        world.ads->LoadInterstitialAd();
    } else {
        world.ads->LoadRewardedAd();
    }
    // One frame delivers the whole show, from opened to closed, and requests the replacement. The
    // replacement's own answer needs the second frame below.
    world.Frames(1);
    EXPECT_EQ(world.Lines(), c.expected);
    EXPECT_EQ(world.closedActionRuns, c.actionRuns);
    EXPECT_EQ(world.ads->counterErrAd, c.counterAfter);
    // One request came from the start of the scene and one from the end of this show.
    EXPECT_EQ(world.LoadRequests(c.format), 2) << "a fresh ad is requested after the show";

    world.Frames(1);
    const bool showable = c.format == AdFormat::Interstitial
                              ? world.interstitial()._interstitialAd->CanShowAd()
                              : world.rewarded()._rewardedAd->CanShowAd();
    EXPECT_TRUE(showable);
}

// The watched and the early closed rewarded ad log the same lines, so only the action count, 1
// against 0, tells an earned reward from a missed one. The rewarded format writes no "Showing"
// line. A failure to open takes one off the counter in both formats and still brings a fresh load.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdShows,
    ::testing::Values(
        ShowCase{"InterstitialShown",
                 AdFormat::Interstitial,
                 Script::WatchedToEnd,
                 {"Showing interstitial ad.", "Interstitial ad full screen content opened.",
                  "Interstitial ad recorded an impression.", "Interstitial ad paid 1500 IDR.",
                  "Interstitial ad full screen content closed.", "Loading the interstitial ad."},
                 0,
                 freshCounter},
        ShowCase{"InterstitialFailsToOpen",
                 AdFormat::Interstitial,
                 Script::FailsToOpen,
                 {"Showing interstitial ad.",
                  "Interstitial ad failed to open full screen content with error : " + scriptedOpenFailure,
                  "Loading the interstitial ad."},
                 0,
                 freshCounter - 1},
        ShowCase{"RewardedWatchedToTheEnd",
                 AdFormat::Rewarded,
                 Script::WatchedToEnd,
                 {"Rewarded ad full screen content opened.", "Rewarded ad recorded an impression.",
                  "Rewarded ad paid 1500 IDR.", "Rewarded ad full screen content closed.",
                  "Loading the rewarded ad."},
                 1,
                 freshCounter},
        ShowCase{"RewardedClosedEarly",
                 AdFormat::Rewarded,
                 Script::ClosedEarly,
                 {"Rewarded ad full screen content opened.", "Rewarded ad recorded an impression.",
                  "Rewarded ad paid 1500 IDR.", "Rewarded ad full screen content closed.",
                  "Loading the rewarded ad."},
                 0,
                 freshCounter},
        ShowCase{"RewardedFailsToOpen",
                 AdFormat::Rewarded,
                 Script::FailsToOpen,
                 {"Rewarded ad failed to open full screen content with error : " + scriptedOpenFailure,
                  "Loading the rewarded ad."},
                 0,
                 freshCounter - 1}),
    [](const auto& info) { return std::string(info.param.name); });

// One format whose first load fails, with the single error line it must log.
struct LoadFailureCase {
    const char* name;
    AdFormat format;
    std::string errorLine;
    int counterAfter;
};

void PrintTo(const LoadFailureCase& c, std::ostream* out) {
    *out << c.name;
}

class AdLoadFailures : public ::testing::TestWithParam<LoadFailureCase> {};

// Only the banner's failed loads count: its events are listened to from its creation on.
TEST_P(AdLoadFailures, AreLoggedAsErrorsAndOnlyTheBannersCount) {
    const LoadFailureCase& c = GetParam();
    AdsScene world;
    // Scripted before the ads are added, because the first frame already requests them. The banner
    // is asked for at start as well, so one set-up serves all three formats.
    world.platform.ScriptLoad(c.format, Load::Fail(AdErrorCode::NoFill));
    world.AddAds(true);
    world.Frames(1);
    EXPECT_EQ(world.ErrorLines(), Lines{c.errorLine});
    EXPECT_EQ(world.ads->counterErrAd, c.counterAfter);
    EXPECT_EQ(world.LoadRequests(c.format), 1) << "no retry";
}

// The lines are compared exactly, including the lower-case start of the interstitial's.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdLoadFailures,
    ::testing::Values(LoadFailureCase{"Banner", AdFormat::Banner,
                                      "Banner view failed to load an ad with error : " + scriptedLoadFailure,
                                      freshCounter - 1},
                      LoadFailureCase{
                          "Interstitial", AdFormat::Interstitial,
                          "interstitial ad failed to load an ad with error : " + scriptedLoadFailure,
                          freshCounter},
                      LoadFailureCase{"Rewarded", AdFormat::Rewarded,
                                      "Rewarded ad failed to load an ad with error : " + scriptedLoadFailure,
                                      freshCounter}),
    [](const auto& info) { return std::string(info.param.name); });

// Two lines come from one call: the manager says the ad is not ready, then the coordinator reports
// the failed call. It is not counted as a failure.
TEST(AdFormatsBeforeLoading, GameOverBeforeTheInterstitialHasLoadedShowsNothing) {
    AdsScene world;
    // The fill takes four frames. StartWithAds runs the first, so the ad is still missing at the
    // call below and there after three more.
    world.platform.ScriptLoad(AdFormat::Interstitial, Load::Fill(4));
    world.StartWithAds();

    world.ads->LoadInterstitialAd();
    EXPECT_EQ(world.Lines(), (Lines{"Interstitial ad is not ready yet.",
                                    std::string(AdsScene::coordinator) + "Interstitial Ad Can't Load !"}));
    EXPECT_TRUE(world.platform.showRequests().empty());
    EXPECT_EQ(world.ads->counterErrAd, freshCounter);

    world.Frames(3);
    world.log.Clear();
    world.ads->LoadInterstitialAd();
    // No frame has run since the call, so the opened, impression and paid lines are not in the log
    // yet.
    EXPECT_EQ(world.Lines(), Lines{"Showing interstitial ad."});
}

// Unlike the interstitial, a rewarded ad that has not loaded is passed over without a line, and
// the counter stays where it was.
TEST(AdFormatsBeforeLoading, RewardedButtonWithNoAdDoesNothingAndLogsNothing) {
    AdsScene world;
    world.platform.ScriptLoad(AdFormat::Rewarded, Load::Fill(4));
    world.StartWithAds();

    world.ads->LoadRewardedAd();
    world.Frames(1);
    EXPECT_TRUE(world.Lines().empty());
    EXPECT_TRUE(world.platform.showRequests().empty());
    EXPECT_EQ(world.ads->counterErrAd, freshCounter);
    EXPECT_EQ(world.closedActionRuns, 0);
}

TEST_F(AdFormats, EachRewardedAdWatchedGrantsOnceAndTheNextOneCanBeWatched) {
    for (int watched = 1; watched <= 3; ++watched) {
        ads().LoadRewardedAd();
        // The first frame plays and closes the ad and requests the next, the second fills that
        // request. With one frame the next round would find no ad to show.
        world.Frames(2);
        EXPECT_EQ(world.closedActionRuns, watched);
    }
    EXPECT_EQ(world.log.Count("Rewarded ad full screen content closed."), 3);
    // The first load and one replacement for each of the three shows.
    EXPECT_EQ(world.LoadRequests(AdFormat::Rewarded), 4);
}

// The game-over screen may ask again while the interstitial is still up.
TEST_F(AdFormats, InterstitialAskedAgainWhileOnScreenIsShownAndReplacedOnce) {
    // Keeps the ad up until FinishShowingAd, so the second request falls while it is on screen.
    world.platform.ScriptShow(AdFormat::Interstitial, Script::StaysOpen);
    ads().LoadInterstitialAd();
    world.Frames(1);
    // The ad on screen cannot be shown again, so this call ends in the "not ready yet" line and
    // starts neither a show nor a load.
    ads().LoadInterstitialAd();
    EXPECT_EQ(world.log.Count("Interstitial ad is not ready yet."), 1);
    world.platform.FinishShowingAd(false);
    world.Frames(1);
    EXPECT_EQ(world.log.Count("Interstitial ad full screen content closed."), 1);
    EXPECT_EQ(world.LoadRequests(AdFormat::Interstitial), 2);
    EXPECT_EQ(world.platform.showRequests().size(), 1u);
}

TEST_F(AdFormats, InterstitialIsReleasedOnceThenReportedMissing) {
    // A handle of the test's own, so the ad can still be asked whether it was destroyed after the
    // manager has let go of it.
    const auto held = world.interstitial()._interstitialAd;
    ads().CleanUpInterstitial();
    EXPECT_TRUE(held->IsDestroyed());
    EXPECT_FALSE(world.interstitial()._interstitialAd);
    EXPECT_TRUE(world.Lines().empty());

    ads().CleanUpInterstitial();
    EXPECT_EQ(world.Lines(), Lines{std::string(AdsScene::coordinator) + "Interstitial Ad Not Found !"});
}

TEST_F(AdFormats, BannerIsCreatedOnceLoadedLoggedAndDestroyed) {
    ads().LoadBannerAd();
    world.Frames(1);
    ASSERT_TRUE(world.banner()._bannerView);
    const auto banner = world.banner()._bannerView;
    EXPECT_EQ(banner->adUnitId(), world.values.bannerAdUnitId);
    EXPECT_EQ(banner->position(), services::ads::AdPosition::Bottom);
    EXPECT_EQ(banner->size().height, services::ads::AdSize::Banner().height);
    // The loaded, impression and paid lines are already logged by now; the click adds the last
    // three on the next frame.
    world.platform.ClickBanner(*banner);
    world.Frames(1);
    EXPECT_EQ(world.Lines(),
              (Lines{"Creating banner view", "Loading banner ad.",
                     "Banner view loaded an ad with response : " + banner->GetResponseInfo()->ToString(),
                     "Banner view recorded an impression.", "Banner view paid 1500 IDR.",
                     "Banner view was clicked.", "Banner view full screen content opened.",
                     "Banner view full screen content closed."}));

    world.log.Clear();
    ads().LoadBannerAd();
    EXPECT_EQ(world.Lines(), Lines{"Loading banner ad."}) << "the banner view is kept";
    EXPECT_EQ(world.banner()._bannerView, banner);

    // The second clean-up finds no view and stays silent, where the interstitial's would report it
    // missing. The first line expected below is left from the load above, as the log was not
    // cleared in between.
    ads().CleanUpBanner();
    ads().CleanUpBanner();
    EXPECT_EQ(world.Lines(), (Lines{"Loading banner ad.", "Destroying banner view."}));
    EXPECT_TRUE(banner->IsDestroyed());
    EXPECT_FALSE(world.banner()._bannerView);
}

// Ads on screen or on their way when the scene goes answer nobody: no line, no grant, no crash.
TEST_F(AdFormats, AnswersAfterTheAdObjectIsGoneReachNobody) {
    world.platform.ScriptShow(AdFormat::Rewarded, Script::StaysOpen);
    world.platform.ScriptLoad(AdFormat::Interstitial, Load::Fill(2));
    ads().LoadRewardedAd();
    world.Frames(1);
    // Drops the loaded interstitial so that the manager can request another. Called on the manager
    // itself, LoadInterstitialAd does load, and its two-frame fill is still under way when the
    // object goes.
    ads().CleanUpInterstitial();
    world.interstitial().LoadInterstitialAd();
    world.log.Clear();

    world.scene.Destroy(ads().gameObject());
    world.Frames(1);
    // Click and close now come from an ad whose listeners are gone. The frames down to the end
    // also let the pending interstitial fill come due.
    world.platform.ClickShowingAd();
    world.Frames(1);
    world.platform.FinishShowingAd(true);
    world.Frames(2);
    EXPECT_TRUE(world.Lines().empty());
    EXPECT_EQ(world.closedActionRuns, 0);
    // The platform still takes its ad off the screen, with nobody left to hear of it.
    EXPECT_FALSE(world.platform.IsShowingFullScreenAd());
}

}  // namespace
