/*
 * Checks how HouseAds answers load requests: which error or ad the settings lead to, how often
 * loads fill, on which frame the answer comes and what a loaded ad carries. Requests go in through
 * callbacks or banner events, and frames run by the scene fixture poll the platform, which is when
 * answers come out. Parameterised tables supply settings, fill rates and latencies.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "HouseAdsScene.h"

namespace services::ads {
namespace {

class HouseAdsLoad : public HouseAdsScene {
protected:
    // The answer of one interstitial load: its error, or nullopt with an ad.
    std::optional<AdErrorCode> LoadInterstitialOutcome(const std::string& unit) {
        // The outer optional says whether the callback ran at all and the inner one holds its
        // error. With a single optional, a load that was not answered would look like one that
        // brought an ad.
        std::optional<std::optional<AdErrorCode>> outcome;
        platform->LoadInterstitialAd(
            unit, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
                // The two flags must differ. An ad without an error gives false and true, while
                // both together give false twice and neither gives true twice.
                EXPECT_NE(ad == nullptr, !error.has_value()) << "an ad or an error, never both or neither";
                outcome = error ? std::optional<AdErrorCode>(error->code) : std::nullopt;
            });
        // One frame is enough only while loadLatencyFrames is at most 1, as in QuickSettings. The
        // callback writes to a local, so it has to run before this method returns.
        RunFrames(1);
        EXPECT_TRUE(outcome.has_value()) << "no answer";
        return outcome.value_or(AdErrorCode::InternalError);
    }
};

struct SettingCase {
    const char* name;
    // Changes a copy of QuickSettings before the platform is made from it.
    std::function<void(HouseAdsSettings&)> configure;
    std::string unit;
    // nullopt: every format brings an ad.
    std::optional<AdErrorCode> error;
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const SettingCase& c, std::ostream* out) {
    *out << c.name;
}

class HouseAdsLoadSetting : public HouseAdsLoad, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(HouseAdsLoadSetting, EveryFormatAnswersAsTheSettingsSay) {
    const SettingCase& c = GetParam();
    HouseAdsSettings settings = QuickSettings();
    c.configure(settings);
    MakePlatform(settings);

    EXPECT_EQ(LoadInterstitialOutcome(c.unit), c.error);

    // Starts at an error that no case in the table expects, so a callback that does not run fails
    // the comparison, even where nullopt is expected.
    std::optional<AdErrorCode> rewardedError = AdErrorCode::InternalError;
    bool rewardedHasAd = false;
    platform->LoadRewardedAd(c.unit, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
        rewardedHasAd = ad != nullptr;
        rewardedError = error ? std::optional<AdErrorCode>(error->code) : std::nullopt;
    });
    RunFrames(1);
    EXPECT_EQ(rewardedError, c.error);
    EXPECT_EQ(rewardedHasAd, !c.error.has_value());

    const auto banner = platform->CreateBannerView(c.unit, AdSize::Banner(), AdPosition::Bottom);
    log.Listen(*banner);
    banner->LoadAd();
    RunFrames(1);
    const std::string expected =
        c.error ? "load failed " + std::string(AdErrorCodeName(*c.error)) : std::string("loaded");
    // Stops the test before front() is called on an empty vector. Only the first event is
    // compared, because a loaded banner also records an impression.
    ASSERT_FALSE(log.events().empty());
    EXPECT_EQ(log.events().front(), expected);
    EXPECT_EQ(banner->IsLoaded(), !c.error.has_value());
}

// One unit id serves all three formats, so the outcome depends on the settings and on whether the
// id is empty. An empty id is refused as InvalidRequest even though nothing else would stop the
// load. The last argument turns each name into part of the test's name, so names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, HouseAdsLoadSetting,
    ::testing::Values(
        SettingCase{"fullFill", [](HouseAdsSettings&) {}, HouseAdsScene::bannerUnit, std::nullopt},
        SettingCase{"noFill", [](HouseAdsSettings& s) { s.fillRate = 0.0f; }, HouseAdsScene::bannerUnit,
                    AdErrorCode::NoFill},
        SettingCase{"failedLoads", [](HouseAdsSettings& s) { s.failLoads = true; }, HouseAdsScene::bannerUnit,
                    AdErrorCode::NetworkError},
        SettingCase{"noCreatives", [](HouseAdsSettings& s) { s.creatives.clear(); },
                    HouseAdsScene::bannerUnit, AdErrorCode::NoFill},
        SettingCase{"emptyUnitId", [](HouseAdsSettings&) {}, "", AdErrorCode::InvalidRequest},
        SettingCase{"failingShowsLeaveLoadsAlone", [](HouseAdsSettings& s) { s.failShows = true; },
                    HouseAdsScene::bannerUnit, std::nullopt}),
    [](const ::testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

// Whether each of many loads filled, for a fill rate and a seed.
std::vector<bool> FillSequence(HouseAds& platform, int loads) {
    std::vector<bool> filled;
    for (int i = 0; i < loads; ++i) {
        platform.LoadInterstitialAd("unit",
                                    [&filled](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) {
                                        filled.push_back(ad != nullptr);
                                    });
    }
    // FillSettings sets a latency of one frame, so a single poll answers the whole batch. No scene
    // has to run for it.
    platform.Poll();
    return filled;
}

HouseAdsSettings FillSettings(float fillRate, uint64_t seed) {
    HouseAdsSettings settings;
    settings.fillRate = fillRate;
    settings.seed = seed;
    settings.loadLatencyFrames = 1;
    return settings;
}

class HouseAdsFillRate : public HouseAdsLoad, public ::testing::WithParamInterface<float> {};

TEST_P(HouseAdsFillRate, ManyLoadsFillAtTheRateAndRepeatWithTheSeed) {
    const float rate = GetParam();
    constexpr int loads = 2000;
    // Two platforms share seed 7 and one has seed 8. Each gets the same number of loads, so their
    // fill sequences can be compared answer by answer.
    HouseAds first(FillSettings(rate, 7), [this]() -> engine::Scene& { return *scene; });
    HouseAds again(FillSettings(rate, 7), [this]() -> engine::Scene& { return *scene; });
    HouseAds otherSeed(FillSettings(rate, 8), [this]() -> engine::Scene& { return *scene; });

    const std::vector<bool> filled = FillSequence(first, loads);
    ASSERT_EQ(static_cast<int>(filled.size()), loads);
    const auto fills = static_cast<double>(std::count(filled.begin(), filled.end(), true));
    // Four standard deviations of a binomial count either side.
    const double spread = 4.0 * std::sqrt(loads * rate * (1.0 - rate));
    // At a rate of 0.5 the expected count is 1000 with a deviation of about 22.4, so 911 to 1089
    // passes. At 0.1 it is 200 give or take about 54. The seeds are fixed, so the result does not
    // vary from run to run.
    EXPECT_NEAR(fills, loads * rate, spread);

    EXPECT_EQ(FillSequence(again, loads), filled);
    EXPECT_NE(FillSequence(otherSeed, loads), filled);
}

INSTANTIATE_TEST_SUITE_P(Rates, HouseAdsFillRate, ::testing::Values(0.1f, 0.5f, 0.9f));

// Latencies 0 and 1 both answer on frame 1, because an answer needs a poll and the first poll ends
// frame 1.
struct LatencyCase {
    int latencyFrames;
    int answeredOnFrame;
};

void PrintTo(const LatencyCase& c, std::ostream* out) {
    *out << "latency " << c.latencyFrames;
}

class HouseAdsLatency : public HouseAdsLoad, public ::testing::WithParamInterface<LatencyCase> {};

TEST_P(HouseAdsLatency, AnswersArriveWithThePollOfTheLastLoadFrame) {
    HouseAdsSettings settings = QuickSettings();
    settings.loadLatencyFrames = GetParam().latencyFrames;
    MakePlatform(settings);
    // The callbacks capture this by reference and read the number of the frame being run. A
    // recorded frame left at 0 means no answer, which no case expects.
    int frame = 0;
    int interstitialFrame = 0;
    int rewardedFrame = 0;
    platform->LoadInterstitialAd(interstitialUnit, [&](auto, auto) { interstitialFrame = frame; });
    platform->LoadRewardedAd(rewardedUnit, [&](auto, auto) { rewardedFrame = frame; });
    const auto banner = platform->CreateBannerView(bannerUnit, AdSize::Banner(), AdPosition::Bottom);
    int bannerFrame = 0;
    banner->onBannerAdLoaded.Add([&] { bannerFrame = frame; });
    banner->LoadAd();

    // Runs five frames past the expected one, so a late answer is recorded with its real frame. At
    // latency 30 an answer on frame 32 would show as 32 against 30.
    for (frame = 1; frame <= GetParam().answeredOnFrame + 5; ++frame) {
        RunFrames(1);
    }
    EXPECT_EQ(interstitialFrame, GetParam().answeredOnFrame);
    EXPECT_EQ(rewardedFrame, GetParam().answeredOnFrame);
    EXPECT_EQ(bannerFrame, GetParam().answeredOnFrame);
}

INSTANTIATE_TEST_SUITE_P(Table, HouseAdsLatency,
                         ::testing::Values(LatencyCase{0, 1}, LatencyCase{1, 1}, LatencyCase{4, 4},
                                           LatencyCase{30, 30}),
                         [](const ::testing::TestParamInfo<LatencyCase>& info) {
                             return "latency" + std::to_string(info.param.latencyFrames);
                         });

TEST_F(HouseAdsLoad, EachLoadedAdCarriesItsOwnResponse) {
    MakePlatform();
    const auto first = LoadInterstitial();
    const auto second = LoadRewarded();
    const auto banner = platform->CreateBannerView(bannerUnit, AdSize::Banner(), AdPosition::Bottom);
    EXPECT_FALSE(banner->GetResponseInfo().has_value());
    banner->LoadAd();
    RunFrames(1);

    // Guards the dereferences below, since a missing ad or response would otherwise crash the
    // test.
    ASSERT_TRUE(first && second && banner->GetResponseInfo());
    EXPECT_EQ(first->GetResponseInfo()->adapterName, "HouseAds");
    EXPECT_EQ(first->adUnitId(), interstitialUnit);
    EXPECT_NE(first->GetResponseInfo()->responseId, second->GetResponseInfo()->responseId);
    EXPECT_NE(second->GetResponseInfo()->responseId, banner->GetResponseInfo()->responseId);
    EXPECT_EQ(second->GetRewardItem().type, "Hadiah");
}

TEST_F(HouseAdsLoad, InitialisationAnswersEveryCallerOnTheNextPoll) {
    MakePlatform();
    std::vector<std::string> answers;
    for (int caller = 0; caller < 3; ++caller) {
        platform->Initialize([&answers](const std::vector<AdapterStatus>& adapters) {
            // A failed ASSERT leaves only this lambda. No answer is then added, so the final
            // comparison fails as well.
            ASSERT_EQ(adapters.size(), 1u);
            answers.push_back(adapters.front().name + (adapters.front().ready ? " ready" : " not ready"));
        });
    }
    EXPECT_TRUE(answers.empty());
    RunFrames(1);
    EXPECT_EQ(answers, std::vector<std::string>(3, "HouseAds ready"));
}

TEST_F(HouseAdsLoad, NothingIsAnsweredBetweenPolls) {
    MakePlatform();
    int answers = 0;
    platform->Initialize([&](const auto&) { ++answers; });
    platform->LoadInterstitialAd(interstitialUnit, [&](auto, auto) { ++answers; });
    platform->LoadRewardedAd("", [&](auto, auto) { ++answers; });
    // Steps the scene without polling. Ten frames are well past the one-frame latency, so only the
    // missing poll can be holding the answers back.
    for (int i = 0; i < 10; ++i) {
        loop.Step(*scene, frameSeconds);
    }
    EXPECT_EQ(answers, 0);
    platform->Poll();
    // Initialisation, the good load and the load refused for its empty unit each answer once, so
    // even an immediate refusal waits for Poll.
    EXPECT_EQ(answers, 3);
}

}  // namespace
}  // namespace services::ads
