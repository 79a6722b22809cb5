/*
 * Checks the coordinator that stands between the game and the three ad managers on its object. It
 * starts their loads, passes calls on, turns a call that fails into a log line, and counts certain
 * failures down to a notice on screen. The tests vary what it finds: all managers, one missing, or
 * no platform at all. Managers and platform have to be settled before the first frame, since the
 * start of the ad object acts on them.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "AdsScene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsScript.h"
#include "game/ads/BannerAdManager.h"
#include "game/ads/InterstitialAdManager.h"
#include "game/ads/VideoAdManager.h"

using services::ads::AdFormat;
using Lines = std::vector<std::string>;

namespace {

// A line as the coordinator writes it; the managers' own lines carry no such prefix.
std::string Failure(const std::string& text) {
    return AdsScene::coordinator + text;
}

// Adds no ads by itself, so a test can still change the platform before the ad object starts.
class AdsCoordinator : public ::testing::Test {
protected:
    AdsScene world;
};

TEST_F(AdsCoordinator, StartLoadsTheFullScreenFormatsAndTheBannerOnlyWhenAsked) {
    for (const bool isBannerLoadOnStart : {false, true}) {
        SCOPED_TRACE(isBannerLoadOnStart ? "banner on start" : "no banner on start");
        // A scene for each round, so that the lines and requests of one do not count in the other.
        AdsScene scene;
        scene.AddAds(isBannerLoadOnStart);
        scene.Frames(1);

        Lines expected{"Ads Script Manager found !!"};
        if (isBannerLoadOnStart) {
            expected.insert(expected.end(), {"Creating banner view", "Loading banner ad."});
        }
        expected.insert(expected.end(), {"Loading the interstitial ad.", "Loading the rewarded ad."});
        // Only the front of the log is compared, three lines without the banner and five with it,
        // because the load answers follow in the same frame. The size check comes first, as the
        // range taken below would otherwise run past the end of a shorter log.
        const Lines lines = scene.Lines();
        ASSERT_GE(lines.size(), expected.size());
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);

        EXPECT_EQ(scene.LoadRequests(AdFormat::Banner), isBannerLoadOnStart ? 1 : 0);
        // Asserted, not just expected, because the ad is dereferenced below.
        ASSERT_TRUE(scene.interstitial()._interstitialAd);
        ASSERT_TRUE(scene.rewarded()._rewardedAd);
        EXPECT_EQ(scene.interstitial()._interstitialAd->adUnitId(), scene.values.interstitialAdUnitId);
        EXPECT_EQ(scene.rewarded()._rewardedAd->adUnitId(), scene.values.rewardedAdUnitId);
        EXPECT_EQ(scene.banner()._bannerView != nullptr, isBannerLoadOnStart);
    }
}

TEST_F(AdsCoordinator, TakesTheSlotAndLogsTheLoadAnswers) {
    world.AddAds(true);
    world.Frames(1);
    EXPECT_EQ(AdsScript::ins.Get(), world.ads);
    // The response text is read from the ad that is held, so the check ties the logged line to
    // that very ad.
    const std::string interstitialResponse =
        world.interstitial()._interstitialAd->GetResponseInfo()->ToString();
    EXPECT_TRUE(world.log.Contains("Interstitial ad loaded with response : " + interstitialResponse));
    EXPECT_TRUE(world.log.Contains("Rewarded ad loaded with response : " +
                                   world.rewarded()._rewardedAd->GetResponseInfo()->ToString()));
    EXPECT_TRUE(world.log.Contains("Banner view loaded an ad with response : " +
                                   world.banner()._bannerView->GetResponseInfo()->ToString()));
    EXPECT_TRUE(world.ErrorLines().empty());
}

// An ad object built by hand without one of its managers.
struct MissingCase {
    const char* name;
    bool banner;
    bool interstitial;
    bool rewarded;
    // Called in this order on the ad object once its start has passed.
    std::vector<void (AdsScript::*)()> calls;
    Lines expected;
    int counterAfter;
};

// Puts the case name into GoogleTest's messages.
void PrintTo(const MissingCase& c, std::ostream* out) {
    *out << c.name;
}

class AdsCoordinatorMissingManager : public ::testing::TestWithParam<MissingCase> {};

TEST_P(AdsCoordinatorMissingManager, LogsNothingAtStartAndCatchesItsCallsWithTheirLines) {
    const MissingCase& c = GetParam();
    AdsScene world;
    engine::SceneObject& object = world.scene.CreateObject("Ads Manager");
    if (c.banner) {
        object.AddComponent<BannerAdManager>()._adUnitId = world.values.bannerAdUnitId;
    }
    if (c.interstitial) {
        object.AddComponent<InterstitialAdManager>()._adUnitId = world.values.interstitialAdUnitId;
    }
    if (c.rewarded) {
        object.AddComponent<VideoAdManager>()._adUnitId = world.values.rewardedAdUnitId;
    }
    // Added last, so it wakes with the managers already in place.
    auto& ads = object.AddComponent<AdsScript>();
    // Still in time: the component is awake but starts only with the first frame.
    ads.isBannerLoadOnStart = true;
    world.Frames(2);
    // One missing manager holds back the whole start. Even the managers that are present request
    // nothing, and the "found" line stays out.
    EXPECT_TRUE(world.Lines().empty());
    EXPECT_TRUE(world.platform.loadRequests().empty());

    // Nothing may escape these calls; each leaves just the coordinator's own line, written as a
    // plain line and not as an error.
    for (const auto call : c.calls) {
        (ads.*call)();
    }
    EXPECT_EQ(world.Lines(), c.expected);
    EXPECT_TRUE(world.ErrorLines().empty());
    EXPECT_EQ(ads.counterErrAd, c.counterAfter);
}

// Of these calls only the rewarded one counts as a failure: two calls take the counter from 3 to
// 1. A third would bring the notice and set it back to 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdsCoordinatorMissingManager,
    ::testing::Values(MissingCase{"NoBanner",
                                  false,
                                  true,
                                  true,
                                  {&AdsScript::LoadBannerAd, &AdsScript::CleanUpBanner},
                                  {Failure("Banner Ad Can't Load !"), Failure("Banner Ad Not Found !")},
                                  AdsScript::failuresPerNotice},
                      MissingCase{
                          "NoInterstitial",
                          true,
                          false,
                          true,
                          {&AdsScript::LoadInterstitialAd, &AdsScript::CleanUpInterstitial},
                          {Failure("Interstitial Ad Can't Load !"), Failure("Interstitial Ad Not Found !")},
                          AdsScript::failuresPerNotice},
                      MissingCase{"NoRewarded",
                                  true,
                                  true,
                                  false,
                                  {&AdsScript::LoadRewardedAd, &AdsScript::LoadRewardedAd},
                                  {Failure("Video Ad Can't Load !"), Failure("Video Ad Can't Load !")},
                                  AdsScript::failuresPerNotice - 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike a missing manager, a missing platform does not stop the start. Each manager announces its
// load, the call fails and is caught on its own, and the next format is still tried.
TEST_F(AdsCoordinator, WithoutAPlatformEveryCallIsCaughtAndNothingCounted) {
    services::ads::AdPlatform::SetCurrent(nullptr);
    AdsScript& ads = world.AddAds(true);
    world.Frames(1);
    const Lines expected{"Ads Script Manager found !!",           "Creating banner view",
                         Failure("Banner Ad Can't Load !"),       "Loading the interstitial ad.",
                         Failure("Interstitial Ad Can't Load !"), "Loading the rewarded ad.",
                         Failure("Video Ad Can't Load !")};
    EXPECT_EQ(world.Lines(), expected);
    EXPECT_TRUE(world.ErrorLines().empty()) << "a game without ads is no error";

    world.log.Clear();
    ads.LoadInterstitialAd();
    // The manager is there but holds no ad, so the call passes without a line. With the manager
    // itself missing, the same call is logged and counted.
    ads.LoadRewardedAd();
    EXPECT_EQ(world.Lines(),
              (Lines{"Interstitial ad is not ready yet.", Failure("Interstitial Ad Can't Load !")}))
        << "with no rewarded ad held the rewarded call stays silent";
    EXPECT_EQ(ads.counterErrAd, AdsScript::failuresPerNotice);
    EXPECT_EQ(world.NoticesShown(), 0);
}

// The counter goes 3, 2, 1; the third failure shows the notice and sets it back to 3.
TEST_F(AdsCoordinator, EveryThirdCountedFailureShowsTheNoticeForTwoSeconds) {
    AdsScript& ads = world.StartWithAds();

    ads.ErrLoadAds();
    ads.ErrLoadAds();
    EXPECT_EQ(ads.counterErrAd, 1);
    EXPECT_EQ(world.NoticesShown(), 0);
    ads.ErrLoadAds();
    EXPECT_EQ(world.NoticesShown(), 1);
    EXPECT_TRUE(ads.canvasAdsErrorHandle);
    EXPECT_EQ(ads.counterErrAd, AdsScript::failuresPerNotice);
    EXPECT_EQ(world.scene.Find("Text Load Ads Error")->GetComponent<engine::Text>()->text,
              world.values.errorNoticeText);

    // One more failure while the notice is up changes nothing, neither the counter nor the number
    // of notices.
    ads.ErrLoadAds();
    EXPECT_EQ(ads.counterErrAd, AdsScript::failuresPerNotice) << "not counted while the notice shows";
    // The notice time in frames. One frame short of it the notice still shows, and the next one
    // removes it.
    const int framesShown = static_cast<int>(AdsScript::noticeSeconds / AdsScene::frameSeconds);
    world.Frames(framesShown - 1);
    EXPECT_EQ(world.NoticesShown(), 1);
    world.Frames(1);
    EXPECT_EQ(world.NoticesShown(), 0);
    EXPECT_FALSE(ads.canvasAdsErrorHandle);

    // The count begins afresh after the notice, so two failures are not enough and the third shows
    // it again.
    ads.ErrLoadAds();
    ads.ErrLoadAds();
    EXPECT_EQ(world.NoticesShown(), 0);
    ads.ErrLoadAds();
    EXPECT_EQ(world.NoticesShown(), 1);
}

// The notice mostly comes up on the game-over screen, which holds the game at time scale 0.
TEST_F(AdsCoordinator, NoticeGoesAfterTwoRealSecondsWhileTheGameIsFrozen) {
    AdsScript& ads = world.StartWithAds();
    // Frozen only after the start, so exactly one frame of game time has passed, which the last
    // check relies on.
    engine::Time::timeScale = 0.0f;
    // Brings the notice up directly, without counting three failures first.
    ads.InstantiateCanvasErrAds();
    ASSERT_EQ(world.NoticesShown(), 1);
    world.Frames(static_cast<int>(AdsScript::noticeSeconds / AdsScene::frameSeconds));
    EXPECT_EQ(world.NoticesShown(), 0);
    EXPECT_EQ(engine::Time::timeSinceLevelLoad, AdsScene::frameSeconds) << "game time stood still";
}

}  // namespace
