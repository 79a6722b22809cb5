/*
 * Checks what the player sees of HouseAds: the full-screen ad with its texts, countdown and close
 * button, and the banner strip at either edge. Each test starts over a plain red game screen, so a
 * red pixel means the game shows through and navy or cream means an ad covers it. Texts and button
 * states are read from the named widgets, colours from an offscreen picture taken with Render.
 * Tests make their own platform, since some need other settings.
 */
#include <string>
#include <vector>

#include "HouseAdsScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace services::ads {
namespace {

using engine::Vec2;
using Events = std::vector<std::string>;

// Canvas points: beside the card, the middle, the bottom banner's strip and just above it.
constexpr Vec2 besideTheCard{20.0f, 960.0f};
constexpr Vec2 middle{540.0f, 960.0f};
// Canvas y grows upwards, so 40 is close to the bottom edge. The top point mirrors it, 40 units
// below the upper edge at 1920.
constexpr Vec2 inBottomBanner{540.0f, 40.0f};
constexpr Vec2 aboveBottomBanner{540.0f, 260.0f};
constexpr Vec2 inTopBanner{540.0f, 1880.0f};

class HouseAdsScreen : public HouseAdsScene {
protected:
    void SetUp() override {
        HouseAdsScene::SetUp();
        AddRedGameScreen();
    }

    std::string TextOf(const std::string& name) const {
        const engine::SceneObject* widget = Widget(name);
        // A missing widget yields a marker text, so a comparison fails with the widget's name in
        // it instead of dereferencing null.
        return widget ? widget->GetComponent<engine::Text>()->text : "<missing " + name + ">";
    }

    std::shared_ptr<BannerView> LoadBanner(AdPosition position) {
        auto banner = platform->CreateBannerView(bannerUnit, AdSize::Banner(), position);
        // Listens before loading so that the first event is caught. The single frame below brings
        // the banner only with a load latency of at most one frame.
        log.Listen(*banner);
        banner->LoadAd();
        RunFrames(1);
        return banner;
    }
};

TEST_F(HouseAdsScreen, FullScreenAdCoversTheGameUntilClosed) {
    MakePlatform();
    // Takes a picture before any ad, to prove that the point checked next really shows the game at
    // first.
    RunFrames(1);
    Render();
    EXPECT_TRUE(PixelAt(besideTheCard).Near(red)) << ::testing::PrintToString(PixelAt(besideTheCard));

    const auto ad = LoadInterstitial();
    ad->Show();
    RunFrames(1);
    Render();
    EXPECT_TRUE(PixelAt(besideTheCard).Near(navy)) << ::testing::PrintToString(PixelAt(besideTheCard));
    EXPECT_FALSE(PixelAt(middle).Near(red));

    // QuickSettings lets an interstitial be closed after 1 second, so 66 frames bring the close
    // button up.
    RunSeconds(1.1f);
    Tap("HouseAdClose");
    RunFrames(1);
    Render();
    EXPECT_TRUE(PixelAt(middle).Near(red)) << ::testing::PrintToString(PixelAt(middle));
}

TEST_F(HouseAdsScreen, AdShowsTheGamesOwnPromotionsInTurn) {
    MakePlatform();
    std::vector<std::string> titles;
    for (int show = 0; show < 4; ++show) {
        // The returned pointer is dropped at the end of this statement, so a shown full-screen ad
        // must stay up without the caller holding it. The fourth show proves that the promotions
        // start over after the third.
        LoadInterstitial()->Show();
        RunFrames(1);
        titles.push_back(TextOf("HouseAdTitle"));
        EXPECT_EQ(TextOf("HouseAdMark"), "Iklan");
        RunSeconds(1.1f);
        Tap("HouseAdClose");
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Coba kostum baru di Jalanan!", "Motor baru, gaya baru!",
                                                "Jadilah nomor satu di papan peringkat!",
                                                "Coba kostum baru di Jalanan!"}));
}

TEST_F(HouseAdsScreen, InterstitialCountsDownToItsCloseButton) {
    HouseAdsSettings settings = QuickSettings();
    settings.interstitialSeconds = 3.0f;
    MakePlatform(settings);
    LoadInterstitial()->Show();
    std::vector<std::string> captions;
    for (int second = 0; second < 4; ++second) {
        // Reads the caption first and runs a second afterwards, so the samples fall at frames 0,
        // 60, 120 and 180. The first is taken before any frame has run, so Show itself must put
        // the ad up with its caption.
        captions.push_back(TextOf("HouseAdCaption") + (Shows("HouseAdClose") ? " [x]" : ""));
        RunSeconds(1.0f);
    }
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Tutup dalam 3", "Tutup dalam 2", "Tutup dalam 1", " [x]"}));
}

