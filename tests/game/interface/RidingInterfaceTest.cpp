/*
 * Plays the real riding scene by pressing screen positions, so a tap has to get through canvas
 * placement, overlapping panels and button handling before it changes the game. RidingInterface
 * builds the scene directly and steps it with its own frame loop. GameOverButtons goes through the
 * SceneManager instead, because its buttons load other scenes. Both fixtures set global state such
 * as input source, ad platform, screen size and saved values, and put it back afterwards. Frames
 * last a thirtieth of a second, so 4 * 30 of them are the four seconds that see the countdown out.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TestDataFolder.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "game/audio/AudioManager.h"
#include "game/bot/AutoplayBot.h"
#include "game/data/GameAssets.h"
#include "game/interface/InterfaceManager.h"
#include "game/run/GameManager.h"
#include "game/sceneflow/GameScenes.h"
#include "game/scenes/RidingScene.h"
#include "services/ads/ScriptedAdPlatform.h"

using engine::Time;

namespace {

// The real riding scene, played through the pointer the way a player taps the screen.
class RidingInterface : public ::testing::Test {
protected:
    // Clock, random seed, screen size, sound, saved values, input and ads are all global and are
    // set before the scene is built on top of them.
    void SetUp() override {
        Time::Reset();
        engine::Random::InitState(11);
        engine::Screen::SetSize(540, 960);
        sound = &engine::Audio::UseNullBackend();
        engine::PlayerPrefs::Open(TestDataFolder("game-tests-riding-interface"));
        engine::Input::SetSource(&finger);
        services::ads::AdPlatform::SetCurrent(&ads);
        BuildRidingScene(scene);
    }
    void TearDown() override {
        // The ad platform and the input hold pointers to members of this fixture, so they are let
        // go before those members are destroyed.
        services::ads::AdPlatform::SetCurrent(nullptr);
        engine::Input::Reset();
        engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
        engine::PlayerPrefs::Close();
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            // Input is advanced before the scene steps, so a press made between two frames is seen
            // by the step that follows.
            engine::Input::BeginFrame();
            loop.Step(scene, 1.0f / 30.0f);
        }
    }
    // A press and a release at the button's centre before one frame.
    void Tap(const engine::Button& button) {
        // Aims at a place on the screen, not at the button object, so whatever lies in front
        // receives the tap. Corners at (100, 200) and (300, 260) would give the point (200, 230).
        const engine::UiPlacement placed = button.GetComponent<engine::UiRect>()->CanvasPlacement();
        finger.Press(
            engine::Canvas::Of(button.gameObject())->CanvasToScreen((placed.Min() + placed.Max()) * 0.5f));
        finger.Release();
        Frames(1);
    }
    engine::Button& ButtonNamed(const std::string& name) {
        engine::SceneObject* object = scene.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<engine::Button>();
    }
    // Counts forward clicks since the scene was built; taps that reach no button, or a button that
    // refuses them, add nothing.
    int Clicks() const {
        const AudioManager& audio = *AudioManager::Ins();
        return sound->CountPlays(audio.audioSourceSfxInterface->id(), "clipSfxUiFoward");
    }

    // The scene is declared after the log, finger and ads, so it is destroyed before them.
    engine::LogCapture log;
    engine::ScriptedInput finger;
    services::ads::ScriptedAdPlatform ads;
    engine::NullAudioBackend* sound = nullptr;
    engine::Scene scene{"Riding", 1};
    engine::FrameLoop loop;
};

TEST_F(RidingInterface, EveryInterfacePictureIsThere) {
    Frames(1);
    std::set<std::string> sprites;
    for (const engine::Image* image : scene.FindObjectsOfType<engine::Image>(true)) {
        if (!image->sprite.empty()) {
            sprites.insert(image->sprite);
        }
    }
    const InterfaceManager& ui = *InterfaceManager::Ins();
    // These pictures sit in lists on the interface and need not be on an Image yet, so the search
    // above could miss them.
    for (const auto* pictures :
         {&ui.imgButtonUpMoveSpeed, &ui.imgButtonUpBulletSpeed, &ui.imgButtonUpBulletPower,
          &ui.imgButtonUpMaxHp, &ui.imgButtonUpFireRate, &ui.imgButtonUpBulletSlot}) {
        EXPECT_EQ(pictures->size(), 5u);
        sprites.insert(pictures->begin(), pictures->end());
    }
    engine::NullRenderBackend backend;
    backend.textures().SetAssetRoot(GameAssets::Root().string());
    for (const std::string& sprite : sprites) {
        EXPECT_EQ(backend.textures().Check(sprite), "");
    }
    // Guards against an empty pass: if the search found few or no images, the loop above would
    // have little to check and would still succeed.
    EXPECT_GT(sprites.size(), 60u);
}

TEST_F(RidingInterface, EveryClipOfTheGameIsLoaded) {
    const AudioManager& audio = *AudioManager::Ins();
    EXPECT_EQ(audio.clipsBgm.size(), 3u);
    EXPECT_EQ(audio.clipSfxEnemiesGrowl.size(), 4u);
    for (const engine::AudioClip* clip :
         {audio.clipSfxUiFoward, audio.clipSfxUiBackward, audio.clipSfxPlayerHit, audio.clipSfxPlayerDie,
          audio.clipSfxPlayerShot, audio.clipSfxPlayerPickUp, audio.clipSfxPlayerTriggerUpSkill,
          audio.clipSfxEnemyHit, audio.clipSfxEnemyDie, audio.clipSfxEnemyShot, audio.clipSfxWarningWaveLevel,
          audio.clipSfxCountdownPlayScene}) {
        EXPECT_NE(clip, nullptr);
    }
    // The first frame starts the music; exactly one play of this clip is expected, and no error
    // may have been logged since the fixture was made.
    Frames(1);
    EXPECT_EQ(sound->CountPlays(audio.audioSourceBgm->id(), "clipsBgm1"), 1);
    for (const auto& line : log.Lines()) {
        EXPECT_FALSE(line.isError) << line.text;
    }
}

TEST_F(RidingInterface, TheUpgradeOfferIsAnsweredByTappingItsCardsAndConfirmButtons) {
    Frames(4 * 30);
    GameManager& game = *GameManager::Ins();
    InterfaceManager& ui = *InterfaceManager::Ins();
    // The offer needs a running game, so the test stops here if the countdown has not finished.
    ASSERT_EQ(Time::timeScale, 1.0f);
    game.ShowUiNewWaveLevel();
    Frames(1);

    // Choosing a card only records its index; the level rises when the confirm button of the same
    // page is tapped.
    Tap(*ui.buttonUpBulletSpeed);
    EXPECT_EQ(ui.indexSkillPlayerToUpgrade, 3);
    Tap(*ui.buttonSaveUpSkills[0]);
    EXPECT_EQ(game.playerBulletSpeed, LevelBulletSpeed::level2);
    EXPECT_TRUE(ui.panelUpgradeSecond->activeInHierarchy());

    // Tapped before anything is chosen on the second page: it neither closes the page nor makes a
    // click sound.
    Tap(*ui.buttonSaveUpSkills[1]);
    EXPECT_TRUE(ui.panelUpgradeSecond->activeInHierarchy()) << "the confirm button waits for a choice";
    Tap(*ui.buttonUpBulletSlot);
    Tap(*ui.buttonSaveUpSkills[1]);
    EXPECT_EQ(game.playerBulletSlot, LevelBulletSlot::level2);
    EXPECT_EQ(game.waveLevel, 2);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(ui.panelMain->activeSelf());
    // Five taps were made, but the confirm button without a choice stayed silent, which leaves
    // four.
    EXPECT_EQ(Clicks(), 4) << "each tap that reached a button clicked";
}

TEST_F(RidingInterface, TheBotAnswersTheUpgradeOfferWithTheRealButtons) {
    AutoplayBot bot(3);
    // Replaces the scripted finger, so from here on the bot alone decides where the screen is
    // pressed.
    engine::Input::SetSource(&bot);
    Frames(4 * 30);
    GameManager& game = *GameManager::Ins();
    InterfaceManager& ui = *InterfaceManager::Ins();
    game.ShowUiNewWaveLevel();
    int frames = 0;
    // The limit ends the loop even if the offer never closes. It lies at twice the bot's patience,
    // so a late answer is still counted and then fails the check below.
    while (ui.mainPanelUpgrade->activeInHierarchy() && frames < 2 * BotUpgradeChoice::patienceFrames) {
        Frames(1);
        ++frames;
    }
    EXPECT_LT(frames, BotUpgradeChoice::patienceFrames) << "answered by taps, not by the bot's fallback";
    EXPECT_EQ(Clicks(), 4) << "a card and a confirm button on each page";
    EXPECT_EQ(game.waveLevel, 2);
    // Each comparison counts as 1 when that skill has left level 1, so the sum is the number of
    // skills raised: one for each page of the offer.
    const int raised =
        (game.playerMoveSpeed != LevelMoveSpeed::level1) +
        (game.playerBulletSpeed != LevelBulletSpeed::level1) +
        (game.playerBulletPower != LevelBulletPower::level1) + (game.playerMaxHP != LevelMaxHP::level1) +
        (game.playerFireRate != LevelFireRate::level1) + (game.playerBulletSlot != LevelBulletSlot::level1);
    EXPECT_EQ(raised, 2);
}

TEST_F(RidingInterface, ThePauseButtonPausesAndResumeCountsDownAgain) {
    Frames(4 * 30);
    InterfaceManager& ui = *InterfaceManager::Ins();
    Tap(ButtonNamed("Button Pause"));
    EXPECT_TRUE(scene.Find("Panel Pause")->activeInHierarchy());
    EXPECT_EQ(Time::timeScale, 0.0f);

    Tap(ButtonNamed("Tab PickUp"));
    EXPECT_TRUE(ui.panelPickUpInPaused->activeInHierarchy());
    // If this tap got through, the pause panel would open anew and fall back to the skills tab.
    // The pick-up tab still showing proves that it was stopped.
    Tap(ButtonNamed("Button Pause"));
    EXPECT_TRUE(ui.panelPickUpInPaused->activeInHierarchy())
        << "the backdrop shields the HUD behind the panel";

    Tap(ButtonNamed("Button Resume"));
    EXPECT_TRUE(scene.Find("Panel Cooldown")->activeInHierarchy());
    // Resuming does not unfreeze at once; the countdown runs first, and the game and the hidden
    // backdrop are checked after it.
    Frames(4 * 30);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(ui.panelMain->activeSelf());
}

// The game's two scenes in the build list, the riding scene running, ended by a hit.
class GameOverButtons : public ::testing::Test {
protected:
    // Ends the ride on purpose: after the countdown the player has one hit point and is hit, and
    // one more frame passes, so each test begins with the game over panel open.
    void SetUp() override {
        Time::Reset();
        engine::Random::InitState(5);
        engine::Screen::SetSize(540, 960);
        engine::Audio::UseNullBackend();
        engine::PlayerPrefs::Open(TestDataFolder("game-tests-riding-interface"));
        // The folder is shared with the fixture above, and volumes saved there would spoil the
        // check that none are stored yet.
        engine::PlayerPrefs::DeleteAll();
        engine::Input::SetSource(&finger);
        services::ads::AdPlatform::SetCurrent(&ads);
        engine::SceneManager::SetBuildList(GameScenes());
        engine::SceneManager::LoadScene("Riding");
        Frames(4 * 30);
        GameManager& game = *GameManager::Ins();
        game.playerHP = 1;
        game.PlayerHit();
        Frames(1);
    }
    void TearDown() override {
        // Comes first, while the ad platform, the input and the saved values that a loaded scene
        // works with are still in place.
        engine::SceneManager::Reset();
        services::ads::AdPlatform::SetCurrent(nullptr);
        engine::Input::Reset();
        engine::Screen::SetSize(engine::Screen::defaultWidth, engine::Screen::defaultHeight);
        engine::PlayerPrefs::Close();
    }
    void Frames(int count) { engine::SceneManager::RunFrames(count, 1.0f / 30.0f); }
    void Tap(const std::string& name) {
        // Looks the object up in the active scene on every tap, since the scene may have been
        // replaced since the last one.
        const engine::SceneObject& object = *engine::SceneManager::GetActiveScene().Find(name);
        const engine::UiPlacement placed = object.GetComponent<engine::UiRect>()->CanvasPlacement();
        finger.Press(engine::Canvas::Of(object)->CanvasToScreen((placed.Min() + placed.Max()) * 0.5f));
        finger.Release();
        Frames(1);
    }

    engine::LogCapture log;
    engine::ScriptedInput finger;
    services::ads::ScriptedAdPlatform ads;
};

TEST_F(GameOverButtons, RestartLoadsAFreshRideAfterTheFade) {
    Tap("Button Restart");
    Frames(3 * 30);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Riding");
    ASSERT_NE(GameManager::Ins(), nullptr);
    // The scene has the same name before and after, so the cleared game over flag is what tells a
    // new ride from the old one.
    EXPECT_FALSE(GameManager::Ins()->isGameOver) << "a fresh run";
    // Three seconds after the tap the new ride is still in its countdown, which a ride carried on
    // from before would not show.
    EXPECT_TRUE(engine::SceneManager::GetActiveScene().Find("Panel Cooldown")->activeInHierarchy());
}

TEST_F(GameOverButtons, MenuGoesBackToTheMainMenuSavingTheVolumes) {
    InterfaceManager::Ins()->sliderSfx->SetValue(0.4f);
    // Moving the slider stores nothing, so the value found after the scene change must have been
    // written while leaving.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Sfx"));
    Tap("Button Menu");
    Frames(3 * 30);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
    // The interface goes with its scene and clears its instance, so code running in the menu finds
    // none.
    EXPECT_EQ(InterfaceManager::Ins(), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Sfx"), 0.4f) << "saved as the riding scene unloaded";
    // This slider was never touched; leaving writes its starting value too.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Bgm"), 0.75f);
}

}  // namespace
