/*
 * Runs a scene with HouseAds over it for the ad tests. SetUp points the engine's global time,
 * input and screen at the fixture, MakePlatform creates the ads, and RunFrames then drives both
 * frame by frame. The loading, tapping and waiting helpers are built on RunFrames, so MakePlatform
 * must come before them. Render keeps a picture that PixelAt reads afterwards.
 */
#include "HouseAdsScene.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace services::ads {

void HouseAdsScene::SetUp() {
    engine::Time::Reset();
    engine::Input::SetSource(&input);
    engine::Screen::SetSize(output.width, output.height);
}

void HouseAdsScene::TearDown() {
    // The platform goes before the scene because its scene lookup dereferences the scene pointer.
    platform.reset();
    scene.reset();
    engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
    // Input holds a pointer to this fixture's own input member, which dies with the test.
    engine::Input::Reset();
    engine::Time::Reset();
}

HouseAdsSettings HouseAdsScene::QuickSettings() {
    HouseAdsSettings settings;
    settings.loadLatencyFrames = 1;
    settings.interstitialSeconds = 1.0f;
    settings.rewardedSeconds = 2.0f;
    settings.rewardedCloseSeconds = 0.5f;
    return settings;
}

HouseAds& HouseAdsScene::MakePlatform(HouseAdsSettings settings) {
    // The lambda looks the scene up on each call instead of binding to one, so a test may replace
    // the scene and have ads drawn over the new one.
    platform = std::make_unique<HouseAds>(std::move(settings), [this]() -> engine::Scene& { return *scene; });
    return *platform;
}

void HouseAdsScene::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The order matters: a press made before the call is seen by this frame's step, and what
        // the step causes is reported by the poll that follows in the same frame.
        engine::Input::BeginFrame();
        loop.Step(*scene, frameSeconds);
        platform->Poll();
    }
}

void HouseAdsScene::RunSeconds(float seconds) {
    // Rounds to whole frames, so 1.1 seconds gives 66 and a float error just below a whole number
    // does not lose a frame.
    RunFrames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

// Defined here and not in the header, so it can be used only for the ad types instantiated in this
// file.
template <class T>
std::shared_ptr<T> HouseAdsScene::RunUntilLoaded(
    const std::function<void(AdPlatform::LoadCallback<T>)>& load) {
    std::shared_ptr<T> loaded;
    bool answered = false;
    load([&](std::shared_ptr<T> ad, std::optional<AdError>) {
        loaded = std::move(ad);
        answered = true;
    });
    // Gives up after 60 frames, one second. An error also counts as an answer and ends the wait,
    // after which the check below fails and nullptr is returned.
    for (int frame = 0; frame < 60 && !answered; ++frame) {
        RunFrames(1);
    }
    EXPECT_TRUE(loaded) << "no ad came";
    return loaded;
}

std::shared_ptr<InterstitialAd> HouseAdsScene::LoadInterstitial() {
    return RunUntilLoaded<InterstitialAd>([this](AdPlatform::LoadCallback<InterstitialAd> done) {
        platform->LoadInterstitialAd(interstitialUnit, done);
    });
}

std::shared_ptr<RewardedAd> HouseAdsScene::LoadRewarded() {
    return RunUntilLoaded<RewardedAd>(
        [this](AdPlatform::LoadCallback<RewardedAd> done) { platform->LoadRewardedAd(rewardedUnit, done); });
}

engine::SceneObject* HouseAdsScene::Widget(const std::string& name) const {
    engine::SceneObject* found = scene->Find(name);
    return found && !found->IsDestroyed() ? found : nullptr;
}

bool HouseAdsScene::Shows(const std::string& name) const {
    const engine::SceneObject* found = Widget(name);
    return found && found->activeInHierarchy();
}

void HouseAdsScene::Tap(const std::string& name) {
    engine::SceneObject* widget = Widget(name);
    // Ends only this method, so the calling test goes on after the failure.
    ASSERT_TRUE(widget) << name;
    const engine::UiPlacement placement = widget->GetComponent<engine::UiRect>()->CanvasPlacement();
    const engine::Vec2 middle = (placement.Min() + placement.Max()) * 0.5f;
    // Presses the spot where the widget lies without asking whether it is active, so a test can
    // tap a hidden button. Press and release both go in before the one frame.
    input.Press(engine::Canvas::Of(*widget)->CanvasToScreen(middle));
    input.Release();
    RunFrames(1);
}

void HouseAdsScene::Render() {
    if (!backend) {
        std::string error;
        backend = engine::SdlRenderBackend::CreateOffscreen(output, error);
        ASSERT_TRUE(backend) << error;
        backend->textures().SetAssetRoot(JALANAN_ASSET_DIR);
    }
    scene->Service<engine::RenderService>().Render(*backend);
    std::string error;
    ASSERT_TRUE(backend->ReadPixels(pixels, error)) << error;
}

Pixel HouseAdsScene::PixelAt(engine::Vec2 canvasPoint) const {
    const float unitsPerPixel = engine::Canvas::defaultReferenceSize.x / static_cast<float>(output.width);
    const auto x = static_cast<size_t>(canvasPoint.x / unitsPerPixel);
    const auto y =
        static_cast<size_t>((engine::Canvas::defaultReferenceSize.y - canvasPoint.y) / unitsPerPixel);
    // Canvas y grows upwards and picture rows downwards, with four bytes per pixel. At four canvas
    // units per pixel, point (540, 960) is column 135 of row 240, byte 259740.
    const size_t at = (y * static_cast<size_t>(output.width) + x) * 4;
    // A point off the picture, or a call before the first Render, throws from at().
    return {pixels.at(at), pixels.at(at + 1), pixels.at(at + 2)};
}

void HouseAdsScene::AddRedGameScreen() {
    engine::SceneObject& canvas = scene->CreateObject("GameCanvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& background = scene->CreateObject("GameBackground", &canvas);
    background.AddComponent<engine::UiRect>().StretchToParent();
    background.AddComponent<engine::Image>().color = {1.0f, 0.0f, 0.0f, 1.0f};
}

bool Pixel::Near(const Pixel& other) const {
    // A channel of 249 still matches 255, while 248 does not.
    constexpr int tolerance = 6;
    return std::abs(r - other.r) <= tolerance && std::abs(g - other.g) <= tolerance &&
           std::abs(b - other.b) <= tolerance;
}

void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << "(" << pixel.r << ", " << pixel.g << ", " << pixel.b << ")";
}

}  // namespace services::ads