TEST_F(HouseAdsScreen, RewardedAdShowsItsProgressTowardsTheReward) {
    MakePlatform();
    // An empty reward callback has to be accepted, as nobody here listens for the reward.
    LoadRewarded()->Show({});
    RunFrames(1);
    // The pointer is used across the frames below, which works because the ad stays on screen to
    // the end of the test.
    const auto* bar = Widget("HouseAdProgress")->GetComponent<engine::Image>();
    EXPECT_EQ(TextOf("HouseAdCaption"), "Hadiah dalam 2 detik");
    EXPECT_LT(bar->fillAmount, 0.05f);
    EXPECT_FALSE(Shows("HouseAdClose"));

    RunSeconds(1.0f);
    EXPECT_EQ(TextOf("HouseAdCaption"), "Hadiah dalam 1 detik");
    // About 61 of the 120 frames have passed, which gives 0.508. The caption still promises one
    // second because the remaining part is rounded up.
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
    EXPECT_TRUE(Shows("HouseAdClose")) << "a rewarded ad may be left before its end";

    RunSeconds(1.1f);
    EXPECT_EQ(TextOf("HouseAdCaption"), "Hadiah didapat!");
    // By now about 127 frames have run against 120 needed, so the fill has to stop at 1.
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
}

TEST_F(HouseAdsScreen, LoadedBannerIsAStripAtItsEdgeUntilDestroyed) {
    MakePlatform();
    const auto banner = LoadBanner(AdPosition::Bottom);
    // Both events come in the one frame that LoadBanner runs.
    EXPECT_EQ(log.events(), (Events{"loaded", "impression"}));
    Render();
    EXPECT_TRUE(PixelAt(inBottomBanner).Near(cream)) << ::testing::PrintToString(PixelAt(inBottomBanner));
    EXPECT_TRUE(PixelAt(aboveBottomBanner).Near(red)) << ::testing::PrintToString(PixelAt(aboveBottomBanner));
    EXPECT_TRUE(PixelAt(inTopBanner).Near(red));

    Tap("HouseBannerStrip");
    EXPECT_EQ(log.Count("clicked"), 1);

    banner->Destroy();
    // Destroy is given a frame to take effect before the picture is taken.
    RunFrames(1);
    Render();
    EXPECT_TRUE(PixelAt(inBottomBanner).Near(red)) << ::testing::PrintToString(PixelAt(inBottomBanner));
    EXPECT_FALSE(Widget("HouseBanner"));
}

TEST_F(HouseAdsScreen, TopBannerSitsAtTheTop) {
    MakePlatform();
    const auto banner = LoadBanner(AdPosition::Top);
    Render();
    EXPECT_TRUE(PixelAt(inTopBanner).Near(cream)) << ::testing::PrintToString(PixelAt(inTopBanner));
    EXPECT_TRUE(PixelAt(inBottomBanner).Near(red));
}

TEST_F(HouseAdsScreen, BannerDestroyedOrLetGoBeforeItsAdArrivesShowsNothing) {
    HouseAdsSettings settings = QuickSettings();
    // Three frames of latency leave both loads pending after the single frame run below.
    settings.loadLatencyFrames = 3;
    MakePlatform(settings);
    auto destroyed = platform->CreateBannerView(bannerUnit, AdSize::Banner(), AdPosition::Bottom);
    auto released = platform->CreateBannerView(bannerUnit, AdSize::Banner(), AdPosition::Top);
    int raised = 0;
    // Raw pointers keep the loop from holding a reference, so the reset further down lets go of
    // the last one the test has.
    for (BannerView* banner : {destroyed.get(), released.get()}) {
        banner->onBannerAdLoaded.Add([&raised] { ++raised; });
        banner->onAdImpressionRecorded.Add([&raised] { ++raised; });
        banner->LoadAd();
    }
    RunFrames(1);
    destroyed->Destroy();
    released.reset();
    // Runs past the third frame, when the loads would have been answered.
    RunFrames(5);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(Widget("HouseBanner"));
}

TEST_F(HouseAdsScreen, BannerLetGoOfLeavesTheScreen) {
    MakePlatform();
    auto banner = LoadBanner(AdPosition::Bottom);
    ASSERT_TRUE(Widget("HouseBanner"));
    // Unlike a shown full-screen ad, a banner lives only as long as the game holds it.
    banner.reset();
    RunFrames(2);
    EXPECT_FALSE(Widget("HouseBanner"));
}

TEST_F(HouseAdsScreen, BannerKeptAcrossAChangeOfSceneComesBackOverTheNewScene) {
    MakePlatform();
    const auto banner = LoadBanner(AdPosition::Bottom);
    // Destroys the old scene together with the banner's objects. On the next frame the platform
    // has to build them again in the new scene.
    scene = std::make_unique<engine::Scene>("Next");
    RunFrames(1);
    EXPECT_TRUE(Widget("HouseBanner"));
    // Putting the banner up again must not count as a second impression.
    EXPECT_EQ(log.Count("impression"), 1);
}

}  // namespace
}  // namespace services::ads
