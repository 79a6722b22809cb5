/*
 * Drives a DevTools component, wired by hand to seven text readouts, inside the small riding
 * world. Its setters change the game manager and the gun at once, while the readouts catch up when
 * the next frame runs. The HUD follows a third rhythm: setting health refreshes it immediately,
 * but setting the maximum waits until the panel is saved.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/devtools/DevTools.h"
#include "game/interface/InterfaceManager.h"
#include "game/player/SpawnBulletPlayer.h"
#include "game/run/GameManager.h"

namespace {

// The developer panel in the riding world, its seven readouts labelled the way a designer would.
class DeveloperPanel : public ::testing::Test {
protected:
    // The texts must be wired and labelled before the frames run, because DevTools keeps each
    // starting text as the label and then writes label, colon and value over it.
    void SetUp() override {
        engine::SceneObject& panel = world.scene.CreateObject("Dev Tools");
        tools = &panel.AddComponent<DevTools>();
        tools->txtPlayerMoveSpeed = &Readout(panel, "Kecepatan Gerak");
        tools->txtHP = &Readout(panel, "HP");
        tools->txtMaxHP = &Readout(panel, "Maks HP");
        tools->txtBulletSpeed = &Readout(panel, "Kecepatan Peluru");
        tools->txtBulletSpawnSpeed = &Readout(panel, "Jeda Tembakan");
        tools->txtBulletPower = &Readout(panel, "Kekuatan Peluru");
        tools->txtBulletSlot = &Readout(panel, "Slot Peluru");
        world.Frames(GameWorld::countdownFrames);
    }

    engine::Text& Readout(engine::SceneObject& panel, const std::string& label) {
        engine::Text& text = world.scene.CreateObject(label, &panel).AddComponent<engine::Text>();
        text.text = label;
        return text;
    }

    GameManager& game() { return *world.game; }

    GameWorld world;
    DevTools* tools = nullptr;
};

TEST_F(DeveloperPanel, ReadoutsShowTheirLabelsWithTheLiveValues) {
    EXPECT_EQ(tools->deffPlayerMoveSpeed, "Kecepatan Gerak");
    EXPECT_EQ(tools->txtPlayerMoveSpeed->text, "Kecepatan Gerak : 12");
    EXPECT_EQ(tools->txtHP->text, "HP : 3");
    EXPECT_EQ(tools->txtMaxHP->text, "Maks HP : 3");
    // Whole floats are shown without decimals: a speed of 50.0 reads 50, while the 0.5 delay keeps
    // its fraction.
    EXPECT_EQ(tools->txtBulletSpeed->text, "Kecepatan Peluru : 50");
    EXPECT_EQ(tools->txtBulletSpawnSpeed->text, "Jeda Tembakan : 0.5");
    EXPECT_EQ(tools->txtBulletPower->text, "Kekuatan Peluru : 10");
    EXPECT_EQ(tools->txtBulletSlot->text, "Slot Peluru : 1");
}

TEST_F(DeveloperPanel, SettersChangeTheRunAndTheReadoutsFollowAfterTheFrame) {
    tools->SetPlayerMoveSpeed(17);
    tools->SetMaxHP(7);
    tools->SetBulletSpeed(90);
    tools->SetBulletSpawnSpeed(0.25f);
    tools->SetBulletPower(30);
    tools->SetBulletSlot(4);
    EXPECT_EQ(game().GetValuePlayerSpeed(), 17);
    EXPECT_EQ(game().playerHP, 7) << "health and maximum both";
    EXPECT_EQ(game().maxPlayerHP, 7);
    EXPECT_EQ(game().bulletPlayerSpeed, 90.0f);
    // The firing delay and the number of bullet slots live on the gun, not on the GameManager like
    // the other values.
    EXPECT_EQ(world.gun->delaySpawn, 0.25f);
    EXPECT_EQ(game().bulletPlayerDamage, 30);
    EXPECT_EQ(world.gun->multiSpawnBullet, 4);
    EXPECT_EQ(tools->txtMaxHP->text, "Maks HP : 3") << "readouts change after the frame";

    world.Frames(1);
    EXPECT_EQ(tools->txtPlayerMoveSpeed->text, "Kecepatan Gerak : 17");
    EXPECT_EQ(tools->txtHP->text, "HP : 7");
    EXPECT_EQ(tools->txtMaxHP->text, "Maks HP : 7");
    EXPECT_EQ(tools->txtBulletSpeed->text, "Kecepatan Peluru : 90");
    EXPECT_EQ(tools->txtBulletSpawnSpeed->text, "Jeda Tembakan : 0.25");
    EXPECT_EQ(tools->txtBulletPower->text, "Kekuatan Peluru : 30");
    EXPECT_EQ(tools->txtBulletSlot->text, "Slot Peluru : 4");
}

TEST_F(DeveloperPanel, HealthRefreshesTheHudAtOnceAndSavingClosesThePanel) {
    world.interface->ShowPanel("Panel Dev Tools");
    // The order matters because SetMaxHP also sets the health. It gives 9 of 9, then SetHP lowers
    // the health to 4 and the HUD shows 4 / 9; the other way round the health would end at 9.
    // SetMaxHP(6) later makes both 6, which the HUD shows only after the save.
    tools->SetMaxHP(9);
    tools->SetHP(4);
    EXPECT_EQ(world.interface->gameplayPlayerHP->text, "4 / 9");
    tools->SetMaxHP(6);
    EXPECT_EQ(world.interface->gameplayPlayerHP->text, "4 / 9") << "the maximum alone waits for the save";
    tools->SaveValuePlayerAtt();
    EXPECT_EQ(world.interface->gameplayPlayerHP->text, "6 / 6");
    EXPECT_FALSE(world.interface->panelMain->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(DeveloperPanel, ASliderShowsItsValueWithOneDecimalInItsFirstChildText) {
    engine::SceneObject& sliderObject = world.scene.CreateObject("Slider");
    auto& slider = sliderObject.AddComponent<engine::Slider>();
    // The value text is a grandchild of the slider and the other text a direct child made later.
    // Filling the first one shows that the search goes down through Track before it reaches the
    // next child, and that it stops at one text.
    engine::SceneObject& track = world.scene.CreateObject("Track", &sliderObject);
    engine::Text& value = world.scene.CreateObject("Value", &track).AddComponent<engine::Text>();
    engine::Text& later = world.scene.CreateObject("Other", &sliderObject).AddComponent<engine::Text>();
    slider.SetValue(0.66f);
    tools->ChangeValueTxtForSlider(slider);
    EXPECT_EQ(value.text, "0.7");
    EXPECT_EQ(later.text, "");
    // The maximum is raised first so that 12 lies inside the slider's range when it is set. A
    // whole number keeps its decimal here, unlike in the readouts.
    slider.maxValue = 30.0f;
    slider.SetValue(12.0f);
    tools->ChangeValueTxtForSlider(slider);
    EXPECT_EQ(value.text, "12.0");
}

}  // namespace
