#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AdEventLog.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/SdlRenderBackend.h"
#include "services/ads/HouseAds.h"

namespace services::ads {

// A running scene with HouseAds drawing over it, driven the way the game drives it: each frame
// reads input, runs the scene, then polls the platform. Frames are drawn offscreen at a quarter
// of the canvas's size when a test looks at pixels.
// A colour drawn on the screen, 0..255 per channel.
struct Pixel {
    int r;
    int g;
    int b;
    // Within a few steps per channel, for edges and blending.
    bool Near(const Pixel& other) const;
};

void PrintTo(const Pixel& pixel, std::ostream* out);

constexpr Pixel red{255, 0, 0};
constexpr Pixel navy{27, 36, 64};
constexpr Pixel cream{255, 243, 214};

// Its parts are public so that table cases can drive it.
class HouseAdsScene : public ::testing::Test {
public:
    static constexpr engine::PixelSize output{270, 480};
    static constexpr float frameSeconds = 1.0f / 60.0f;
    static constexpr const char* interstitialUnit = "ca-app-pub-1000000000000001/2000000001";
    static constexpr const char* rewardedUnit = "ca-app-pub-1000000000000001/2000000002";
    static constexpr const char* bannerUnit = "ca-app-pub-1000000000000001/2000000003";

    void SetUp() override;
    void TearDown() override;

    // Settings that load at once and count down quickly, for tests that look at something else.
    static HouseAdsSettings QuickSettings();
    HouseAds& MakePlatform(HouseAdsSettings settings = QuickSettings());

    void RunFrames(int count);
    // Loads an ad of the unit and runs frames until it arrives; fails the test if none does.
    std::shared_ptr<InterstitialAd> LoadInterstitial();
    std::shared_ptr<RewardedAd> LoadRewarded();
    // Runs frames for this many real seconds.
    void RunSeconds(float seconds);

    // The named UI object of the ads, or nullptr.
    engine::SceneObject* Widget(const std::string& name) const;
    // True when the named object exists and is active.
    bool Shows(const std::string& name) const;
    // Taps the middle of the named widget and runs a frame.
    void Tap(const std::string& name);

    // Draws a frame and keeps its pixels.
    void Render();
    // The colour drawn at a canvas point in the last frame.
    Pixel PixelAt(engine::Vec2 canvasPoint) const;
    // Fills the screen with a plain red game canvas, so what the ads cover can be seen.
    void AddRedGameScreen();

    template <class T>
    std::shared_ptr<T> RunUntilLoaded(const std::function<void(AdPlatform::LoadCallback<T>)>& load);

    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Game");
    engine::FrameLoop loop;
    engine::ScriptedInput input;
    AdEventLog log;
    std::unique_ptr<HouseAds> platform;
    std::unique_ptr<engine::SdlRenderBackend> backend;
    std::vector<std::uint8_t> pixels;
};

}  // namespace services::ads
