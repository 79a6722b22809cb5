/*
 * Renders the riding scene offscreen at night and checks that the player and each kind of vehicle
 * stand out from the road. A case rides into the night, draws the frame, hides its subject and
 * draws again without stepping the scene, so the two images show the same instant. The pixels that
 * differ mark the subject, and their average brightness in both images gives the ratio under test.
 * Screen, audio, preferences and input are process-wide, so the fixture sets them before the scene
 * is built and puts most of them back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestDataFolder.h"
#include "engine/audio/Audio.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ambience/DayCircle.h"
#include "game/data/GameAssets.h"
#include "game/data/RidingSceneValues.h"
#include "game/enemies/EnemyProfileStore.h"
#include "game/enemies/EnemyTemplate.h"
#include "game/enemies/SpawnEnemy.h"
#include "game/player/Joystick.h"
#include "game/savedata/SaveDataString.h"
#include "game/scenes/RidingScene.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

// Half the phone's resolution: enough pixels for every sprite, and quick to draw.
constexpr int frameWidth = 540;
constexpr int frameHeight = 960;
constexpr float frameSeconds = 1.0f / 30.0f;
// Pixels that change by more than this on some channel belong to what was hidden.
constexpr int changedBy = 12;

// Weighs the stored red, green and blue bytes by the Rec. 709 factors, without undoing gamma, and
// ignores the fourth byte. The result runs from 0 to 255: full green alone gives about 182, full
// blue about 18.
float Luminance(const std::uint8_t* pixel) {
    return 0.2126f * pixel[0] + 0.7152f * pixel[1] + 0.0722f * pixel[2];
}

// A screen rectangle in pixel rows and columns, rows counted from the top.
struct PixelBox {
    // Left and top are inside the box, right and bottom just outside it. The defaults cover the
    // whole frame.
    int left = 0;
    int right = frameWidth;
    int top = 0;
    int bottom = frameHeight;
};

// While pixels are being compared the two brightness fields hold sums; on return they hold
// averages. Both stay zero when nothing changed, so callers check the pixel count before the
// ratio.
struct Brightness {
    float shown = 0.0f;
    float hidden = 0.0f;
    int pixels = 0;
};

// The real riding scene untouched by any finger, drawn into real pixels at the darkest of the night:
// the day has turned and the light's fade has reached the night colour. Nothing spawns, so the road
// holds only what a case puts on it.
class NightFrame : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Random::InitState(5);
        engine::Screen::SetSize(frameWidth, frameHeight);
        engine::Audio::UseNullBackend();
        // Preferences go to a folder of the test's own and are emptied, so settings saved by an
        // earlier run cannot change the scene.
        engine::PlayerPrefs::Open(TestDataFolder("night"));
        engine::PlayerPrefs::DeleteAll();
        engine::Input::Reset();
        std::string error;
        backend = engine::SdlRenderBackend::CreateOffscreen({frameWidth, frameHeight}, error);
        // A fatal failure during set-up keeps the test body from running, so no case draws without
        // a backend.
        ASSERT_TRUE(backend) << error;
        backend->textures().SetAssetRoot(GameAssets::Root().string());
    }

    void TearDown() override {
        // The scene goes first, while the backend and the preferences still exist. Left to the
        // destructor, members would die in reverse order of declaration and the backend would go
        // before the scene.
        scene.reset();
        engine::Input::Reset();
        engine::PlayerPrefs::Close();
        std::error_code ignored;
        // The overload with an error code does not throw if the folder cannot be removed.
        std::filesystem::remove_all(TestDataFolder("night"), ignored);
        engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
    }

    void RideIntoTheNight() {
        scene = std::make_unique<engine::Scene>("Riding", 1);
        BuildRidingScene(*scene);
        Frames(1);
        // Spawning is switched off after one frame, and the five seconds that follow are ridden by
        // day.
        scene->FindObjectOfType<SpawnEnemy>()->isSpawnEnemies = false;
        Seconds(5.0f);
        DayCircle& cycle = *scene->FindObjectOfType<DayCircle>();
        ASSERT_FALSE(cycle.isNight);
        // Turning the day by hand avoids waiting out a phase of minutes. The five seconds after it
        // are longer than the longest fade of 4 s.
        cycle.SwitchDays();
        Seconds(5.0f);
        ASSERT_TRUE(cycle.isNight);
        engine::Light2D& light = *cycle.gblLight2D;
        EXPECT_NEAR(light.color.b, cycle.nightColor.b, 0.02f) << "the fade has come to the night colour";
        // The fade may stop slightly short of its target, so the exact colour is set to keep that
        // remainder out of the measurement.
        light.color = cycle.nightColor;
        Frames(1);
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            engine::Input::BeginFrame();
            loop.Step(*scene, frameSeconds);
        }
    }
    // The cast cuts the count down to whole frames, so a ride can end a frame short of the time
    // asked; the waits here leave room for that.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / frameSeconds)); }

    // Renders the scene as it stands and does not advance it, which is what makes two draws
    // comparable. The result has four bytes per pixel, with the top row first.
    std::vector<std::uint8_t> Draw() {
        scene->Service<engine::RenderService>().Render(*backend);
        std::vector<std::uint8_t> pixels;
        std::string error;
        EXPECT_TRUE(backend->ReadPixels(pixels, error)) << error;
        return pixels;
    }

    // Over the pixels of the box that hiding something changed: how bright they are with it and
    // without it (the road under it).
    static Brightness Compare(const std::vector<std::uint8_t>& shown, const std::vector<std::uint8_t>& hidden,
                              const PixelBox& box) {
        Brightness brightness;
        // The box may reach past the screen, and clamping keeps the index inside the image. A box
        // wholly outside leaves the loops empty and the pixel count at zero.
        for (int y = std::max(box.top, 0); y < std::min(box.bottom, frameHeight); ++y) {
            for (int x = std::max(box.left, 0); x < std::min(box.right, frameWidth); ++x) {
                // Rows lie one after another: column 10 of row 2 starts at byte (2 x 540 + 10) x 4
                // = 4360.
                const std::size_t at = (static_cast<std::size_t>(y) * frameWidth + x) * 4;
                // The bytes are promoted to int before the subtraction, so a negative difference
                // is handled. A difference of 12 does not count, 13 does, and one channel is
                // enough.
                const bool changed = std::abs(shown[at] - hidden[at]) > changedBy ||
                                     std::abs(shown[at + 1] - hidden[at + 1]) > changedBy ||
                                     std::abs(shown[at + 2] - hidden[at + 2]) > changedBy;
                if (changed) {
                    brightness.shown += Luminance(&shown[at]);
                    brightness.hidden += Luminance(&hidden[at]);
                    ++brightness.pixels;
                }
            }
        }
        if (brightness.pixels > 0) {
            brightness.shown /= static_cast<float>(brightness.pixels);
            brightness.hidden /= static_cast<float>(brightness.pixels);
        }
        return brightness;
    }

    // The pixels a sprite covers on screen.
    static PixelBox BoxOf(const engine::SpriteRenderer& sprite) {
        const engine::Camera& camera = *engine::Camera::main();
        const engine::Bounds bounds = sprite.bounds();
        const engine::Vec3 low = camera.WorldToScreenPoint(bounds.center - bounds.extents);
        const engine::Vec3 high = camera.WorldToScreenPoint(bounds.center + bounds.extents);
        // Screen points count upwards from the bottom while image rows count down from the top, so
        // the upper corner gives the top row. Corners at heights 600 and 700 become rows 260 to
        // 360 of 960.
        return {static_cast<int>(low.x), static_cast<int>(high.x), frameHeight - static_cast<int>(high.y),
                frameHeight - static_cast<int>(low.y)};
    }

    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::SdlRenderBackend> backend;
    engine::FrameLoop loop;
};

struct Outfit {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    int bike;
    int costume;
};

class PlayerAtNight : public NightFrame, public ::testing::WithParamInterface<Outfit> {};

// The bike and its rider, whatever the wardrobe, stay brighter than the road under them.
TEST_P(PlayerAtNight, TheBikeAndRiderAreBrighterThanTheRoadUnderThem) {
    // Written after the set-up has emptied the preferences and before the scene is built, so the
    // scene can find them when it starts.
    engine::PlayerPrefs::SetInt(SaveDataString::playerBike, GetParam().bike);
    engine::PlayerPrefs::SetInt(SaveDataString::playerCostume, GetParam().costume);
    RideIntoTheNight();
    SceneObject& image = *scene->FindObjectOfType<Joystick>()->imgPlayer;
    const std::vector<std::uint8_t> shown = Draw();
    image.SetActive(false);
    const std::vector<std::uint8_t> hidden = Draw();
    // The whole frame can be compared because hiding the player is the one change between the two
    // draws.
    const Brightness player = Compare(shown, hidden, PixelBox{});
    ASSERT_GT(player.pixels, 500) << "the player is on screen";
    // A road averaging 40 under the player asks for more than 52.
    EXPECT_GT(player.shown, 1.3f * player.hidden)
        << "player " << player.shown << " against the road's " << player.hidden;
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, PlayerAtNight,
                         ::testing::Values(Outfit{"FirstBikeAndCostume", 0, 0}, Outfit{"Second", 1, 1},
                                           Outfit{"Third", 2, 2}, Outfit{"Fourth", 3, 3},
                                           Outfit{"Fifth", 4, 4}),
                         [](const ::testing::TestParamInfo<Outfit>& info) { return info.param.name; });

// One vehicle of every kind, side by side on the road: each, its own lights included, is brighter
// than the road it covers.
TEST_F(NightFrame, EveryKindOfVehicleIsBrighterThanTheRoadUnderIt) {
    RideIntoTheNight();
    std::string error;
    EnemyProfileStore& profiles = scene->Service<EnemyProfileStore>();
    const std::optional<RidingSceneValues> values =
        RidingSceneValues::Load(GameAssets::Root() / "scenes" / "riding.json", profiles, error);
    ASSERT_TRUE(values) << error;
    // The grid below is laid out for this number of kinds: four columns in rows at heights 14, 4
    // and -6.
    ASSERT_EQ(values->enemyKinds.size(), 10u);
    std::map<std::string, SceneObject*> kinds;
    const float columns[] = {-7.0f, -2.4f, 2.4f, 7.0f};
    for (const RidingSceneValues::EnemyKind& kind : values->enemyKinds) {
        // The slot is the number of vehicles placed so far, so profile names must be distinct; a
        // repeated name would replace its entry and leave the earlier vehicle out of the hiding
        // below. The sixth kind has slot 5, column 1 and row 1, and stands at (-2.4, 4).
        const int slot = static_cast<int>(kinds.size());
        const engine::Vec3 place{columns[slot % 4], 14.0f - 10.0f * static_cast<float>(slot / 4), 0.0f};
        kinds[kind.profile] =
            &scene->Instantiate(EnemyTemplate::Make(*profiles.Find(kind.profile), kind.look), place);
    }
    Frames(1);
    const std::vector<std::uint8_t> shown = Draw();
    // All vehicles are hidden together, so two draws serve every comparison, and each vehicle's
    // own box picks out its pixels.
    for (const auto& [name, enemy] : kinds) {
        enemy->SetActive(false);
    }
    const std::vector<std::uint8_t> hidden = Draw();
    for (const auto& [name, enemy] : kinds) {
        SCOPED_TRACE(name);
        // The box is read from a sprite already hidden. Nothing has stepped since the first draw,
        // so it still stands where it was drawn.
        const Brightness vehicle =
            Compare(shown, hidden, BoxOf(*enemy->GetComponent<engine::SpriteRenderer>()));
        ASSERT_GT(vehicle.pixels, 200);
        // The margin is smaller than the player's: a road averaging 40 asks for more than 46.
        EXPECT_GT(vehicle.shown, 1.15f * vehicle.hidden)
            << "vehicle " << vehicle.shown << " against the road's " << vehicle.hidden;
    }
}

}  // namespace
