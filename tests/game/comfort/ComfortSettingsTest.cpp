#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/comfort/ComfortSettings.h"
#include "game/interface/InterfaceManager.h"
#include "game/menu/MenuPanels.h"
#include "game/player/Joystick.h"
#include "game/player/Player.h"
#include "game/run/GameManager.h"
#include "game/savedata/SaveDataString.h"

using engine::PlayerPrefs;
using engine::Vec2;

namespace {

constexpr const char* shakeButton = "Button GETARAN LAYAR";
constexpr const char* flashButton = "Button KURANGI KILATAN";
constexpr const char* stickButton = "Button UKURAN STIK";
constexpr const char* steeringButton = "Button KONTROL";

class Comfort : public MenuFixture {
protected:
    void OpenSettings() {
        Launch();
        Tap("Button Settings");
        Frames(1);
    }
    std::string Shown(const std::string& button) const {
        return Object(button).GetComponentInChildren<engine::Text>()->text;
    }
    std::string ShownSprite(const std::string& button) const {
        return Object(button).GetComponent<engine::Image>()->sprite;
    }

    void RideUntilPlaying() {
        engine::SceneManager::LoadScene("Riding");
        Frames(2);
        ASSERT_EQ(ActiveScene(), "Riding");
        Seconds(4.0f);
        ASSERT_EQ(engine::Time::timeScale, 1.0f);
    }
    static engine::Scene& Riding() { return engine::SceneManager::GetActiveScene(); }
    static Joystick& Stick() { return *Riding().FindObjectOfType<Joystick>(); }
    static engine::Image& Flash() {
        return *InterfaceManager::Ins()->displayPlayerHurt->GetComponent<engine::Image>();
    }

    // An enemy rides into the player (its contact as the physics reports it); answers how far the view
    // drifted from where it was over the next few frames.
    float HitAndMeasureViewDrift() {
        const Vec2 before = engine::Camera::main()->ViewCenter();
        Player& player = *Riding().FindObjectOfType<Player>();
        engine::SceneObject& enemy = Riding().CreateObject("Enemy");
        enemy.tag = "Enemy";
        player.OnCollisionEnter2D(engine::Collision2D(enemy.AddComponent<engine::BoxCollider2D>(),
                                                      *player.GetComponent<engine::BoxCollider2D>()));
        float drift = 0.0f;
        for (int frame = 0; frame < 10; ++frame) {
            Frames(1);
            drift = std::max(drift, (engine::Camera::main()->ViewCenter() - before).Magnitude());
        }
        return drift;
    }

    Vec2 ScreenOf(Vec2 world) const {
        return engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f}).XY();
    }
    // Touches the screen, drags the finger by drag world units and holds it for frames; answers how
    // far the body moved while held.
    float DragAndHold(Vec2 drag, int frames) {
        const Vec2 centre{0.0f, -8.0f};
        input.Press(ScreenOf(centre));
        Frames(1);
        input.MoveTo(ScreenOf(centre + drag));
        Frames(1);
        const Vec2 start = Stick().transform().position().XY();
        Frames(frames);
        const float moved = (Stick().transform().position().XY() - start).Magnitude();
        return moved;
    }
    void Lift() {
        input.Release();
        Frames(2);
    }
};

TEST_F(Comfort, TheSettingsPanelShowsTheDesignedGameOnAFreshInstall) {
    OpenSettings();
    EXPECT_EQ(Shown(shakeButton), "NYALA");
    EXPECT_EQ(Shown(flashButton), "MATI");
    EXPECT_EQ(Shown(stickButton), "SEDANG");
    EXPECT_EQ(Shown(steeringButton), "STIK");
    EXPECT_EQ(ShownSprite(shakeButton), "sprites/ui_button_teal.svg");
    EXPECT_EQ(ShownSprite(flashButton), "sprites/ui_button_coral.svg");
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveDataString::saveScreenShake));
}

// Every tap is saved at once; a menu started afresh reads them back from the saved data.
TEST_F(Comfort, EachTapIsSavedAndShownAgainWhenTheMenuStartsAnew) {
    OpenSettings();
    const int clicks = ForwardClicks();
    Tap(shakeButton);
    Tap(flashButton);
    Tap(stickButton);
    Tap(steeringButton);
    EXPECT_EQ(ForwardClicks(), clicks + 4);
    EXPECT_EQ(Shown(shakeButton), "MATI");
    EXPECT_EQ(Shown(flashButton), "NYALA");
    EXPECT_EQ(Shown(stickButton), "BESAR");
    EXPECT_EQ(Shown(steeringButton), "GESER");
    EXPECT_EQ(PlayerPrefs::GetInt(SaveDataString::saveScreenShake), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(SaveDataString::saveReduceFlash), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(SaveDataString::saveStickSize), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(SaveDataString::saveSteering), 1);

    engine::SceneManager::LoadScene("MainMenu");
    Frames(2);
    Tap("Button Settings");
    EXPECT_EQ(Shown(shakeButton), "MATI");
    EXPECT_EQ(Shown(flashButton), "NYALA");
    EXPECT_EQ(Shown(stickButton), "BESAR");
    EXPECT_EQ(Shown(steeringButton), "GESER");
    Tap(steeringButton);
    EXPECT_EQ(Shown(steeringButton), "STIK");
    EXPECT_EQ(PlayerPrefs::GetInt(SaveDataString::saveSteering), 0);
    Tap(stickButton);
    EXPECT_EQ(Shown(stickButton), "KECIL");
    Tap(stickButton);
    EXPECT_EQ(Shown(stickButton), "SEDANG");
}

