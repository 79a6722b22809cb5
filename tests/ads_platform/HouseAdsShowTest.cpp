/*
 * Follows full-screen ads from Show to their end: the events raised, the close button, clicks,
 * rewards, failed shows and the effect on the game's clock and sound. The fixture makes a platform
 * with QuickSettings, so an interstitial can be closed after 1 second. Tests load an ad, attach
 * the log, show it and run frames. They then compare the log, whose order counts, with what is
 * left on screen. The ad's timers go by real time, so RunSeconds moves them on even while the game
 * is frozen.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "HouseAdsScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace services::ads {
namespace {

using Events = std::vector<std::string>;

class HouseAdsShow : public HouseAdsScene {
protected:
    void SetUp() override {
        HouseAdsScene::SetUp();
        MakePlatform();
    }
};

TEST_F(HouseAdsShow, ShownInterstitialOpensRecordsAnImpressionAndClosesWhenClosed) {
    const auto ad = LoadInterstitial();
    ASSERT_TRUE(ad->CanShowAd());
    ad->Show();
    // Ad code subscribes right after asking for the show; nothing may have been raised yet.
    log.Listen(*ad);
    // Show takes effect on the ad and the platform at once, and only the events wait for the poll.
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_TRUE(platform->IsShowingFullScreenAd());
    RunFrames(1);
    EXPECT_EQ(log.events(), (Events{"opened", "impression"}));

    RunSeconds(1.1f);
    Tap("HouseAdClose");
    EXPECT_EQ(log.events(), (Events{"opened", "impression", "closed"}));
    EXPECT_FALSE(platform->IsShowingFullScreenAd());
    EXPECT_FALSE(Widget("HouseAd"));
    // An ad is good for one show, so closing it does not make it ready again.
    EXPECT_FALSE(ad->CanShowAd());
}

TEST_F(HouseAdsShow, CloseButtonWorksOnlyOnceTheCountdownHasRunOut) {
    const auto ad = LoadInterstitial();
    log.Listen(*ad);
    ad->Show();
    // These 30 frames are half of the countdown. The 36 run later bring the total to 66, past the
    // 60 it needs.
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows("HouseAdClose"));
    // Presses the place where the hidden button will appear, which must have no effect yet.
    Tap("HouseAdClose");
    EXPECT_EQ(log.Count("closed"), 0);
    EXPECT_TRUE(platform->IsShowingFullScreenAd());

    RunSeconds(0.6f);
    EXPECT_TRUE(Shows("HouseAdClose"));
    Tap("HouseAdClose");
    RunFrames(1);
    EXPECT_EQ(log.Count("closed"), 1);
}

TEST_F(HouseAdsShow, TappingTheAdsButtonCountsAClick) {
    const auto ad = LoadInterstitial();
    log.Listen(*ad);
    ad->Show();
    RunFrames(1);
    Tap("HouseAdAction");
    Tap("HouseAdAction");
    // Each tap counts by itself, and a click leaves the ad open.
    EXPECT_EQ(log.Count("clicked"), 2);
    EXPECT_TRUE(platform->IsShowingFullScreenAd());
}

struct RewardCase {
    const char* name;
    // Real seconds on screen before the close button is tapped (it appears after 0.5 s; the
    // reward comes after 2 s).
    float watchSeconds;
    Events expected;
};

void PrintTo(const RewardCase& c, std::ostream* out) {
    *out << c.name;
}

class HouseAdsReward : public HouseAdsShow, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(HouseAdsReward, RewardIsEarnedOnlyByWatchingToTheEnd) {
    const auto ad = LoadRewarded();
    log.Listen(*ad);
    ad->Show(log.RewardRecorder());
    RunSeconds(GetParam().watchSeconds);
    Tap("HouseAdClose");
    // Waits longer than a whole rewarded ad lasts, so a reward that still came after an early
    // close would show up in the log.
    RunSeconds(3.0f);
    EXPECT_EQ(log.events(), GetParam().expected);
    EXPECT_FALSE(platform->IsShowingFullScreenAd());
}

// The cases lie on both sides of the 2 second mark, which is 120 frames: 1.9 seconds is 114 and
// earns nothing, 2.1 is 126 and earns the reward. The 10 second case shows that the reward comes
// once and that the ad does not close by itself. The reward is always logged before the close.
INSTANTIATE_TEST_SUITE_P(
    Table, HouseAdsReward,
    ::testing::Values(
        RewardCase{"closedEarly", 1.0f, {"opened", "impression", "closed"}},
        RewardCase{"closedJustBeforeTheEnd", 1.9f, {"opened", "impression", "closed"}},
        RewardCase{"watchedToTheEnd", 2.1f, {"opened", "impression", "reward Hadiah 1", "closed"}},
        RewardCase{"leftOpenLong", 10.0f, {"opened", "impression", "reward Hadiah 1", "closed"}}),
    [](const ::testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

TEST_F(HouseAdsShow, RewardedAdCannotBeClosedBeforeItsCloseButtonAppears) {
    const auto ad = LoadRewarded();
    log.Listen(*ad);
    ad->Show(log.RewardRecorder());
    // 15 frames, half of the 30 after which the close button appears.
    RunSeconds(0.25f);
    Tap("HouseAdClose");
    EXPECT_TRUE(platform->IsShowingFullScreenAd());
    EXPECT_EQ(log.Count("closed"), 0);
}

struct FailureCase {
    const char* name;
    // Brings the ad into the state where showing it must fail.
    std::function<void(HouseAdsShow&, InterstitialAd&)> prepare;
    std::string expected;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class HouseAdsShowFailure : public HouseAdsShow, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HouseAdsShowFailure, ShowThatCannotOpenReportsWhyAndLeavesTheGameRunning) {
    const auto ad = LoadInterstitial();
    // Runs before the log listens to the ad, so the events of a first show in this step are not
    // recorded.
    GetParam().prepare(*this, *ad);
    log.Clear();
    log.Listen(*ad);
    // True only in the case with another ad on screen, which the failed show must leave up. In the
    // other two cases it must stay false.
    const bool wasShowing = platform->IsShowingFullScreenAd();
    // An ad already on screen has frozen the clock at 0. Setting it to 1 gives each case the same
    // start, so the last check catches a failed show that freezes the game.
    engine::Time::timeScale = 1.0f;
    ad->Show();
    EXPECT_TRUE(log.events().empty()) << "failures arrive on Poll";
    RunFrames(1);
    EXPECT_EQ(log.events(), (Events{GetParam().expected}));
    EXPECT_EQ(platform->IsShowingFullScreenAd(), wasShowing);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, HouseAdsShowFailure,
                         ::testing::Values(FailureCase{"alreadyShown",
                                                       [](HouseAdsShow& t, InterstitialAd& ad) {
                                                           // Shows the ad and closes it after its countdown,
                                                           // which uses it up.
                                                           ad.Show();
                                                           t.RunSeconds(1.1f);
                                                           t.Tap("HouseAdClose");
                                                       },
                                                       "failed AdAlreadyUsed"},
                                           FailureCase{"showsFailBySetting",
                                                       [](HouseAdsShow& t, InterstitialAd&) {
                                                           // Changes the live platform's settings after the ad
                                                           // has loaded, so the setting must be read when the
                                                           // ad is shown.
                                                           t.platform->settings().failShows = true;
                                                       },
                                                       "failed InternalError"},
                                           FailureCase{"anotherAdOnScreen",
                                                       [](HouseAdsShow& t, InterstitialAd&) {
                                                           // The rewarded ad stays on screen although no
                                                           // pointer to it is kept.
                                                           t.LoadRewarded()->Show({});
                                                           t.RunFrames(1);
                                                       },
                                                       "failed AnotherAdShowing"}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HouseAdsShow, AdShownFromAGameButtonCoversItAndTakesItsTaps) {
    const auto ad = LoadInterstitial();
    log.Listen(*ad);
    engine::SceneObject& canvas = scene->CreateObject("GameCanvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& revive = scene->CreateObject("ReviveButton", &canvas);
    revive.AddComponent<engine::UiRect>().sizeDelta = {600.0f, 300.0f};
    revive.AddComponent<engine::Image>();
    int presses = 0;
    // The click handler runs inside the scene's step, so Show is called in the middle of a frame.
    // The poll that ends this frame already raises the opening events.
    revive.AddComponent<engine::Button>().onClick.push_back([&] {
        ++presses;
        ad->Show();
    });
    RunFrames(1);

    Tap("ReviveButton");
    EXPECT_TRUE(Widget("HouseAd"));
    EXPECT_EQ(log.events(), (Events{"opened", "impression"}));
    // The button still exists, so Tap finds it and presses the same spot, but the ad now lies on
    // top.
    Tap("ReviveButton");
    EXPECT_EQ(presses, 1) << "the game's button lies under the ad";
}

TEST_F(HouseAdsShow, DestroyedAdRaisesNothingAndLeavesTheScreen) {
    const auto ad = LoadRewarded();
    log.Listen(*ad);
    engine::Time::timeScale = 1.0f;
    ad->Show(log.RewardRecorder());
    RunFrames(1);
    ad->Destroy();
    // Runs past the 2 seconds at which the reward would come. Destroy must end the ad without a
    // reward or a closed event, and still unfreeze the game.
    RunSeconds(3.0f);
    EXPECT_EQ(log.events(), (Events{"opened", "impression"}));
    EXPECT_FALSE(platform->IsShowingFullScreenAd());
    EXPECT_FALSE(Widget("HouseAd"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);

    // Showing a destroyed ad stays silent, unlike showing a used one, which reports AdAlreadyUsed.
    ad->Show(log.RewardRecorder());
    RunFrames(1);
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_EQ(log.events().size(), 2u);
}

TEST_F(HouseAdsShow, GameIsFrozenAndMutedWhileTheAdShowsAndResumesAsItWas) {
    engine::SceneObject& music = scene->CreateObject("Music");
    auto& musicSource = music.AddComponent<engine::AudioSource>();
    engine::SceneObject& effects = scene->CreateObject("Effects");
    auto& mutedByPlayer = effects.AddComponent<engine::AudioSource>();
    // Muted before the ad comes, so the platform has to bring back each source's earlier state.
    // Simply unmuting everything would fail the last check.
    mutedByPlayer.mute = true;
    // A scale other than 1 tells restoring the old value from resetting to the normal speed.
    engine::Time::timeScale = 0.5f;

    const auto ad = LoadInterstitial();
    ad->Show();
    RunFrames(1);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(musicSource.mute);

    // The countdown must run on although timeScale is now 0, otherwise the ad could not be closed.
    RunSeconds(1.1f);
    Tap("HouseAdClose");
    EXPECT_EQ(engine::Time::timeScale, 0.5f);
    EXPECT_FALSE(musicSource.mute);
    EXPECT_TRUE(mutedByPlayer.mute);
}

TEST_F(HouseAdsShow, AdWhoseSceneWentAwayEndsSilentlyAndLeavesTheNewSceneItsClock) {
    const auto ad = LoadRewarded();
    log.Listen(*ad);
    ad->Show(log.RewardRecorder());
    RunFrames(1);
    // A scene change: the old scene's objects go, and the new scene starts at scale 1.
    scene = std::make_unique<engine::Scene>("Next");
    engine::Time::timeScale = 1.0f;
    // Long enough for the reward to fall due. With its scene gone, the ad must raise neither a
    // reward nor a closed event, and must not touch the new scene's clock.
    RunSeconds(3.0f);

    EXPECT_EQ(log.events(), (Events{"opened", "impression"}));
    EXPECT_FALSE(platform->IsShowingFullScreenAd());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);

    // The lost ad must also have freed the platform, or this show would fail with
    // AnotherAdShowing.
    const auto next = LoadInterstitial();
    next->Show();
    RunFrames(1);
    EXPECT_TRUE(Widget("HouseAd")) << "the next ad goes up over the new scene";
}

}  // namespace
}  // namespace services::ads
