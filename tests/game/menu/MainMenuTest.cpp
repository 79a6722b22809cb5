/*
 * Runs the main menu scene and checks what it shows, plays and stores, and the way into the riding
 * scene and back. A typical test writes the saved preferences it needs, calls Launch, acts by taps
 * or by direct calls on CanvasMenuManager, and steps frames before it reads the result. Layers are
 * numbered by depth: a forward step goes one deeper and a backward step one up, each with its own
 * click sound, and the panel to show is picked by name. Loading MainMenu again makes the current
 * menu go and a new one start from the saved preferences, which is how saving and reading back are
 * checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/data/GameAssets.h"
#include "game/menu/CanvasMenuManager.h"
#include "game/run/GameManager.h"
#include "game/savedata/SaveDataString.h"

using engine::PlayerPrefs;

namespace {

class MainMenu : public MenuFixture {
protected:
    // Index of every active layer, in order.
    std::vector<int> ActiveLayers() const {
        // Collects all active layers instead of stopping at the first, so a layer left open by a
        // switch shows up as {0, 1} and fails the comparison.
        std::vector<int> active;
        const auto& layers = Menu().layerCanvas;
        for (size_t i = 0; i < layers.size(); ++i) {
            if (layers[i]->activeSelf()) {
                active.push_back(static_cast<int>(i));
            }
        }
        return active;
    }
    std::vector<std::string> ShownPanels() const {
        std::vector<std::string> shown;
        for (const engine::SceneObject* panel : Menu().panels) {
            // Reads the panel's own flag, so a panel still counts while its layer is hidden. The
            // defaultLeavesPanels case depends on that.
            if (panel->activeSelf()) {
                shown.push_back(panel->name);
            }
        }
        return shown;
    }
};

TEST_F(MainMenu, FirstLaunchMakesAStoredNameAndStartsAtTheDefaults) {
    Launch();
    const std::string name = Menu().textUserId->text;
    // Nothing was stored, so the menu has made this name itself: twelve characters, each from
    // userIdAlphabet, and saved at once, unlike the volumes below.
    ASSERT_EQ(name.size(), 12u);
    for (char character : name) {
        EXPECT_NE(CanvasMenuManager::userIdAlphabet.find(character), std::string_view::npos) << character;
    }
    EXPECT_EQ(PlayerPrefs::GetString(SaveDataString::saveUserId), name);
    EXPECT_FLOAT_EQ(Menu().sliderBgm->value(), 0.75f);
    EXPECT_FLOAT_EQ(Menu().sliderSfx->value(), 0.75f);
    EXPECT_FLOAT_EQ(Audio().audioSourceBgm->volume, 0.75f);
    EXPECT_FLOAT_EQ(Audio().audioSourceSfxInterface->volume, 0.75f);
    EXPECT_FLOAT_EQ(Audio().audioSourceSfxEffect->volume, 0.75f);
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveDataString::saveBgm)) << "a default volume is saved only on leaving";
    // The trailing space stands where larger amounts carry their magnitude letters, as in
    // "2.50Jt".
    EXPECT_EQ(Menu().textUserScore->text, "0.00 ");
    EXPECT_EQ(ActiveLayers(), std::vector<int>{0});
    EXPECT_EQ(BackwardClicks(), 1) << "opening the main layer clicks backward";
    const auto music = sound->PlaysOn(Audio().audioSourceBgm->id());
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music.front().clip->name(), "clipsBgm0");
    EXPECT_TRUE(music.front().loop);
}

TEST_F(MainMenu, EveryPictureOfEveryLayerLoads) {
    Launch();
    // Needed only for its texture cache, which must know the asset root before Check can find a
    // file.
    engine::NullRenderBackend backend;
    backend.textures().SetAssetRoot(GameAssets::Root().string());
    std::vector<engine::Image*> images;
    for (const engine::SceneObject* root : engine::SceneManager::GetActiveScene().rootObjects()) {
        // The true is there for the closed layers: after Launch only layer 0 is active, and the
        // pictures of the others must be checked too.
        root->GetComponentsInChildren<engine::Image>(images, true);
    }
    // The costume and bike pictures are kept as lists of names, so they are added apart from the
    // images found in the scene.
    std::vector<std::string> sprites = Menu().spritesCostume;
    sprites.insert(sprites.end(), Menu().spritesBike.begin(), Menu().spritesBike.end());
    for (const engine::Image* image : images) {
        // An image without a sprite names no file to load.
        if (!image->sprite.empty()) {
            sprites.push_back(image->sprite);
        }
    }
    // Guards the loop below, which would pass without checking anything if the search found no
    // pictures.
    EXPECT_GT(sprites.size(), 60u);
    for (const std::string& sprite : sprites) {
        EXPECT_EQ(backend.textures().Check(sprite), "") << sprite;
    }
}

TEST_F(MainMenu, CollectsTheRankingRowsLabelsInRankOrder) {
    Launch();
    const CanvasMenuManager& menu = Menu();
    ASSERT_EQ(menu.UserRankParent.size(), 8u);
    ASSERT_EQ(menu.listTextUserId.size(), menu.UserRankParent.size());
    ASSERT_EQ(menu.listTextScore.size(), menu.UserRankParent.size());
    for (size_t row = 0; row < menu.UserRankParent.size(); ++row) {
        // Child 0 of a row is its name label and child 1 its score label. Comparing pointers shows
        // that the menu's lists hold those very objects in the same order as the rows.
        EXPECT_EQ(menu.listTextUserId[row],
                  menu.UserRankParent[row]->GetChild(0).GetComponent<engine::Text>());
        EXPECT_EQ(menu.listTextScore[row],
                  menu.UserRankParent[row]->GetChild(1).GetComponent<engine::Text>());
        // With 0 as its start, rfind can match only at the beginning, so this asks whether the
        // text starts with the rank: "1. " for row 0.
        EXPECT_EQ(menu.listTextUserId[row]->text.rfind(std::to_string(row + 1) + ". ", 0), 0u);
    }
}

TEST_F(MainMenu, SecondLaunchKeepsTheNameAndShowsTheBestScore) {
    Launch();
    const std::string name = Menu().textUserId->text;
    // Set after the first menu has started, so only the menu loaded next can show it.
    PlayerPrefs::SetInt(SaveDataString::saveMoneyScore, 2500000);
    engine::SceneManager::LoadScene("MainMenu");
    // The new menu is in place only after the load has been carried out, so frames must pass
    // before Menu() is read.
    Frames(2);
    EXPECT_EQ(Menu().textUserId->text, name);
    EXPECT_EQ(PlayerPrefs::GetString(SaveDataString::saveUserId), name);
    EXPECT_EQ(Menu().textUserScore->text, "2.50Jt");
}

struct MoneyCase {
    float money;
    const char* shown;
};

class MoneyFormat : public ::testing::TestWithParam<MoneyCase> {};

// An amount equal to a step stays in the smaller unit: 1000 gives "1000.00 ", while 1500 is above
// it and gives 1500 / 1000 = "1.50Rb".
TEST_P(MoneyFormat, TakesTheLargestMagnitudeStrictlyExceeded) {
    EXPECT_EQ(CanvasMenuManager::GetMultipleScoreMoney(GetParam().money), GetParam().shown);
}

// The amounts sit on the steps and just past them. For example 1e18 is still "1000.00Kuad", and
// 5e18 is the first to read "Kuin".
INSTANTIATE_TEST_SUITE_P(Table, MoneyFormat,
                         ::testing::Values(MoneyCase{0.0f, "0.00 "}, MoneyCase{999.0f, "999.00 "},
                                           MoneyCase{1000.0f, "1000.00 "}, MoneyCase{1500.0f, "1.50Rb"},
                                           MoneyCase{1000000.0f, "1000.00Rb"},
                                           MoneyCase{2500000.0f, "2.50Jt"}, MoneyCase{7.25e9f, "7.25M"},
                                           MoneyCase{3e12f, "3.00T"}, MoneyCase{4e15f, "4.00Kuad"},
                                           MoneyCase{1e18f, "1000.00Kuad"}, MoneyCase{5e18f, "5.00Kuin"}));

struct NavigationCase {
    // Becomes part of the test's name through the generator at the end of the table, so it must be
    // unique and hold only letters, digits or underscores.
    const char* name;
    // Runs on a freshly launched menu with layer 0 open; the fields below describe the state after
    // it.
    std::function<void(CanvasMenuManager&)> steps;
    std::vector<int> layers;
    std::vector<std::string> panels;
    int forwardClicks;
    int backwardClicks;
};

// Prints the case's name in failures; the function held in `steps` has no readable form.
void PrintTo(const NavigationCase& c, std::ostream* out) {
    *out << c.name;
}

class MenuNavigation : public MainMenu, public ::testing::WithParamInterface<NavigationCase> {};

// The switch of layer, the choice of panel and the click are separate effects. An unknown panel
// name still goes one layer deeper and clicks but shows no panel, and a step past either end
// clicks without moving.
TEST_P(MenuNavigation, ShowsOneLayerAndOnlyTheNamedPanel) {
    const NavigationCase& c = GetParam();
    Launch();
    // Launch itself clicks backward once, so the counts are compared with their values from before
    // the steps.
    const int forwardBefore = ForwardClicks();
    const int backwardBefore = BackwardClicks();
    c.steps(Menu());
    Frames(1);
    EXPECT_EQ(ActiveLayers(), c.layers);
    EXPECT_EQ(ShownPanels(), c.panels);
    EXPECT_EQ(ForwardClicks() - forwardBefore, c.forwardClicks);
    EXPECT_EQ(BackwardClicks() - backwardBefore, c.backwardClicks);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MenuNavigation,
    ::testing::Values(
        NavigationCase{"forward",
                       [](CanvasMenuManager& m) { m.OpenCanvasFoward("Panel Settings"); },
                       {1},
                       {"Panel Settings"},
                       1,
                       0},
        NavigationCase{"forwardTwice",
                       [](CanvasMenuManager& m) {
                           m.OpenCanvasFoward("Panel Wardrobe");
                           // The second step changes the panel along with the layer, so the
                           // wardrobe must no longer be shown.
                           m.OpenCanvasFoward("Panel Watch Ads");
                       },
                       {2},
                       {"Panel Watch Ads"},
                       2,
                       0},
        NavigationCase{"backward",
                       [](CanvasMenuManager& m) {
                           m.OpenCanvasFoward("Panel Wardrobe");
                           m.OpenCanvasFoward("Panel Watch Ads");
                           // Going back also needs a panel name: the menu does not return to the
                           // earlier panel by itself.
                           m.OpenCanvasBackward("Panel Wardrobe");
                       },
                       {1},
                       {"Panel Wardrobe"},
                       2,
                       1},
        NavigationCase{"defaultLeavesPanels",
                       [](CanvasMenuManager& m) {
                           m.OpenCanvasFoward("Panel Ranking");
                           // Returns to layer 0 with a backward click but leaves the panel's flag
                           // on, which is why the ranking is still listed below.
                           m.OpenCanvasDefaultLayer();
                       },
                       {0},
                       {"Panel Ranking"},
                       1,
                       1},
        NavigationCase{
            "unknownPanel", [](CanvasMenuManager& m) { m.OpenCanvasFoward("Panel Nowhere"); }, {1}, {}, 1, 0},
        NavigationCase{"pastTheLastLayerStays",
                       [](CanvasMenuManager& m) {
                           m.OpenCanvasFoward("Panel Wardrobe");
                           m.OpenCanvasFoward("Panel Watch Ads");
                           // Layer 2 is the deepest, so this third step stays there, yet it still
                           // plays its click and makes three.
                           m.OpenCanvasFoward("Panel Watch Ads");
                       },
                       {2},
                       {"Panel Watch Ads"},
                       3,
                       0},
        NavigationCase{"beforeTheFirstLayerStays",
                       [](CanvasMenuManager& m) { m.OpenCanvasBackward(""); },
                       {0},
                       {},
                       0,
                       1}),
    [](const ::testing::TestParamInfo<NavigationCase>& info) { return std::string(info.param.name); });

TEST_F(MainMenu, EachSwitchPlaysTheOpenPanelAnimation) {
    Launch();
    engine::Animator& animator = *Menu().animator;
    EXPECT_FALSE(animator.IsPlaying());
    Menu().OpenCanvasFoward("Panel Settings");
    EXPECT_TRUE(animator.IsPlaying("open panel"));
    // Read in the same frame as the switch, while the animation is at its start and the menu is
    // larger than its final size. Stepping frames first would lose that value.
    const float startScale = Menu().transform().localScale().x;
    Seconds(0.5f);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_GT(startScale, 1.0f);
    EXPECT_FLOAT_EQ(Menu().transform().localScale().x, 1.0f);
}

TEST_F(MainMenu, MenuButtonsOpenTheirPanels) {
    const std::pair<const char*, const char*> buttons[] = {{"Button Wardrobe", "Panel Wardrobe"},
                                                           {"Button Ranking", "Panel Ranking"},
                                                           {"Button Settings", "Panel Settings"},
                                                           {"Button Exit", "Panel Exit"}};
    Launch();
    for (const auto& [button, panel] : buttons) {
        Tap(button);
        EXPECT_EQ(ActiveLayers(), std::vector<int>{1}) << button;
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{panel}) << button;
        // The exit panel has no back button, so its "Button No" is used to close it.
        const engine::SceneObject* back = Object(panel).FindChild("Button Back");
        Tap(back ? *back : *Object(panel).FindChild("Button No"));
        // Each pass must end on layer 0, because the next button to tap is on the main layer.
        EXPECT_EQ(ActiveLayers(), std::vector<int>{0}) << panel;
    }
}

TEST_F(MainMenu, BackKeyAsksToQuitOnlyFromTheMainLayer) {
    Launch();
    PressBack();
    EXPECT_EQ(ActiveLayers(), std::vector<int>{1});
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Panel Exit"});
    // Closes the exit panel first, so that the settings open on layer 1 as they do from the main
    // layer.
    Menu().OpenCanvasBackward("");
    Menu().OpenCanvasFoward("Panel Settings");
    Frames(1);
    // On a deeper layer the key neither opens the exit panel nor steps back: layer and panel stay
    // as they were.
    PressBack();
    EXPECT_EQ(ActiveLayers(), std::vector<int>{1});
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"Panel Settings"});
}

TEST_F(MainMenu, YesOnTheExitPanelQuitsTheGame) {
    Launch();
    PressBack();
    // The back key only opens the question; the quit request must wait for the answer.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    Tap("Button Yes");
    EXPECT_TRUE(log.Contains("Quit Game App!!"));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(MainMenu, SliderMovesReachTheChannelsAtOnceAndAreSavedOnlyWhenTheMenuGoes) {
    Launch();
    Tap("Button Settings");
    // The position is a fraction of the slider's area, so a tap a quarter of the way along gives a
    // volume near 0.25, within the 0.02 allowed below.
    TapAt(Object("Slider MUSIK"), {0.25f, 0.5f});
    TapAt(Object("Slider EFEK SUARA"), {1.0f, 0.5f});
    EXPECT_NEAR(Audio().audioSourceBgm->volume, 0.25f, 0.02f);
    // One slider drives both effect channels, so both must follow it.
    EXPECT_FLOAT_EQ(Audio().audioSourceSfxEffect->volume, 1.0f);
    EXPECT_FLOAT_EQ(Audio().audioSourceSfxInterface->volume, 1.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveDataString::saveBgm));
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveDataString::saveSfx));
    // The tap lands only near 0.25, so the value really reached is kept for the exact comparisons
    // after the reload. The reload also replaces the slider itself.
    const float music = Menu().sliderBgm->value();

    // Makes the first menu go, which is the moment it saves its volumes; the next one reads them
    // back.
    engine::SceneManager::LoadScene("MainMenu");
    Frames(2);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(SaveDataString::saveBgm), music);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(SaveDataString::saveSfx), 1.0f);
    EXPECT_FLOAT_EQ(Menu().sliderBgm->value(), music);
    EXPECT_FLOAT_EQ(Audio().audioSourceBgm->volume, music);
}

TEST_F(MainMenu, AStoredVolumeIsStoredBackAsTheSliderShowsIt) {
    // Above the slider's range, so it is shown as 1.0. The corrected value is stored during Launch
    // already, whereas a default volume waits until the menu goes.
    PlayerPrefs::SetFloat(SaveDataString::saveBgm, 1.5f);
    PlayerPrefs::SetFloat(SaveDataString::saveSfx, 0.2f);
    Launch();
    EXPECT_FLOAT_EQ(Menu().sliderBgm->value(), 1.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(SaveDataString::saveBgm), 1.0f);
    EXPECT_FLOAT_EQ(Audio().audioSourceSfxEffect->volume, 0.2f);
}

class SavedVolumeNotANumber : public MenuFixture, public ::testing::WithParamInterface<float> {};

// A NULL in the file reads back as NaN; on the slider it would silence both effect channels for good.
TEST_P(SavedVolumeNotANumber, GivesTheDefaultVolumeWhichIsSavedInItsPlace) {
    PlayerPrefs::SetFloat(SaveDataString::saveBgm, GetParam());
    PlayerPrefs::SetFloat(SaveDataString::saveSfx, GetParam());
    Launch();
    EXPECT_FLOAT_EQ(Menu().sliderBgm->value(), 0.75f);
    EXPECT_FLOAT_EQ(Menu().sliderSfx->value(), 0.75f);
    EXPECT_FLOAT_EQ(Audio().audioSourceBgm->volume, 0.75f);
    EXPECT_FLOAT_EQ(Audio().audioSourceSfxEffect->volume, 0.75f);
    EXPECT_FLOAT_EQ(Audio().audioSourceSfxInterface->volume, 0.75f);
    // The default replaces the unusable value in the saved data only when the menu goes, so the
    // scene is loaded again before reading it.
    engine::SceneManager::LoadScene("MainMenu");
    Frames(2);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(SaveDataString::saveBgm), 0.75f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(SaveDataString::saveSfx), 0.75f);
}

// Infinity is not treated like 1.5, which is cut to the slider's end at 1.0: all three values give
// the default 0.75.
INSTANTIATE_TEST_SUITE_P(NonFinite, SavedVolumeNotANumber,
                         ::testing::Values(std::numeric_limits<float>::quiet_NaN(),
                                           std::numeric_limits<float>::infinity(),
                                           -std::numeric_limits<float>::infinity()));

// `name` ends up in the test's name and `saved` is stored as the player's id before the menu
// starts.
struct BadUserId {
    const char* name;
    std::string saved;
};

class SavedUserIdNotAName : public MenuFixture, public ::testing::WithParamInterface<BadUserId> {};

// The leaderboard refuses such a name, so every publish would fail, and a long one overflows the plate.
TEST_P(SavedUserIdNotAName, IsReplacedByANewStoredNameWithAnErrorNamingTheKey) {
    PlayerPrefs::SetString(SaveDataString::saveUserId, GetParam().saved);
    Launch();
    const std::string name = Menu().textUserId->text;
    ASSERT_EQ(name.size(), 12u);
    for (char character : name) {
        EXPECT_NE(CanvasMenuManager::userIdAlphabet.find(character), std::string_view::npos) << character;
    }
    // The new name must be stored in place of the bad one, or the next launch would meet the same
    // bad name again.
    EXPECT_EQ(PlayerPrefs::GetString(SaveDataString::saveUserId), name);
    int errors = 0;
    for (const engine::LogCapture::Line& line : log.Lines()) {
        // The conditional covers the whole && expression, so a line adds 1 only when it is an
        // error and also names the key in quotes.
        errors += line.isError && line.text.find("\"UserId\"") != std::string::npos ? 1 : 0;
    }
    // Exactly one: the replacement must be reported, and only once per launch.
    EXPECT_EQ(errors, 1);
}

// Thirteen letters are one more than a made name has. "Empty" is a stored but empty id, unlike the
// first launch, where no id is stored. The last case holds one letter written as the two bytes C3
// A1, which are outside ASCII.
INSTANTIATE_TEST_SUITE_P(Table, SavedUserIdNotAName,
                         ::testing::Values(BadUserId{"VeryLong", std::string(5000, 'A')},
                                           BadUserId{"Markup", "<color=red>Rider</color>"},
                                           BadUserId{"Empty", ""}, BadUserId{"WithASpace", "Rider 42"},
                                           BadUserId{"ThirteenLetters", std::string(13, 'b')},
                                           BadUserId{"NotAscii", "Pembal\xC3\xA1p"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenu, PlayOpensTheRidingSceneBehindTheFade) {
    Launch();
    Tap("Button Play");
    EXPECT_EQ(ForwardClicks(), 1);
    // The menu is still active after 0.9 seconds and the riding scene must follow within one more,
    // so the change waits for the fade and does not come with the tap.
    Seconds(0.9f);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    ASSERT_TRUE(RunUntilScene("Riding", 1.0f));
}

}  // namespace

// Goes through the whole round in one process: choose a costume, ride, lose, return. It catches
// state that one scene leaves behind for the next, such as a stopped clock or a lost choice.
TEST_F(MainMenu, PlayThenGameOverThenMenuByTaps) {
    Launch();
    Tap("Button Wardrobe");
    // Takes the second costume. Its child 0 is the mark of the chosen one, which the last line
    // looks at again.
    Tap(Object("Costumes").GetChild(1));
    Tap("Button Back");
    Tap("Button Play");
    ASSERT_TRUE(RunUntilScene("Riding", 2.0f));
    Seconds(4.5f);
    // Fetched only once the riding scene is active, and used until that scene is left.
    GameManager& game = *GameManager::Ins();
    // Hits until the game itself reports the end, with a frame after each, so the test does not
    // depend on how many hits a run allows.
    while (!game.isGameOver) {
        game.PlayerHit();
        Frames(1);
    }
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f) << "the game-over screen freezes the game";
    // The clock stands still here, so the button and the change of scene have to work at a time
    // scale of 0.
    Tap("Button Menu");
    ASSERT_TRUE(RunUntilScene("MainMenu", 2.0f));
    Frames(1);
    EXPECT_EQ(ActiveLayers(), std::vector<int>{0});
    // The menu must run at normal speed again; a scale left at 0 would keep its timed animations
    // from advancing.
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    Tap("Button Wardrobe");
    EXPECT_TRUE(Object("Costumes").GetChild(1).GetChild(0).activeSelf()) << "the choice survived the visit";
}
