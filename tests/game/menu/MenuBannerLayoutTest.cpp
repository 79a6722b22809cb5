#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "game/leaderboard/MenuRanking.h"
#include "game/menu/CanvasMenuManager.h"
#include "game/menu/MenuPanels.h"
#include "game/menu/MenuWardrobe.h"
#include "services/ads/HouseAds.h"

namespace {

// The menu over the game's own ad platform, whose banner strip stands along the screen's bottom edge
// as a player sees it.
class MenuUnderTheBanner : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        services::ads::HouseAdsSettings settings;
        settings.loadLatencyFrames = 1;
        platform = std::make_unique<services::ads::HouseAds>(
            settings, []() -> engine::Scene& { return engine::SceneManager::GetActiveScene(); });
        services::ads::AdPlatform::SetCurrent(platform.get());
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        services::ads::AdPlatform::SetCurrent(nullptr);
        platform.reset();
        MenuFixture::TearDown();
    }
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Frames(1);
            platform->Poll();
        }
    }
    // Opens a panel the way its buttons do, and lets the panel switch settle.
    void Open(const std::vector<std::string>& path) {
        Menu().OpenCanvasDefaultLayer();
        for (const std::string& panel : path) {
            Menu().OpenCanvasFoward(panel);
        }
        Run(30);
    }
    static bool IsWithin(const engine::SceneObject* object, const engine::SceneObject& ancestor) {
        for (; object; object = object->parent()) {
            if (object == &ancestor) {
                return true;
            }
        }
        return false;
    }
    // Where a player taps a button: its centre, and a little in from the middle of each edge, since the
    // lower half of a button half under the banner clicks the ad.
    static constexpr engine::Vec2 tapPoints[] = {
        {0.5f, 0.5f}, {0.5f, 0.1f}, {0.5f, 0.9f}, {0.1f, 0.5f}, {0.9f, 0.5f}};

    // The names of the shown layer's buttons that a tap at one of those points does not reach.
    std::vector<std::string> ButtonsNotTappableAllOver() const {
        engine::Scene& scene = engine::SceneManager::GetActiveScene();
        std::vector<engine::Button*> buttons;
        for (const engine::SceneObject* layer : Menu().layerCanvas) {
            if (layer->activeInHierarchy()) {
                layer->GetComponentsInChildren<engine::Button>(buttons);
            }
        }
        EXPECT_FALSE(buttons.empty());
        std::vector<std::string> hidden;
        for (const engine::Button* button : buttons) {
            const engine::SceneObject& object = button->gameObject();
            const engine::UiPlacement placed = object.GetComponent<engine::UiRect>()->CanvasPlacement();
            const engine::Vec2 low = placed.Min();
            const engine::Vec2 size = placed.Max() - low;
            for (const engine::Vec2 fraction : tapPoints) {
                const engine::Vec2 point = engine::Canvas::Of(object)->CanvasToScreen(
                    {low.x + size.x * fraction.x, low.y + size.y * fraction.y});
                const engine::Graphic* top = scene.Service<engine::EventSystem>().RaycastTop(point);
                if (!top || !IsWithin(&top->gameObject(), object)) {
                    hidden.push_back(object.name);
                    break;
                }
            }
        }
        return hidden;
    }

    std::unique_ptr<services::ads::HouseAds> platform;
};

TEST_F(MenuUnderTheBanner, EveryButtonOfEveryPanelIsTappableAllOver) {
    Launch();
    Run(5);
    ASSERT_TRUE(Object("HouseBannerStrip").activeInHierarchy()) << "the banner is on screen";
    const std::vector<std::vector<std::string>> panels = {
        {},
        {MenuWardrobe::panelName},
        {MenuRanking::panelName},
        {MenuPanels::settingsName},
        {std::string(CanvasMenuManager::panelExit)},
        {MenuWardrobe::panelName, std::string(CanvasMenuManager::panelWatchAds)},
    };
    for (const auto& path : panels) {
        SCOPED_TRACE(path.empty() ? "main layer" : path.back());
        Open(path);
        EXPECT_EQ(ButtonsNotTappableAllOver(), std::vector<std::string>{});
    }
}

}  // namespace
