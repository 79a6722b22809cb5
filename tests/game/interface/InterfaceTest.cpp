/*
 * Drives the riding interface through its own methods and checks texts, panels, gauges, sliders
 * and sounds after a known number of frames. Two clocks matter: money count-ups advance one step
 * per frame even while the game is frozen, whereas the wave banner and the power-up gauges follow
 * game time and stop behind a panel. Frames of the GameWorld last an eighth of a second, so 8
 * frames make one second of game time. Volumes are read from the saved values in the first frame
 * and written back when the interface object is switched off, so tests that prepare saved values
 * do so before stepping.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "GameWorld.h"
#include "TestDataFolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/interface/InterfaceManager.h"
#include "game/run/GameManager.h"
#include "game/savedata/SaveDataManager.h"

using engine::Time;

namespace {

// The riding world with the run started: the countdown is over and the game runs. Saved values live
// in a folder of this process alone, so parallel test processes never share the volumes.
class Interface : public ::testing::Test {
protected:
    // The world is a member and so already built when this body runs. The saved values are opened
    // and emptied here, ahead of the first frame that reads them.
    Interface() {
        engine::PlayerPrefs::Open(TestDataFolder("interface-tests"));
        engine::PlayerPrefs::DeleteAll();
    }

    // Steps just long enough for the countdown to finish; a test that skips this is still looking
    // at the world before or during it.
    void StartRun() { world.Frames(GameWorld::countdownFrames); }
    InterfaceManager& ui() { return *world.interface; }
    GameManager& game() { return *world.game; }
    std::string HudMoney() const { return world.interface->gameplayMoneyTextUI->text; }
    std::string GameOverMoney() const { return world.interface->textMoneyGameOver->text; }
    bool Shown(const std::string& name) const { return world.scene.Find(name)->activeInHierarchy(); }

    GameWorld world;
};

TEST_F(Interface, StartsWithTheRidingMusicAndAnEmptyMoneyReadout) {
    world.Frames(1);
    EXPECT_EQ(world.MusicPlays("bgmRiding"), 1);
    EXPECT_TRUE(world.audio->audioSourceBgm->loop);
    EXPECT_EQ(HudMoney(), "0");
    EXPECT_FALSE(ui().displayPlayerHurt->activeSelf());
}

// The count-up is paced by frames: whatever the frame length, 1 / fixed step frames after the call
// the readout reaches the total, and never before.
class MoneyCountUpFrames : public Interface, public ::testing::WithParamInterface<float> {};

TEST_P(MoneyCountUpFrames, ReachTheTotalAfterFiftyFramesOfAnyLength) {
    StartRun();
    // Fifty steps from 0 to 5000 add 100 each. After 49 frames the readout is at 4900, shown as
    // 4.90Rb, and the fiftieth brings the total.
    ui().UpdateMoneyUI(0.0f, 5000.0f, false);
    EXPECT_EQ(HudMoney(), "0.00Rb") << "the first step shows at once";
    for (int frame = 1; frame < 50; ++frame) {
        world.loop.Step(world.scene, GetParam());
    }
    EXPECT_EQ(HudMoney(), "4.90Rb");
    world.loop.Step(world.scene, GetParam());
    EXPECT_EQ(HudMoney(), "5.00Rb");
}

// The lengths run from 8 to 120 frames a second; a count-up paced by seconds would fail at least
// two of them.
INSTANTIATE_TEST_SUITE_P(FrameLengths, MoneyCountUpFrames,
                         ::testing::Values(1.0f / 8.0f, 1.0f / 30.0f, 1.0f / 120.0f));

TEST_F(Interface, ParallelCountUpsLeaveTheNewestTotal) {
    StartRun();
    ui().UpdateMoneyUI(0.0f, 3000.0f, false);
    world.Frames(1);
    // Starts one frame after the first count-up, so the two end one frame apart. After 49 more
    // frames the first has made its 50 steps and the second 49: 3000 + 1000 * 49 / 50 = 3980.
    ui().UpdateMoneyUI(3000.0f, 4000.0f, false);
    world.Frames(49);
    EXPECT_EQ(HudMoney(), "3.98Rb")
        << "the earlier count-up has ended on its total, and the later one, one step short, wrote after it";
    world.Frames(1);
    EXPECT_EQ(HudMoney(), "4.00Rb");

    // Both count-ups now step in the same frames and finish together, so the outcome depends on
    // which of them writes last.
    ui().UpdateMoneyUI(4000.0f, 6000.0f, false);
    ui().UpdateMoneyUI(6000.0f, 6500.0f, false);
    world.Frames(50);
    EXPECT_EQ(HudMoney(), "6.50Rb") << "two kills in one frame: the second total stays";
}

TEST_F(Interface, GameOverMoneyClimbsToFourTenthsThenShowsTheTotalWhileFrozen) {
    StartRun();
    game().updateMoney = 2500000;
    // With one hit point left, a single hit ends the run and opens the game over panel.
    game().playerHP = 1;
    game().PlayerHit();
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_EQ(HudMoney(), "0.00Jt");
    EXPECT_EQ(GameOverMoney(), "Rp.0.00Jt");
    // At 20 of 50 steps the HUD shows 0.4 of 2.5 million, which is 1.00Jt. The game over text
    // climbs towards only 0.4 of the total, so it shows 0.4 of 1.00Jt.
    world.Frames(20);
    EXPECT_EQ(HudMoney(), "1.00Jt");
    EXPECT_EQ(GameOverMoney(), "Rp.0.40Jt");
    // Step 49 of 50 gives 0.98 of each goal: 2.45Jt on the HUD and 0.98Jt on the panel. The last
    // step then jumps the panel to the full total.
    world.Frames(29);
    EXPECT_EQ(HudMoney(), "2.45Jt");
    EXPECT_EQ(GameOverMoney(), "Rp.0.98Jt") << "the climb stops short of 0.4 of the total";
    world.Frames(1);
    EXPECT_EQ(HudMoney(), "2.50Jt");
    EXPECT_EQ(GameOverMoney(), "Rp.2.50Jt");
    EXPECT_EQ(Time::timeScale, 0.0f);
}

TEST_F(Interface, PanelsFreezeTheGameAndHidingThemLetsItRun) {
    StartRun();
    ui().ShowPanel("Panel Pause");
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(Shown("Panel Pause"));
    EXPECT_FALSE(Shown("Panel Gameover"));
    EXPECT_FALSE(Shown("Panel Cooldown"));
    EXPECT_TRUE(ui().panelAnimator->IsPlaying("Open Panel"));
    // Taken while frozen; it serves both to show that the clock stands still and, at the end, that
    // it moves on once the panels are hidden.
    const float clock = Time::timeSinceLevelLoad;
    world.Frames(8);
    EXPECT_EQ(Time::timeSinceLevelLoad, clock) << "the game clock stands still behind a panel";

    ui().ShowPanel("Panel Gameover");
    EXPECT_FALSE(Shown("Panel Pause")) << "one panel at a time";
    EXPECT_TRUE(Shown("Panel Gameover"));

    ui().HidePanels();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(ui().panelMain->activeSelf());
    for (const engine::SceneObject* panel : ui().Panels) {
        EXPECT_FALSE(panel->activeSelf()) << panel->name;
    }
    world.Frames(1);
    EXPECT_GT(Time::timeSinceLevelLoad, clock);
}

TEST_F(Interface, AnUnknownPanelNameLeavesTheBackdropAloneAndTheGameFrozen) {
    StartRun();
    // Panel names are matched with their case, so this one finds no panel. The backdrop and the
    // freeze do not depend on a match.
    ui().ShowPanel("panel pause");
    EXPECT_TRUE(ui().panelMain->activeSelf());
    for (const engine::SceneObject* panel : ui().Panels) {
        EXPECT_FALSE(panel->activeSelf()) << panel->name;
    }
    EXPECT_EQ(Time::timeScale, 0.0f);
}

TEST_F(Interface, TheWaveBannerGoesTwoSecondsAfterTheFirstCallShowingTheSecondText) {
    StartRun();
    // Sixteen frames are two seconds, the time a banner stays, so a banner shown at the start of
    // the run has had its time before the one under test appears.
    world.Frames(16);
    ui().panelWaveLevel->SetActive(false);
    // The start of the run may have played the warning already, so only the difference is checked
    // at the end.
    const int warningsBefore = world.EffectPlays("clipSfxWarningWaveLevel");
    game().waveLevel = 10;
    ui().ShowPanelWavelevel();
    EXPECT_TRUE(ui().panelWaveLevel->activeSelf());
    EXPECT_EQ(ui().textWaveLevel->text, "LEVEL 10");
    // One second after the first call the banner is called again. Seven more frames make 15, still
    // short of two seconds, and the sixteenth hides it: the second call changes the text but does
    // not extend the stay.
    world.Frames(8);
    game().waveLevel = 11;
    ui().ShowPanelWavelevel();
    EXPECT_EQ(ui().textWaveLevel->text, "LEVEL MAX");
    world.Frames(7);
    EXPECT_TRUE(ui().panelWaveLevel->activeSelf());
    world.Frames(1);
    EXPECT_FALSE(ui().panelWaveLevel->activeSelf()) << "two seconds after the first call";
    EXPECT_EQ(ui().textWaveLevel->text, "LEVEL MAX");
    EXPECT_EQ(world.EffectPlays("clipSfxWarningWaveLevel"), warningsBefore + 2);
}

TEST_F(Interface, TheWaveBannerWaitsInGameTime) {
    StartRun();
    ui().ShowPanelWavelevel();
    ui().ShowPanel("Panel Pause");
    // Forty frames would be five seconds, well past the banner's two, if the game clock were
    // running.
    world.Frames(40);
    EXPECT_TRUE(ui().panelWaveLevel->activeSelf()) << "frozen behind the pause panel";
}

TEST_F(Interface, TheReviveButtonStaysForTwoRevivesAndGoesAtTheThird) {
    StartRun();
    // Each revive uses up one chance, and the count ends at -1 after three, so it began at 2. The
    // button stays while the count is 0 or more.
    const std::array<bool, 3> shownAfterRevive{true, true, false};
    for (bool expected : shownAfterRevive) {
        game().playerHP = 1;
        game().PlayerHit();
        ASSERT_TRUE(Shown("Panel Gameover"));
        game().PlayerRevive(3);
        EXPECT_EQ(ui().buttonPlayerRevive->activeSelf(), expected) << "chances left " << ui().chanceRevive;
        // Lets the countdown after the revive run out, so that the next hit meets a running game.
        world.Frames(GameWorld::countdownFrames);
    }
    EXPECT_EQ(ui().chanceRevive, -1);
}

TEST_F(Interface, TheFirstGameOverShowsTheReviveButtonAsTheSceneLeftIt) {
    StartRun();
    game().playerHP = 1;
    game().PlayerHit();
    // No revive has happened yet, so nothing has changed the button; the utilities panel and the
    // HUD, in contrast, are hidden by the game over.
    EXPECT_TRUE(ui().buttonPlayerRevive->activeInHierarchy());
    EXPECT_FALSE(ui().PanelPlayerUtilities->activeSelf());
    EXPECT_FALSE(ui().playerHudParents.front()->activeSelf());
}

TEST_F(Interface, TheHighScoreBadgeShowsOnlyWhenAskedAndLogsOnlyThen) {
    StartRun();
    ui().ShowNewHighscoreImage(false);
    EXPECT_FALSE(ui().moneyNewHighscore->activeSelf());
    // The log is matched as the whole line with its markup, so any change to the message has to be
    // made here too.
    EXPECT_EQ(world.log.Count("<b><color=yellow>New Highscore!!</color></b>"), 0);
    ui().ShowNewHighscoreImage(true);
    EXPECT_TRUE(ui().moneyNewHighscore->activeSelf());
    EXPECT_EQ(world.log.Count("<b><color=yellow>New Highscore!!</color></b>"), 1);
}

TEST_F(Interface, InterfaceClicksPlayForwardOrBackward) {
    AudioManager& audio = *world.audio;
    // The interface channel and its clips are put in place by the test itself, before the run
    // starts and before any click asks for them.
    audio.audioSourceSfxInterface =
        &world.scene.CreateObject("Sfx Interface", &audio.gameObject()).AddComponent<engine::AudioSource>();
    audio.clipSfxUiFoward = GameWorld::Clip("clipSfxUiFoward");
    audio.clipSfxUiBackward = GameWorld::Clip("clipSfxUiBackward");
    StartRun();
    ui().PlaySfxInterfaceButton(true);
    ui().PlaySfxInterfaceButton(true);
    ui().PlaySfxInterfaceButton(false);
    const engine::AudioSourceId channel = audio.audioSourceSfxInterface->id();
    EXPECT_EQ(world.sound->CountPlays(channel, "clipSfxUiFoward"), 2);
    EXPECT_EQ(world.sound->CountPlays(channel, "clipSfxUiBackward"), 1);
    EXPECT_EQ(world.EffectPlays("clipSfxUiFoward"), 0) << "clicks stay off the gameplay channel";
}

TEST_F(Interface, ResumingFromPauseCountsDownWithoutTheBanner) {
    StartRun();
    // Hidden by hand first, so that a banner seen after the countdown could only come from
    // resuming.
    ui().panelWaveLevel->SetActive(false);
    ui().ShowPanel("Panel Pause");
    ui().InterfaceCooldownStartGameplay();
    EXPECT_TRUE(Shown("Panel Cooldown"));
    EXPECT_FALSE(Shown("Panel Pause"));
    world.Frames(GameWorld::countdownFrames);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(ui().panelWaveLevel->activeSelf());
}

// The pause panel.

TEST_F(Interface, OpeningAnyPanelShowsThePauseSkillsTab) {
    StartRun();
    ui().ShowPanel("Panel Pause");
    // Leaves the pick-up tab selected, so the next panel has something to reset. Tab content and
    // button colours have to switch together.
    ui().SwitchPanelInPaused(false);
    EXPECT_FALSE(ui().panelSkillsInPaused->activeSelf());
    EXPECT_TRUE(ui().panelPickUpInPaused->activeSelf());
    EXPECT_EQ(ui().btnPickUpInPaused->GetComponent<engine::Image>()->color, ui().colorSelectedButtonPause);
    EXPECT_EQ(ui().btnSkillsInPaused->GetComponent<engine::Image>()->color, ui().colorDeselectedButtonPause);

    // Even the game over panel resets the tab, since the reset belongs to opening any panel and
    // not to the pause panel alone.
    ui().ShowPanel("Panel Gameover");
    EXPECT_TRUE(ui().panelSkillsInPaused->activeSelf());
    EXPECT_FALSE(ui().panelPickUpInPaused->activeSelf());
    EXPECT_EQ(ui().btnSkillsInPaused->GetComponent<engine::Image>()->color, ui().colorSelectedButtonPause);
    EXPECT_EQ(ui().btnPickUpInPaused->GetComponent<engine::Image>()->color, ui().colorDeselectedButtonPause);
}

TEST_F(Interface, ThePauseSkillsTabShowsEachCurrentLevel) {
    StartRun();
    // Levels differ between most skills, so a picture or text fed from the wrong skill shows up;
    // the two at level 2 are told apart by their names.
    game().playerMoveSpeed = LevelMoveSpeed::level3;
    game().playerMaxHP = LevelMaxHP::level5;
    game().playerBulletSpeed = LevelBulletSpeed::level2;
    game().playerFireRate = LevelFireRate::level4;
    game().playerBulletPower = LevelBulletPower::level1;
    game().playerBulletSlot = LevelBulletSlot::level2;
    // The levels are set before the panel opens, because opening it is what fills in the pictures
    // and texts.
    ui().ShowPanel("Panel Pause");
    const struct {
        engine::Image* image;
        const char* sprite;
        const char* text;
    } expected[] = {
        {ui().imageMoveSpeed, "sprites/skill_move_speed_3.svg", "Kecepatan Gerak Level 3"},
        {ui().imageMaxHp, "sprites/skill_max_health_5.svg", "Max Kepasitas HP Level 5"},
        {ui().imageBulletSpeed, "sprites/skill_bullet_speed_2.svg", "Kecepatan Peluru Level 2"},
        {ui().imageBulletFireRate, "sprites/skill_fire_rate_4.svg", "Kecepatan Menembak Level 4"},
        {ui().imageBulletPower, "sprites/skill_bullet_power_1.svg", "Kekuatan Peluru Level 1"},
        {ui().imageBulletSlot, "sprites/skill_bullet_slots_2.svg", "Slot Peluru Level 2"},
    };
    for (const auto& skill : expected) {
        EXPECT_EQ(skill.image->sprite, skill.sprite);
        EXPECT_EQ(skill.image->gameObject().GetComponentInChildren<engine::Text>(true)->text, skill.text);
    }
}

// The power-up gauges.

TEST_F(Interface, ASecondPickupRefillsTheGaugeWhichEmptiesTenSecondsLater) {
    StartRun();
    engine::SceneObject& parent = *ui().gaugeDrone.parent;
    EXPECT_FALSE(parent.activeSelf());
    ui().SetUnitiliesDuration("drone", 10.0f);
    world.Frames(1);
    EXPECT_TRUE(parent.activeSelf());
    // One frame takes an eighth of a second from ten: 9.875 / 10 = 0.9875. After 32 frames four
    // seconds are gone and 0.6 is left.
    EXPECT_FLOAT_EQ(ui().gaugeDrone.fill->fillAmount, 0.9875f);
    world.Frames(31);
    EXPECT_FLOAT_EQ(ui().gaugeDrone.fill->fillAmount, 0.6f);

    ui().SetUnitiliesDuration("drone", 10.0f);
    world.Frames(1);
    EXPECT_FLOAT_EQ(ui().gaugeDrone.fill->fillAmount, 0.9875f) << "full again, not added to";
    // With the frame above this makes 80 frames, exactly ten seconds. The fill is then 0 but the
    // gauge still shows; it is hidden one frame later.
    world.Frames(79);
    EXPECT_TRUE(parent.activeSelf());
    EXPECT_FLOAT_EQ(ui().gaugeDrone.fill->fillAmount, 0.0f);
    world.Frames(1);
    EXPECT_FALSE(parent.activeSelf()) << "empty ten seconds after the second pickup";
    EXPECT_FALSE(ui().gaugeAuto.parent->activeSelf());
}

TEST_F(Interface, GaugesStandStillWhileTheGameIsFrozen) {
    StartRun();
    ui().SetUnitiliesDuration("shield", 5.0f);
    world.Frames(4);
    // Compared exactly with the value after the pause, so not even a tiny step may be taken while
    // frozen.
    const float fill = ui().gaugeShield.fill->fillAmount;
    ui().ShowPanel("Panel Pause");
    world.Frames(20);
    EXPECT_EQ(ui().gaugeShield.fill->fillAmount, fill);
    EXPECT_TRUE(ui().gaugeShield.parent->activeSelf());
}

TEST_F(Interface, EachPowerUpNameStartsItsOwnGaugeOnly) {
    StartRun();
    const std::array<std::pair<const char*, PowerUpGauge*>, 4> gauges{{{"auto", &ui().gaugeAuto},
                                                                       {"circle", &ui().gaugeCircle},
                                                                       {"drone", &ui().gaugeDrone},
                                                                       {"shield", &ui().gaugeShield}}};
    // Every gauge gets its own duration, from 2 to 5 seconds, so a name that also wrote to another
    // gauge would be caught by the checks after the loop.
    float seconds = 2.0f;
    for (const auto& [name, gauge] : gauges) {
        ui().SetUnitiliesDuration(name, seconds);
        // No frame has been stepped since the call, so the remaining time still equals the full
        // duration.
        EXPECT_EQ(gauge->remaining, seconds) << name;
        EXPECT_EQ(gauge->duration, seconds) << name;
        seconds += 1.0f;
    }
    EXPECT_EQ(ui().gaugeAuto.duration, 2.0f);
    EXPECT_EQ(ui().gaugeShield.duration, 5.0f);
    EXPECT_FALSE(world.log.Contains("String Util Wrong!!"));
}

TEST_F(Interface, AWrongPowerUpNameIsLoggedAndChangesNothing) {
    StartRun();
    // Names must match exactly: a capital letter or a trailing space is enough to be refused. Each
    // refused call logs one line.
    for (const char* wrong : {"Auto", "shield ", "", "hp"}) {
        ui().SetUnitiliesDuration(wrong, 5.0f);
    }
    EXPECT_EQ(world.log.Count("String Util Wrong!!"), 4);
    for (const PowerUpGauge* gauge :
         {&ui().gaugeAuto, &ui().gaugeCircle, &ui().gaugeDrone, &ui().gaugeShield}) {
        EXPECT_EQ(gauge->remaining, 0.0f);
    }
    world.Frames(1);
    EXPECT_FALSE(ui().gaugeAuto.parent->activeSelf());
}

// The volume sliders.

TEST_F(Interface, WithoutSavedVolumesBothSlidersStartAtThreeQuartersAndNothingIsSavedUntilTheInterfaceGoes) {
    world.Frames(1);
    EXPECT_EQ(ui().sliderBgm->value(), 0.75f);
    EXPECT_EQ(ui().sliderSfx->value(), 0.75f);
    EXPECT_EQ(world.audio->audioSourceBgm->volume, 0.75f);
    EXPECT_EQ(world.audio->audioSourceSfxEffect->volume, 0.75f);
    // The starting value of 0.75 is applied to sliders and channels without being stored, so a
    // missing saved value stays recognisable as missing.
    EXPECT_FALSE(world.saved->CheckBgmValue());
    EXPECT_FALSE(world.saved->CheckSfxValue());

    ui().sliderBgm->SetValue(0.2f);
    world.Frames(1);
    EXPECT_EQ(world.audio->audioSourceBgm->volume, 0.2f) << "applied after the frame";
    EXPECT_FALSE(world.saved->CheckBgmValue());

    // Switching the interface off is what saves, and it saves both sliders, including the one that
    // was never moved.
    ui().gameObject().SetActive(false);
    EXPECT_EQ(world.saved->GetBgmValue(), 0.2f);
    EXPECT_EQ(world.saved->GetSfxValue(), 0.75f);
}

TEST_F(Interface, SavedVolumesComeBackOnTheSlidersAndTheChannels) {
    world.saved->SetBgmValue(0.3f);
    // Above the slider's top of 1 on purpose: the slider holds 1.0, and that value replaces the
    // 1.5 in the saved values during the first frame.
    world.saved->SetSfxValue(1.5f);
    world.Frames(1);
    EXPECT_EQ(ui().sliderBgm->value(), 0.3f);
    EXPECT_EQ(ui().sliderSfx->value(), 1.0f) << "clamped to the slider's range";
    EXPECT_EQ(world.saved->GetSfxValue(), 1.0f) << "a saved volume is saved back as the slider holds it";
    EXPECT_EQ(world.audio->audioSourceBgm->volume, 0.3f);
    EXPECT_EQ(world.audio->audioSourceSfxEffect->volume, 1.0f);

    ui().sliderSfx->SetValue(0.4f);
    world.Frames(1);
    EXPECT_EQ(world.saved->GetSfxValue(), 1.0f) << "moving a slider saves nothing yet";
    ui().gameObject().SetActive(false);
    EXPECT_EQ(world.saved->GetSfxValue(), 0.4f);
}

TEST_F(Interface, AnInterfaceGoneBeforeItsFirstFrameKeepsTheSavedVolumes) {
    world.saved->SetBgmValue(0.3f);
    // No frame has run, so the sliders have not taken over the saved volumes yet. Saving them now
    // would overwrite 0.3 and create a value for the other channel.
    ui().gameObject().SetActive(false);
    EXPECT_EQ(world.saved->GetBgmValue(), 0.3f);
    EXPECT_FALSE(world.saved->CheckSfxValue());
}

}  // namespace
