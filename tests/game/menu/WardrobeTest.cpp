/*
 * Drives the menu's wardrobe by taps and frames, then compares the highlights, preview pictures
 * and lock overlays with what is stored in the preferences. The preferences are the shared state:
 * a tap writes the chosen index, an ad reward writes an unlock key, and later launches and the
 * riding scene are checked against them. Order therefore matters, as a test that needs a saved
 * value writes it before launching, and the wardrobe is opened before its rows are read. Lookups
 * go through the active scene at the time of the call, so the helpers keep working after the menu
 * restarts.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsDatabase.h"
#include "engine/ui/Image.h"
#include "game/menu/CanvasMenuManager.h"
#include "game/menu/LockItems.h"
#include "game/menu/WardrobeItems.h"
#include "game/savedata/SaveDataString.h"

using engine::PlayerPrefs;

namespace {

class Wardrobe : public MenuFixture {
protected:
    // Needs a menu that is already up, so the tests launch first. The extra frame runs before a
    // test reads overlays or log lines.
    void OpenWardrobe() {
        Tap("Button Wardrobe");
        Frames(1);
    }
    engine::SceneObject& Item(const std::string& row, int index) const { return Object(row).GetChild(index); }
    // The items of a row whose highlight (child 0) is shown.
    std::vector<int> Highlighted(const std::string& row) const {
        // Returning the indices rather than a single one lets a comparison with {2} fail both when
        // nothing is highlighted and when an old highlight stays on, which would give {0, 2}.
        std::vector<int> shown;
        for (int i = 0; i < Object(row).childCount(); ++i) {
            // Reads the highlight's own flag, so the answer does not depend on whether the panels
            // above it are showing.
            if (Item(row, i).GetChild(0).activeSelf()) {
                shown.push_back(i);
            }
        }
        return shown;
    }
    // The first costume and the first motorbike highlighted and previewed.
    void ExpectFirstItemsChosen() const {
        EXPECT_EQ(Highlighted("Costumes"), std::vector<int>{0});
        EXPECT_EQ(Highlighted("Bikes"), std::vector<int>{0});
        EXPECT_EQ(CostumePreview(), WardrobeItems::Costumes()[0].sprite);
        EXPECT_EQ(BikePreview(), WardrobeItems::Bikes()[0].sprite);
    }
    std::string CostumePreview() const { return Menu().imagePlayerCostume->sprite; }
    std::string BikePreview() const { return Menu().imagePlayerMotorbike->sprite; }
    // The lock overlays of the wardrobe, costumes first.
    std::vector<LockItems*> Locks() const {
        // The argument includes inactive objects. An unlocked item's overlay is inactive, and
        // LockNumbered() still has to find it so that a test can check that it is off.
        return engine::SceneManager::GetActiveScene().FindObjectsOfType<LockItems>(true);
    }
    // Looks an overlay up by its unlock number, not by its place in a row. An unknown number
    // records a failure and then returns the first overlay, because a reference must refer to
    // something; that needs at least one overlay in the scene.
    LockItems& LockNumbered(int number) const {
        for (LockItems* lock : Locks()) {
            if (lock->indexItems == number) {
                return *lock;
            }
        }
        ADD_FAILURE() << "no lock numbered " << number;
        return *Locks().front();
    }
    std::string RiderSprite(const char* part) const {
        const engine::SceneObject* object = engine::SceneManager::GetActiveScene().Find(part);
        // A part missing from the scene gives an empty string, so the caller's comparison still
        // runs instead of following a null pointer.
        return object ? object->GetComponent<engine::SpriteRenderer>()->sprite.path : "";
    }
};

TEST_F(Wardrobe, FreshInstallShowsTheFirstCostumeAndBikeChosen) {
    Launch();
    OpenWardrobe();
    ExpectFirstItemsChosen();
}

TEST_F(Wardrobe, ListsAtLeastFourOfEachWithTwoOrMoreLockedUnderNumbersOfTheirOwn) {
    // Shared by both lists on purpose. The unlock key is built from the number alone, so a costume
    // and a bike with the same number would be unlocked together.
    std::vector<int> numbers;
    for (const auto* items : {&WardrobeItems::Costumes(), &WardrobeItems::Bikes()}) {
        EXPECT_GE(items->size(), 4u);
        int locked = 0;
        for (const WardrobeItems::Item& item : *items) {
            // Zero marks an item that is free from the start and has no unlock key, so zeros may
            // repeat.
            if (item.unlockNumber != 0) {
                ++locked;
                EXPECT_EQ(std::count(numbers.begin(), numbers.end(), item.unlockNumber), 0) << item.sprite;
                numbers.push_back(item.unlockNumber);
            }
        }
        EXPECT_GE(locked, 2);
    }
}

TEST_F(Wardrobe, ChoosingAnItemMovesTheHighlightSavesItAndShowsItSilently) {
    Launch();
    OpenWardrobe();
    // Counted after the wardrobe is open, so the click of getting there does not matter. Forward
    // and backward clicks are summed because choosing an item must play neither.
    const int clicks = ForwardClicks() + BackwardClicks();
    // Costume 2 and bike 1 have to be free on a fresh install; a tap on a locked item opens the ad
    // offer and saves nothing.
    Tap(Item("Costumes", 2));
    Tap(Item("Bikes", 1));
    EXPECT_EQ(Highlighted("Costumes"), std::vector<int>{2});
    EXPECT_EQ(Highlighted("Bikes"), std::vector<int>{1});
    EXPECT_EQ(PlayerPrefs::GetInt(SaveDataString::playerCostume), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(SaveDataString::playerBike), 1);
    EXPECT_EQ(CostumePreview(), WardrobeItems::Costumes()[2].sprite);
    EXPECT_EQ(BikePreview(), WardrobeItems::Bikes()[1].sprite);
    EXPECT_EQ(ForwardClicks() + BackwardClicks(), clicks);
}

TEST_F(Wardrobe, TheSavedChoiceIsShownAtTheNextStart) {
    // Written before the launch, since the test is about what the menu finds when it starts.
    // Costume 3 carries a lock and no unlock is stored here, so a saved choice is shown whatever
    // its lock says.
    PlayerPrefs::SetInt(SaveDataString::playerCostume, 3);
    PlayerPrefs::SetInt(SaveDataString::playerBike, 4);
    Launch();
    OpenWardrobe();
    EXPECT_EQ(Highlighted("Costumes"), std::vector<int>{3});
    EXPECT_EQ(Highlighted("Bikes"), std::vector<int>{4});
    EXPECT_EQ(CostumePreview(), WardrobeItems::Costumes()[3].sprite);
}

// A pair of saved indices outside the valid range of 0 to 4.
struct DamagedSave {
    const char* name;
    int costume;
    int bike;
};

// GoogleTest finds this overload by the argument's type and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const DamagedSave& c, std::ostream* out) {
    *out << c.name;
}

class DamagedWardrobeSave : public Wardrobe, public ::testing::WithParamInterface<DamagedSave> {};

TEST_P(DamagedWardrobeSave, FallsBackToTheFirstItemInTheMenuAndOnTheRider) {
    PlayerPrefs::SetInt(SaveDataString::playerCostume, GetParam().costume);
    PlayerPrefs::SetInt(SaveDataString::playerBike, GetParam().bike);
    Launch();
    OpenWardrobe();
    ExpectFirstItemsChosen();
    // The log line is checked for the costume; the bike's fallback shows in the highlight and
    // preview checked just above.
    EXPECT_TRUE(log.Contains(fmt::format(
        "Saved \"Costume\" index {} is not one of the 5 items; item 0 is used", GetParam().costume)));

    // The same bad save has to lead to item 0 on the rider too, or the menu would show one outfit
    // and the ride another.
    engine::SceneManager::LoadScene("Riding");
    Frames(2);
    EXPECT_EQ(RiderSprite("Costume"), WardrobeItems::Costumes()[0].sprite);
    EXPECT_EQ(RiderSprite("Bike"), WardrobeItems::Bikes()[0].sprite);
}

// With five items, 5 is the first index past the end and -1 the last one before the start. 1 << 30
// is 1073741824, far out of range yet still a valid 32-bit int.
INSTANTIATE_TEST_SUITE_P(Table, DamagedWardrobeSave,
                         ::testing::Values(DamagedSave{"pastTheEnd", 5, 9}, DamagedSave{"negative", -1, -3},
                                           DamagedSave{"huge", 1 << 30, 1 << 30}),
                         [](const ::testing::TestParamInfo<DamagedSave>& info) {
                             // The text becomes part of the test's name, so it must be unique in
                             // the table and hold just letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(Wardrobe, TheRiderWearsTheCostumeAndRidesTheBikeChosenInTheMenu) {
    Launch();
    OpenWardrobe();
    Tap(Item("Costumes", 2));
    Tap(Item("Bikes", 1));
    // No preference is written by hand here: the rider can learn of items 2 and 1 only from what
    // the taps left behind.
    engine::SceneManager::LoadScene("Riding");
    Frames(2);
    EXPECT_EQ(RiderSprite("Costume"), WardrobeItems::Costumes()[2].sprite);
    EXPECT_EQ(RiderSprite("Bike"), WardrobeItems::Bikes()[1].sprite);
}

struct LockCase {
    const char* name;
    // Empty means the key is never written, which is a different state from a stored 0; both must
    // leave the item locked.
    std::optional<int> stored;
    bool unlocked;
};

void PrintTo(const LockCase& c, std::ostream* out) {
    *out << c.name;
}

class LockOverlay : public Wardrobe, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockOverlay, CoversTheItemUnlessANonZeroValueIsStored) {
    // Has to be the unlock number of a listed item, or LockNumbered() fails the test.
    constexpr int number = 3;
    if (GetParam().stored) {
        PlayerPrefs::SetInt(SaveDataString::UnlockItemKey(number), *GetParam().stored);
    }
    Launch();
    OpenWardrobe();
    EXPECT_EQ(LockNumbered(number).gameObject().activeSelf(), !GetParam().unlocked);
    const std::string locked = fmt::format("Items Index : {} is Locked!!", number);
    const std::string unlocked = fmt::format("Items Index : {} is Unlocked", number);
    // Exactly one line over launch and opening together, and none of the opposite kind, so an
    // overlay that reported twice or changed its mind would fail.
    EXPECT_EQ(log.Count(locked), GetParam().unlocked ? 0 : 1);
    EXPECT_EQ(log.Count(unlocked), GetParam().unlocked ? 1 : 0);
}

// The value 7 shows that the rule is "not zero" rather than "equal to 1".
INSTANTIATE_TEST_SUITE_P(Table, LockOverlay,
                         ::testing::Values(LockCase{"neverStored", std::nullopt, false},
                                           LockCase{"storedZero", 0, false}, LockCase{"storedOne", 1, true},
                                           LockCase{"storedOther", 7, true}),
                         [](const ::testing::TestParamInfo<LockCase>& info) {
                             return std::string(info.param.name);
                         });

// A second window of the game on the same data folder unlocks an item while this menu is up.
TEST_F(Wardrobe, AnItemUnlockedInAnotherCopyOfTheGameShowsUnlocked) {
    constexpr int number = 3;
    Launch();
    engine::PrefsDatabase otherCopy;
    engine::PrefValues otherRead;
    ASSERT_EQ(otherCopy.Open(PlayerPrefs::FilePath(), otherRead), engine::PrefsDatabase::OpenResult::Opened);
    // Goes through a second connection to the same file, after the launch and before the wardrobe
    // opens. An overlay that relied on values read at launch would still show the item as locked.
    ASSERT_TRUE(otherCopy.Write(SaveDataString::UnlockItemKey(number), 1));
    OpenWardrobe();
    EXPECT_FALSE(LockNumbered(number).gameObject().activeSelf());
}

TEST_F(Wardrobe, FreshInstallLogsEveryLockedItem) {
    Launch();
    OpenWardrobe();
    const std::vector<LockItems*> locks = Locks();
    // Two lists with at least two locked items each make at least four overlays; the check also
    // keeps the loop below from passing on an empty list.
    ASSERT_GE(locks.size(), 4u);
    for (const LockItems* lock : locks) {
        EXPECT_TRUE(lock->gameObject().activeSelf());
        EXPECT_EQ(log.Count(fmt::format("Items Index : {} is Locked!!", lock->indexItems)), 1);
    }
}

TEST_F(Wardrobe, TappingALockedItemOffersTheAdInsteadOfChoosingIt) {
    Launch();
    OpenWardrobe();
    const int clicks = ForwardClicks();
    Tap(Item("Costumes", 4));
    // The menu remembers the item's unlock number, not its position 4 in the row.
    EXPECT_EQ(Menu().indexUnlockCostumeAndBike, WardrobeItems::Costumes()[4].unlockNumber);
    EXPECT_EQ(ForwardClicks() - clicks, 2) << "the overlay's click and the panel switch's";
    EXPECT_TRUE(Object("Panel Watch Ads").activeInHierarchy());
    // Asks whether the key exists, because reading a missing key could look the same as a saved
    // choice of item 0.
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveDataString::playerCostume));
    Tap(*Object("Panel Watch Ads").FindChild("Button Back"));
    EXPECT_TRUE(Object("Panel Wardrobe").activeInHierarchy());
}

TEST_F(Wardrobe, AnUnlockGrantSavesTheItemAndRestartsTheMenuWithItSelectable) {
    Launch();
    OpenWardrobe();
    const int number = WardrobeItems::Bikes()[3].unlockNumber;
    Tap(Item("Bikes", 3));
    // Calls the grant directly, with no ad. The tap before it is needed: it sets the number that
    // this call unlocks.
    Menu().UnlockItemsByIndex();
    // Checked before any time passes, so the unlock is stored at once and does not depend on the
    // restart finishing.
    EXPECT_EQ(PlayerPrefs::GetInt(SaveDataString::UnlockItemKey(number)), 1);
    Seconds(0.5f);
    EXPECT_TRUE(Object("Panel Watch Ads").activeInHierarchy()) << "the restart waits behind the fade";
    // Brings the wait to 1.5 seconds, by which time the menu has been replaced. Objects are looked
    // up again from here on, since those of the old menu are gone.
    Seconds(1.0f);
    EXPECT_TRUE(Menu().layerCanvas.front()->activeSelf()) << "the restarted menu opens on its main layer";
    OpenWardrobe();
    EXPECT_FALSE(LockNumbered(number).gameObject().activeSelf());
    EXPECT_TRUE(log.Contains(fmt::format("Items Index : {} is Unlocked", number)));
    Tap(Item("Bikes", 3));
    EXPECT_EQ(Highlighted("Bikes"), std::vector<int>{3});
    EXPECT_EQ(PlayerPrefs::GetInt(SaveDataString::playerBike), 3);
}

}  // namespace

// Reaches the unlock through the offer's button and the scripted ad, where the test above calls
// the grant itself.
class WardrobeAd : public Wardrobe {
protected:
    // Asks for the locked costume's unlock and taps the offer's watch button.
    void WatchForCostume(int index) {
        Launch();
        OpenWardrobe();
        // The index must be that of a locked item; a free one would be chosen and no offer would
        // open.
        Tap(Item("Costumes", index));
        Tap("Button Watch");
    }
};

TEST_F(WardrobeAd, AWatchedRewardedAdUnlocksTheItemAskedForAndRestartsTheMenu) {
    const int number = WardrobeItems::Costumes()[4].unlockNumber;
    WatchForCostume(4);
    EXPECT_EQ(PlayerPrefs::GetInt(SaveDataString::UnlockItemKey(number)), 1);
    Seconds(1.5f);
    OpenWardrobe();
    EXPECT_FALSE(LockNumbered(number).gameObject().activeSelf());
    // The neighbouring locked costume stays covered, so the reward unlocks the item asked for and
    // not the whole row.
    EXPECT_TRUE(LockNumbered(WardrobeItems::Costumes()[3].unlockNumber).gameObject().activeSelf());
}

TEST_F(WardrobeAd, AnAdClosedBeforeItsRewardUnlocksNothing) {
    // Set before the helper runs, because the helper's last tap already starts the ad.
    ads.unscriptedShow = services::ads::ScriptedAdPlatform::ShowScript::ClosedEarly;
    WatchForCostume(4);
    // As long as a restart takes in the rewarded case, so a panel that is still open afterwards
    // shows that none was started.
    Seconds(1.5f);
    EXPECT_FALSE(
        PlayerPrefs::HasKey(SaveDataString::UnlockItemKey(WardrobeItems::Costumes()[4].unlockNumber)));
    EXPECT_TRUE(Object("Panel Watch Ads").activeInHierarchy()) << "the menu did not restart";
}