// The panel holds two volume rows, four setting rows and its back button: none covers another and
// all stay on the panel, so each takes its own taps.
TEST_F(Comfort, TheSettingsPanelsRowsNeitherOverlapNorLeaveThePanel) {
    OpenSettings();
    const engine::SceneObject& panel = Object(MenuPanels::settingsName);
    const engine::UiPlacement frame = panel.GetComponent<engine::UiRect>()->CanvasPlacement();
    std::vector<std::pair<std::string, engine::UiPlacement>> parts;
    for (const char* name :
         {"Slider MUSIK", "Slider EFEK SUARA", shakeButton, flashButton, stickButton, steeringButton}) {
        parts.emplace_back(name, Object(name).GetComponent<engine::UiRect>()->CanvasPlacement());
    }
    const engine::SceneObject* back = panel.FindChild("Button Back");
    ASSERT_NE(back, nullptr);
    parts.emplace_back("Button Back", back->GetComponent<engine::UiRect>()->CanvasPlacement());
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto& [name, part] = parts[i];
        EXPECT_GE(part.Min().y, frame.Min().y) << name;
        EXPECT_LE(part.Max().y, frame.Max().y) << name;
        EXPECT_GE(part.Min().x, frame.Min().x) << name;
        EXPECT_LE(part.Max().x, frame.Max().x) << name;
        for (size_t j = i + 1; j < parts.size(); ++j) {
            const auto& [otherName, other] = parts[j];
            const bool apart = part.Max().y <= other.Min().y || other.Max().y <= part.Min().y ||
                               part.Max().x <= other.Min().x || other.Max().x <= part.Min().x;
            EXPECT_TRUE(apart) << name << " covers " << otherName;
        }
    }
}

TEST_F(Comfort, ASavedSizeOrSteeringTheGameDoesNotKnowReadsAsDesigned) {
    PlayerPrefs::SetInt(SaveDataString::saveStickSize, 7);
    PlayerPrefs::SetInt(SaveDataString::saveSteering, -1);
    OpenSettings();
    EXPECT_EQ(Shown(stickButton), "SEDANG");
    EXPECT_EQ(Shown(steeringButton), "STIK");
}

TEST_F(Comfort, ByDefaultAHitShakesTheCameraAndFlashesAtFullStrength) {
    RideUntilPlaying();
    const float designedAlpha = Flash().color.a;
    EXPECT_GT(HitAndMeasureViewDrift(), 0.01f);
    EXPECT_TRUE(Flash().gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(Flash().color.a, designedAlpha);
    EXPECT_FLOAT_EQ(designedAlpha, 1.0f);
    EXPECT_FLOAT_EQ(Stick().stickScale, 1.0f);
    EXPECT_FALSE(Stick().followsDrag);
}

// With drag steering the bike moves by the drag itself, not at a speed set by it: a drag of 1.5
// units held for a second moves it 1.5 units (the stick would have carried it to the kerb), and
// no stick shows.
TEST_F(Comfort, WithDragSteeringTheBikeMovesAsFarAsTheFinger) {
    PlayerPrefs::SetInt(SaveDataString::saveSteering, 1);
    RideUntilPlaying();
    ASSERT_TRUE(Stick().followsDrag);
    const float before = Stick().transform().position().x;
    DragAndHold({1.5f, 0.0f}, 30);
    EXPECT_NEAR(Stick().transform().position().x, before + 1.5f, 1e-3f);
    EXPECT_FALSE(Stick().outerCircle->activeSelf());
    Lift();
    DragAndHold({-0.5f, 0.0f}, 30);
    EXPECT_NEAR(Stick().transform().position().x, before + 1.0f, 1e-3f);
}

// The drag is measured on the screen: when a hit shakes the camera under a finger held still, the
// bike stays where it is.
TEST_F(Comfort, WithDragSteeringAShakeUnderAStillFingerLeavesTheBikeWhereItIs) {
    PlayerPrefs::SetInt(SaveDataString::saveSteering, 1);
    RideUntilPlaying();
    DragAndHold({1.0f, 0.0f}, 30);
    const Vec2 before = Stick().transform().position().XY();
    EXPECT_GT(HitAndMeasureViewDrift(), 0.01f) << "the camera shook";
    EXPECT_NEAR((Stick().transform().position().XY() - before).Magnitude(), 0.0f, 1e-3f);
}

struct StickCase {
    const char* name;
    int savedSize;
    float travel;
};

class StickSize : public Comfort, public ::testing::WithParamInterface<StickCase> {};

// The ring and knob are drawn at the chosen size, the knob travels as far, and a drag of half that
// travel moves the body at half the speed of a long drag: the fastest move is the same at every size.
TEST_P(StickSize, ScalesTheDrawnStickAndItsTravel) {
    PlayerPrefs::SetInt(SaveDataString::saveStickSize, GetParam().savedSize);
    RideUntilPlaying();
    const float travel = GetParam().travel;
    const float full = DragAndHold({3.0f, 0.0f}, 12);
    const Vec2 knob = Stick().inerCircle->transform().position().XY();
    const Vec2 ring = Stick().outerCircle->transform().position().XY();
    EXPECT_NEAR((knob - ring).Magnitude(), travel, 1e-4f);
    EXPECT_FLOAT_EQ(Stick().outerCircle->transform().localScale().x, travel);
    EXPECT_FLOAT_EQ(Stick().inerCircle->transform().localScale().y, travel);
    Lift();
    const float half = DragAndHold({-travel * 0.5f, 0.0f}, 12);
    EXPECT_GT(full, 0.5f);
    EXPECT_NEAR(half / full, 0.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StickSize,
                         ::testing::Values(StickCase{"small", 0, 0.75f}, StickCase{"normal", 1, 1.0f},
                                           StickCase{"large", 2, 1.35f}),
                         [](const ::testing::TestParamInfo<StickCase>& info) { return info.param.name; });

}  // namespace
