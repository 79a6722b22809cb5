/*
 * Drives the skill offer of a complete game world and checks both what the cards show and what the
 * run controller keeps. A test puts skills at chosen levels in GameManager, opens the offer with
 * ShowUpgradePanel (true for the first page, false for the second), picks a skill by its index and
 * confirms with that page's save method. Levels are set before the page is opened, because opening
 * is what fills in texts, pictures and button states. Confirming the first page leads to the
 * second, and confirming the second ends the offer and starts the next wave.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameWorld.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/interface/InterfaceManager.h"
#include "game/run/GameManager.h"

using engine::Time;

namespace {

class UpgradePanel : public ::testing::Test {
protected:
    // The countdown frames run first, so every test opens the panel on a world that is already
    // under way.
    void SetUp() override { world.Frames(GameWorld::countdownFrames); }

    InterfaceManager& ui() { return *world.interface; }
    GameManager& game() { return *world.game; }
    // Passes true so that labels are found on a hidden page too: the offer cases read second-page
    // buttons while the first page is open. The result is dereferenced unchecked, so each button
    // must have a Text below it.
    static std::string TextOf(const engine::Button& button) {
        return button.gameObject().GetComponentInChildren<engine::Text>(true)->text;
    }
    // Relies on the picture being the button's first child; reordering the children would make
    // this read another object.
    static std::string PictureOf(const engine::Button& button) {
        return button.gameObject().GetChild(0).GetComponent<engine::Image>()->sprite;
    }
    static engine::Rgba TintOf(engine::Button& button) { return button.FindTargetGraphic()->color; }
    // Pages count from 0 here, so 0 is the first page's confirm button and 1 the second's. at()
    // throws for a page that has no button, which fails the test instead of reading past the list.
    bool ConfirmEnabled(int page) {
        return ui().buttonSaveUpSkills.at(static_cast<size_t>(page))->interactable;
    }

    // GoogleTest builds a new fixture for each test, so each one gets a world of its own.
    GameWorld world;
};

// One skill at one level with the card expected for it. The level and the button are given as
// functions because the table is built before any world exists to take them from.
struct OfferCase {
    // Becomes part of the test's name, so it must be unique in the table and hold no spaces or
    // punctuation.
    const char* name;
    // Puts the skill at its level in the run controller.
    std::function<void(GameManager&)> setLevel;
    std::function<engine::Button*(InterfaceManager&)> button;
    const char* text;
    // The picture of the level on offer, not of the current one; at the last level both are
    // picture 5.
    const char* picture;
    // False at level 5, where there is nothing left to choose.
    bool choosable;
};

class SkillOffer : public UpgradePanel, public ::testing::WithParamInterface<OfferCase> {};

// Opens the first page in every case, even for skills offered on the second, so it also holds that
// opening either page refreshes the cards of both.
TEST_P(SkillOffer, ShowsTheNextLevelOrTheMaximum) {
    const OfferCase& c = GetParam();
    c.setLevel(game());
    ui().ShowUpgradePanel(true);
    engine::Button& button = *c.button(ui());
    EXPECT_EQ(TextOf(button), c.text);
    EXPECT_EQ(PictureOf(button), c.picture);
    EXPECT_EQ(button.interactable, c.choosable);
}

// Each of the six skills appears once below its maximum and once at it. Fire rate shows the
// boundary: at level 4 the text offers level 5 with picture 5 and the button can be pressed; at
// level 5 the picture stays, while the text changes to the maximum and the button is disabled.
INSTANTIATE_TEST_SUITE_P(
    Levels, SkillOffer,
    ::testing::Values(
        OfferCase{"MoveSpeedAtLevel1", [](GameManager& g) { g.playerMoveSpeed = LevelMoveSpeed::level1; },
                  [](InterfaceManager& ui) { return ui.buttonUpMoveSpeed; },
                  "Meningkatkan Kecepatan Gerak Player Ke Level 2", "sprites/skill_move_speed_2.svg", true},
        OfferCase{"FireRateAtLevel4", [](GameManager& g) { g.playerFireRate = LevelFireRate::level4; },
                  [](InterfaceManager& ui) { return ui.buttonUpFireRate; },
                  "Meningkatkan Kecepatan Menembak Player Ke Level 5", "sprites/skill_fire_rate_5.svg", true},
        OfferCase{"FireRateAtLevel5", [](GameManager& g) { g.playerFireRate = LevelFireRate::level5; },
                  [](InterfaceManager& ui) { return ui.buttonUpFireRate; },
                  "Kecepatan Menembak Player Level Maksimal", "sprites/skill_fire_rate_5.svg", false},
        OfferCase{
            "BulletSpeedAtLevel3", [](GameManager& g) { g.playerBulletSpeed = LevelBulletSpeed::level3; },
            [](InterfaceManager& ui) { return ui.buttonUpBulletSpeed; },
            "Meningkatkan Kecepatan Peluru Player Ke Level 4", "sprites/skill_bullet_speed_4.svg", true},
        OfferCase{"BulletSpeedAtLevel5",
                  [](GameManager& g) { g.playerBulletSpeed = LevelBulletSpeed::level5; },
                  [](InterfaceManager& ui) { return ui.buttonUpBulletSpeed; },
                  "Kecepatan Peluru Player Level Maksimal", "sprites/skill_bullet_speed_5.svg", false},
        OfferCase{"BulletPowerAtLevel2",
                  [](GameManager& g) { g.playerBulletPower = LevelBulletPower::level2; },
                  [](InterfaceManager& ui) { return ui.buttonUpBulletPower; },
                  "Meningkatkan Kekuatan Peluru Player Ke Level 3", "sprites/skill_bullet_power_3.svg", true},
        OfferCase{"BulletPowerAtLevel5",
                  [](GameManager& g) { g.playerBulletPower = LevelBulletPower::level5; },
                  [](InterfaceManager& ui) { return ui.buttonUpBulletPower; },
                  "Kekuatan Peluru Player Level Maksimal", "sprites/skill_bullet_power_5.svg", false},
        OfferCase{"MaxHealthAtLevel1", [](GameManager& g) { g.playerMaxHP = LevelMaxHP::level1; },
                  [](InterfaceManager& ui) { return ui.buttonUpMaxHp; },
                  "Meningkatkan Maksimal Kapasitas HP Player Ke Level 2", "sprites/skill_max_health_2.svg",
                  true},
        OfferCase{"MaxHealthAtLevel5", [](GameManager& g) { g.playerMaxHP = LevelMaxHP::level5; },
                  [](InterfaceManager& ui) { return ui.buttonUpMaxHp; }, "Kapasitas HP Player Level Maksimal",
                  "sprites/skill_max_health_5.svg", false},
        OfferCase{"MoveSpeedAtLevel5", [](GameManager& g) { g.playerMoveSpeed = LevelMoveSpeed::level5; },
                  [](InterfaceManager& ui) { return ui.buttonUpMoveSpeed; },
                  "Kecepatan Gerak Player Level Maksimal", "sprites/skill_move_speed_5.svg", false},
        OfferCase{"BulletSlotsAtLevel4", [](GameManager& g) { g.playerBulletSlot = LevelBulletSlot::level4; },
                  [](InterfaceManager& ui) { return ui.buttonUpBulletSlot; },
                  "Meningkatkan Slot Peluru Player Ke Level 5", "sprites/skill_bullet_slots_5.svg", true},
        OfferCase{"BulletSlotsAtLevel5", [](GameManager& g) { g.playerBulletSlot = LevelBulletSlot::level5; },
                  [](InterfaceManager& ui) { return ui.buttonUpBulletSlot; },
                  "Slot Peluru Player Level Maksimal", "sprites/skill_bullet_slots_5.svg", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Where text may go on a skill card. The card art is 300 x 440, drawn at 290 x 425: its face's inner
// edge lies 7.5 art units in from the left, 15.5 from the right and 19.5 from the bottom, and its
// picture window ends 246 art units from the top.
struct CardTextArea {
    // The width's factor serves the height as well: 290/300 is 0.9667 and 425/440 is 0.9659, which
    // differs by less than 0.2 units over the 246 down to the picture's end.
    static constexpr float scale = 290.0f / 300.0f;
    // Room kept between the text and the face's edge or the picture.
    static constexpr float margin = 8.0f;

    // Canvas y grows upwards, so the bottom edge is measured from Min and the picture from Max. On
    // a 290 x 425 card the insets are about 15.3 left, 23.0 right, 26.9 bottom and 245.8 top,
    // leaving roughly 252 x 152 for text.
    explicit CardTextArea(const engine::UiPlacement& card)
        : low{card.Min().x + 7.5f * scale + margin, card.Min().y + 19.5f * scale + margin},
          high{card.Max().x - 15.5f * scale - margin, card.Max().y - 246.0f * scale - margin} {}

    engine::Vec2 low;
    engine::Vec2 high;
};

// Every offer text and every last-level text of the six skills, laid out on the phone's canvas: each
// stays on the card's face, clear of its edge and of the picture.
TEST_F(UpgradePanel, EveryOfferTextFitsOnItsCard) {
    engine::NullRenderBackend backend;
    // Level 4 brings up the offer sentence of every skill and level 5 its maximum sentence. Offers
    // for lower levels differ only in the digit, so they are not laid out separately.
    const std::function<void(GameManager&)> levels[] = {
        [](GameManager& g) {
            g.playerMoveSpeed = LevelMoveSpeed::level4;
            g.playerMaxHP = LevelMaxHP::level4;
            g.playerBulletSpeed = LevelBulletSpeed::level4;
            g.playerFireRate = LevelFireRate::level4;
            g.playerBulletPower = LevelBulletPower::level4;
            g.playerBulletSlot = LevelBulletSlot::level4;
        },
        [](GameManager& g) {
            g.playerMoveSpeed = LevelMoveSpeed::level5;
            g.playerMaxHP = LevelMaxHP::level5;
            g.playerBulletSpeed = LevelBulletSpeed::level5;
            g.playerFireRate = LevelFireRate::level5;
            g.playerBulletPower = LevelBulletPower::level5;
            g.playerBulletSlot = LevelBulletSlot::level5;
        },
    };
    int checked = 0;
    for (const auto& setLevels : levels) {
        setLevels(game());
        for (const bool firstPage : {true, false}) {
            ui().ShowUpgradePanel(firstPage);
            // Comes after the page is shown and before anything is measured, so that the extents
            // belong to the texts just set.
            world.scene.Service<engine::RenderService>().Render(backend);
            for (const engine::Button* button : ui().upgradeButtonList) {
                // The list holds the buttons of both pages; those of the closed page are skipped
                // and measured in the other pass.
                if (!button->gameObject().activeInHierarchy()) {
                    continue;
                }
                const engine::Text& text = *button->gameObject().GetComponentInChildren<engine::Text>(true);
                SCOPED_TRACE(text.text);
                const CardTextArea area(button->GetComponent<engine::UiRect>()->CanvasPlacement());
                const engine::UiPlacement box = text.GetComponent<engine::UiRect>()->CanvasPlacement();
                // The text is taken to be centred in its box, so it reaches half its extent to
                // each side. A text 200 wide in a box centred at x = 150 spans 50 to 250.
                const engine::Vec2 centre = (box.Min() + box.Max()) * 0.5f;
                const engine::Vec2 half = text.extent().size * 0.5f;
                EXPECT_LE(text.extent().size.x, box.size.x);
                EXPECT_LE(text.extent().size.y, box.size.y);
                EXPECT_GE(centre.x - half.x, area.low.x);
                EXPECT_LE(centre.x + half.x, area.high.x);
                EXPECT_GE(centre.y - half.y, area.low.y);
                EXPECT_LE(centre.y + half.y, area.high.y);
                ++checked;
            }
        }
    }
    // Two level sets times six cards over the two pages. Without this count the test would pass if
    // no button were active and nothing had been measured.
    EXPECT_EQ(checked, 12);
}

TEST_F(UpgradePanel, OpensTheFirstPageFrozenWithNothingChosen) {
    ui().ShowUpgradePanel(true);
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(ui().panelMain->activeSelf());
    EXPECT_TRUE(ui().mainPanelUpgrade->activeInHierarchy());
    EXPECT_TRUE(ui().panelUpgradeFirst->activeSelf());
    EXPECT_FALSE(ui().panelUpgradeSecond->activeSelf());
    // Both confirm buttons start disabled, including the one on the page that is still hidden.
    EXPECT_FALSE(ConfirmEnabled(0));
    EXPECT_FALSE(ConfirmEnabled(1));
    for (engine::Button* button : ui().upgradeButtonList) {
        EXPECT_EQ(TintOf(*button), ui().colorButtonUnselected);
    }
    EXPECT_FALSE(ui().panelAnimator->IsPlaying("Open Panel"))
        << "the offer opens without the panel animation";
}

// Index 1 is move speed and 3 is bullet speed. The second choice replaces the first instead of
// adding to it.
TEST_F(UpgradePanel, OnlyTheLastChoiceIsTintedAndAnyChoiceEnablesBothConfirmButtons) {
    ui().ShowUpgradePanel(true);
    ui().SelectedSkillLevelByIndex(1);
    ui().SelectedSkillLevelByIndex(3);
    EXPECT_EQ(ui().indexSkillPlayerToUpgrade, 3);
    EXPECT_EQ(TintOf(*ui().buttonUpBulletSpeed), ui().colorButtonSelected);
    EXPECT_EQ(TintOf(*ui().buttonUpMoveSpeed), ui().colorButtonUnselected);
    EXPECT_TRUE(ConfirmEnabled(0));
    EXPECT_TRUE(ConfirmEnabled(1));

    ui().SelectedSkillLevelByIndex(7);
    for (engine::Button* button : ui().upgradeButtonList) {
        EXPECT_EQ(TintOf(*button), ui().colorButtonUnselected) << "an index outside 1..6 tints nothing";
    }
}

// Walks through the whole offer: index 5 raises bullet power on the first page, index 2 raises
// maximum health on the second, each from level 1 to 2.
TEST_F(UpgradePanel, TwoConfirmsRaiseTwoSkillsAndStartTheNextWave) {
    ui().ShowUpgradePanel(true);
    ui().SelectedSkillLevelByIndex(5);
    ui().SaveUpgradeSkillLevelSelectedbyIndex();
    EXPECT_EQ(game().playerBulletPower, LevelBulletPower::level2);
    // Confirming sets the choice back to 0, so the first page's pick cannot be applied again by
    // the second confirm.
    EXPECT_EQ(ui().indexSkillPlayerToUpgrade, 0);
    EXPECT_FALSE(ui().panelUpgradeFirst->activeSelf());
    EXPECT_TRUE(ui().panelUpgradeSecond->activeSelf());
    EXPECT_FALSE(ConfirmEnabled(1)) << "the second page opens with nothing chosen";
    // The game stays frozen between the pages; only the second confirm sets time running again.
    EXPECT_EQ(Time::timeScale, 0.0f);

    ui().SelectedSkillLevelByIndex(2);
    ui().SaveUpgradeSkillLevelSelectedbyIndexSecondButton();
    EXPECT_EQ(game().playerMaxHP, LevelMaxHP::level2);
    EXPECT_EQ(game().waveLevel, 2);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(ui().panelMain->activeSelf());
    EXPECT_FALSE(ui().mainPanelUpgrade->activeSelf());
    EXPECT_TRUE(ui().panelWaveLevel->activeSelf());
    EXPECT_EQ(ui().textWaveLevel->text, "LEVEL 2");
    EXPECT_EQ(ui().gameplayPlayerHP->text, "4 / 4");
}

// With no button left to press on a page, its confirm button must work at once, or the player
// would be stuck in a frozen game. This is decided page by page, unlike a choice, which enables
// both buttons.
TEST_F(UpgradePanel, APageWhoseSkillsAreAllAtTheirLastLevelCanBeConfirmedWithoutAChoice) {
    game().playerMoveSpeed = LevelMoveSpeed::level5;
    game().playerBulletSpeed = LevelBulletSpeed::level5;
    game().playerBulletPower = LevelBulletPower::level5;
    ui().ShowUpgradePanel(true);
    EXPECT_TRUE(ConfirmEnabled(0));
    EXPECT_FALSE(ConfirmEnabled(1));
    EXPECT_FALSE(ui().buttonUpMoveSpeed->interactable);
    EXPECT_FALSE(ui().buttonUpBulletSpeed->interactable);
    EXPECT_FALSE(ui().buttonUpBulletPower->interactable);

    // Confirmed with nothing chosen: no level changes, yet the second page still opens.
    ui().SaveUpgradeSkillLevelSelectedbyIndex();
    EXPECT_EQ(game().playerMoveSpeed, LevelMoveSpeed::level5);
    EXPECT_EQ(game().playerBulletSpeed, LevelBulletSpeed::level5);
    EXPECT_EQ(game().playerBulletPower, LevelBulletPower::level5);
    EXPECT_EQ(game().playerMaxHP, LevelMaxHP::level1);
    EXPECT_TRUE(ui().panelUpgradeSecond->activeSelf());
    EXPECT_FALSE(ConfirmEnabled(1)) << "the second page still waits for a choice";
}

// Calls the selection directly, so it reaches a skill whose button a player could not press. The
// level stays at 5, a message is logged and the wave still advances.
TEST_F(UpgradePanel, ConfirmingASkillAtItsLastLevelOnlyAppliesTheLevelsAgain) {
    game().playerFireRate = LevelFireRate::level5;
    ui().ShowUpgradePanel(false);
    ui().SelectedSkillLevelByIndex(4);
    ui().SaveUpgradeSkillLevelSelectedbyIndexSecondButton();
    EXPECT_EQ(game().playerFireRate, LevelFireRate::level5);
    EXPECT_TRUE(world.log.Contains("Skill (Firerate) Max Level!!"));
    EXPECT_EQ(game().waveLevel, 2);
}

TEST_F(UpgradePanel, AShortPictureListIsReportedInsteadOfReadPast) {
    // At level 3 the card needs the picture for level 4, which a list of two does not have. The
    // old picture stays, while the text is still updated.
    ui().imgButtonUpMaxHp.resize(2);
    game().playerMaxHP = LevelMaxHP::level3;
    const std::string before = PictureOf(*ui().buttonUpMaxHp);
    ui().ShowUpgradePanel(false);
    EXPECT_EQ(PictureOf(*ui().buttonUpMaxHp), before);
    EXPECT_EQ(TextOf(*ui().buttonUpMaxHp), "Meningkatkan Maksimal Kapasitas HP Player Ke Level 4");
    EXPECT_TRUE(world.log.Contains("imgButtonUpMaxHp has 2 pictures, level 4 has none"));
}

}  // namespace
