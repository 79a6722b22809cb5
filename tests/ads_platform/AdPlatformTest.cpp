/*
 * Pins down two rules of the ad platform against its scripted version: ads and banners stay
 * callable after the platform is gone, and outcomes reach the game only inside Poll. The fixture's
 * Load asks for an interstitial and polls once to get it. The tests then show, destroy or
 * re-request ads around further polls and read the order of events from the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdEventLog.h"
#include "services/ads/AdPlatformError.h"
#include "services/ads/ScriptedAdPlatform.h"

namespace services::ads {
namespace {

using Events = std::vector<std::string>;

TEST(AdPlatformCurrent, IsTheInstalledPlatformUntilItGoes) {
    AdPlatform::SetCurrent(nullptr);
    EXPECT_THROW(AdPlatform::Current(), AdPlatformError);
    {
        ScriptedAdPlatform platform;
        AdPlatform::SetCurrent(&platform);
        EXPECT_EQ(&AdPlatform::Current(), &platform);
    }
    EXPECT_THROW(AdPlatform::Current(), AdPlatformError);
}

TEST(AdPlatformLifetime, AdOutlivingItsPlatformCanNoLongerBeShown) {
    std::shared_ptr<InterstitialAd> kept;
    std::shared_ptr<BannerView> banner;
    {
        ScriptedAdPlatform platform;
        platform.LoadInterstitialAd("unit", [&kept](auto ad, auto) { kept = ad; });
        banner = platform.CreateBannerView("banner", AdSize::Banner(), AdPosition::Bottom);
        platform.Poll();
        ASSERT_TRUE(kept && kept->CanShowAd());
    }
    EXPECT_FALSE(kept->CanShowAd());
    // With the platform destroyed these calls have nothing to act on, and they must still return
    // normally.
    kept->Show();
    banner->LoadAd();
    kept->Destroy();
    EXPECT_FALSE(banner->IsLoaded());
}

class AdDelivery : public ::testing::Test {
protected:
    std::shared_ptr<InterstitialAd> Load() {
        std::shared_ptr<InterstitialAd> loaded;
        platform.LoadInterstitialAd("unit", [&loaded](auto ad, auto) { loaded = ad; });
        platform.Poll();
        return loaded;
    }

    ScriptedAdPlatform platform;
    AdEventLog log;
};

TEST_F(AdDelivery, WhatAHandlerCausesWaitsForTheNextPoll) {
    auto ad = Load();
    std::shared_ptr<InterstitialAd> next;
    // The way the game reloads: on close, let go of the shown ad and ask for a fresh one.
    ad->onAdFullScreenContentClosed.Add([&] {
        // The handler drops the test's own reference while the ad is still raising its closed
        // event. The log's handler, added afterwards, must hear that event all the same.
        ad->Destroy();
        ad.reset();
        platform.LoadInterstitialAd("unit", [&next](auto fresh, auto) { next = fresh; });
    });
    log.Listen(*ad);
    ad->Show();
    platform.Poll();
    EXPECT_EQ(log.events(), (Events{"opened", "impression", "closed"}));
    EXPECT_FALSE(ad);
    // The load was asked for during the poll above, so its answer has to wait for the next one.
    EXPECT_FALSE(next);
    platform.Poll();
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->CanShowAd());
}

TEST_F(AdDelivery, HandlerAddedWhileRaisingHearsOnlyLaterEvents) {
    const auto ad = Load();
    int heard = 0;
    // Each outer handler adds another one to the very event being raised, and the new one must not
    // run in that same raise.
    ad->onAdFullScreenContentOpened.Add([&] { ad->onAdFullScreenContentOpened.Add([&heard] { ++heard; }); });
    ad->onAdFullScreenContentClosed.Add([&] { ad->onAdFullScreenContentClosed.Add([&heard] { ++heard; }); });
    ad->Show();
    platform.Poll();
    EXPECT_EQ(heard, 0);
}

TEST_F(AdDelivery, EventsOfAnAdDestroyedBeforeThePollAreDropped) {
    platform.ScriptShow(AdFormat::Interstitial, ScriptedAdPlatform::ShowScript::StaysOpen);
    const auto ad = Load();
    log.Listen(*ad);
    ad->Show();
    ad->Destroy();
    platform.Poll();
    EXPECT_TRUE(log.events().empty());
    EXPECT_FALSE(platform.IsShowingFullScreenAd());
}

}  // namespace
}  // namespace services::ads
