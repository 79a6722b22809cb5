/*
 * Checks PlayerPrefs against a real store in a temporary folder: typed values, defaults,
 * deletions, writes made through a second connection, and the folder used when none is chosen. The
 * fixture opens a store before each test and lets go of it afterwards, and Reopen closes and opens
 * it in between so that later reads have to come from disk. Save and ExpectStored take the same
 * table of cases through the setter and getter that fit each value's type.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "TempFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefValue.h"
#include "engine/storage/PrefsDatabase.h"

using engine::PlayerPrefs;
using engine::PrefValue;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without an
    // open store.
    void SetUp() override { ASSERT_TRUE(PlayerPrefs::Open(folder.path())); }
    void TearDown() override { PlayerPrefs::SetDataDirectory({}); }

    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    }

    TempFolder folder;
};

// The type held by the value picks the setter and getter, so the literal matters: 3 is stored as
// an int, 0.75f as a float.
struct SavedCase {
    std::string key;
    PrefValue value;
};

void Save(const SavedCase& saved) {
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int>) {
                PlayerPrefs::SetInt(saved.key, value);
            } else if constexpr (std::is_same_v<T, float>) {
                PlayerPrefs::SetFloat(saved.key, value);
            } else {
                // This branch takes whatever is neither int nor float. A further type in PrefValue
                // would land here and fail to compile unless it converts to a string.
                PlayerPrefs::SetString(saved.key, value);
            }
        },
        saved.value);
}

// Comparing bytes tells -0.0f from 0.0f, which the == operator treats as equal.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectStored(const SavedCase& saved) {
    SCOPED_TRACE("key " + saved.key);
    EXPECT_TRUE(PlayerPrefs::HasKey(saved.key));
    if (const int* number = std::get_if<int>(&saved.value)) {
        // The fallback differs from the stored numbers, so a lost value cannot pass by luck: a
        // missing "Zero" would read 12345, not 0.
        EXPECT_EQ(PlayerPrefs::GetInt(saved.key, 12345), *number);
    } else if (const float* real = std::get_if<float>(&saved.value)) {
        const float read = PlayerPrefs::GetFloat(saved.key, 12345.0f);
        // A NaN only has to come back as some NaN; other floats must match bit for bit.
        EXPECT_TRUE(std::isnan(*real) ? std::isnan(read) : SameBits(read, *real)) << "read " << read;
    } else {
        EXPECT_EQ(PlayerPrefs::GetString(saved.key, "absent"), std::get<std::string>(saved.value));
    }
}

// The keys must stay distinct, because all cases are saved before the first is checked.
// "EmbeddedNul" passes its length, 6 + 1 + 5 = 12, since a string built from the bare literal
// would end at the NUL. The keys and texts that look like SQL must come back as plain text and
// leave the other rows alone.
const std::vector<SavedCase>& SavedCases() {
    static const std::vector<SavedCase> cases = {
        {"Costume", 3},
        {"Negative", -42},
        {"IntMax", INT_MAX},
        {"IntMin", INT_MIN},
        {"Zero", 0},
        {"Bgm", 0.75f},
        {"NegativeFloat", -12.625f},
        {"FloatMax", FLT_MAX},
        {"Denormal", std::numeric_limits<float>::denorm_min()},
        {"NegativeZero", -0.0f},
        {"Infinity", std::numeric_limits<float>::infinity()},
        {"NotANumber", std::numeric_limits<float>::quiet_NaN()},
        {"UserId", std::string("Rider_x7Kq2mP9")},
        {"Empty", std::string()},
        {"Unicode",
         std::string("Pembalap jalanan \xF0\x9F\x8F\x8D \xE2\x80\x94 \xC3\xB1 \xE6\x97\xA5\xE6\x9C\xAC")},
        {"Long", std::string(100000, 'z')},
        {"EmbeddedNul", std::string("before\0after", 12)},
        {"It's \"quoted\"'); DROP TABLE player_prefs; --", std::string("x'); DELETE FROM player_prefs; --")},
        {"\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87 unicode key", 7},
        {"", std::string("empty key")},
    };
    return cases;
}

TEST_F(PlayerPrefsTest, ValuesRoundTripInTheSessionAndAcrossReopen) {
    for (const SavedCase& saved : SavedCases()) {
        Save(saved);
    }
    // Checking in a second loop also shows when saving one case has disturbed an earlier one.
    for (const SavedCase& saved : SavedCases()) {
        ExpectStored(saved);
    }
    Reopen();
    for (const SavedCase& saved : SavedCases()) {
        ExpectStored(saved);
    }
}

TEST_F(PlayerPrefsTest, OverwritingKeepsTheLatestValueAcrossReopen) {
    PlayerPrefs::SetInt("MoneyScore", 100);
    PlayerPrefs::SetInt("MoneyScore", 2500);
    PlayerPrefs::SetFloat("Sfx", 0.25f);
    PlayerPrefs::SetFloat("Sfx", 1.0f);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("MoneyScore"), 2500);
    EXPECT_EQ(PlayerPrefs::GetFloat("Sfx"), 1.0f);
}

TEST_F(PlayerPrefsTest, AbsentKeysReadTheDefaults) {
    EXPECT_FALSE(PlayerPrefs::HasKey("Bgm"));
    EXPECT_EQ(PlayerPrefs::GetInt("Costume"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("Bgm"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("UserId"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("Costume", 4), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("Bgm", 0.75f), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("UserId", "guest"), "guest");
    EXPECT_FALSE(PlayerPrefs::HasKey("Bgm")) << "reading a default must not create the key";
}

TEST_F(PlayerPrefsTest, AValueReadWithAnotherTypeGivesThatTypesDefault) {
    PlayerPrefs::SetInt("Bike", 2);
    // HasKey goes by the key alone, whatever type is stored. The reads below show that the int 2
    // is not converted to 2.0f or "2".
    EXPECT_TRUE(PlayerPrefs::HasKey("Bike"));
    EXPECT_EQ(PlayerPrefs::GetFloat("Bike"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Bike", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Bike", "none"), "none");

    // Writing another type replaces both value and type, so after reopening GetInt falls back to
    // -1.
    PlayerPrefs::SetString("Bike", "two");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Bike", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Bike"), "two");
}

TEST_F(PlayerPrefsTest, KeysAreExactAndCaseSensitive) {
    PlayerPrefs::SetInt("unlockItems3", 1);
    // The near misses differ by case, an added digit, a missing digit and a trailing space, so a
    // lookup by prefix or without regard to case would be caught.
    EXPECT_FALSE(PlayerPrefs::HasKey("UnlockItems3"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unlockItems30"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unlockItems"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unlockItems3 "));
    EXPECT_EQ(PlayerPrefs::GetInt("unlockItems3"), 1);
}

TEST_F(PlayerPrefsTest, DeletedKeysStayDeletedAcrossReopen) {
    PlayerPrefs::SetInt("Costume", 1);
    PlayerPrefs::SetFloat("Bgm", 0.5f);
    PlayerPrefs::SetString("UserId", "abc");
    PlayerPrefs::DeleteKey("Bgm");
    // Deleting a key that does not exist must leave the other values untouched.
    PlayerPrefs::DeleteKey("NeverWritten");
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("Bgm"));
    EXPECT_EQ(PlayerPrefs::GetInt("Costume"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("UserId"), "abc");

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Costume"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("Costume"));
    EXPECT_FALSE(PlayerPrefs::HasKey("UserId"));
    // The emptied store must still accept and keep new values.
    PlayerPrefs::SetInt("Costume", 2);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Costume"), 2);
}

// A second window of the game on the same data folder writes through a store of its own.
TEST_F(PlayerPrefsTest, ValuesAnotherCopyWroteMeanwhileAreReadFromTheFile) {
    PlayerPrefs::SetInt("MoneyScore", 100);
    PlayerPrefs::SetString("UserId", "first");
    // Reading 100 first gives the session the chance to hold on to it, so the 900 read later shows
    // that the file was consulted again.
    ASSERT_EQ(PlayerPrefs::GetInt("MoneyScore"), 100);

    engine::PrefsDatabase otherCopy;
    engine::PrefValues otherRead;
    // This is a second connection to the same file while the first stays open.
    ASSERT_EQ(otherCopy.Open(PlayerPrefs::FilePath(), otherRead), engine::PrefsDatabase::OpenResult::Opened);
    ASSERT_TRUE(otherCopy.Write("MoneyScore", 900));
    ASSERT_TRUE(otherCopy.Write("unlockItems3", 1));
    ASSERT_TRUE(otherCopy.Erase("UserId"));

    // There is no Reopen before these reads: the changed, the added and the erased key must all
    // show in the running session.
    EXPECT_EQ(PlayerPrefs::GetInt("MoneyScore"), 900);
    EXPECT_TRUE(PlayerPrefs::HasKey("unlockItems3"));
    EXPECT_EQ(PlayerPrefs::GetInt("unlockItems3"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("UserId"));
}

// Puts XDG_DATA_HOME, where SDL looks for the user's data folder, under a test folder.
class ScopedDataHome {
public:
    explicit ScopedDataHome(const std::filesystem::path& home) {
        if (const char* previous = std::getenv("XDG_DATA_HOME")) {
            // The text is copied at once because setenv may invalidate the pointer that getenv
            // returned.
            saved = previous;
        }
        setenv("XDG_DATA_HOME", home.c_str(), 1);
    }
    ~ScopedDataHome() {
        if (saved) {
            setenv("XDG_DATA_HOME", saved->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
    }

private:
    // Empty means the variable was not set at all, which differs from set to an empty text; the
    // destructor then removes it again.
    std::optional<std::string> saved;
};

TEST_F(PlayerPrefsTest, WithoutAChosenFolderTheStoreOpensLazilyInTheUsersDataFolder) {
    // The home lies inside the fixture's folder, so whatever is created there is removed with it.
    const ScopedDataHome home(folder.path() / "home");
    // This drops the folder that SetUp chose, leaving PlayerPrefs to find its own at the first
    // use.
    PlayerPrefs::SetDataDirectory({});
    EXPECT_TRUE(PlayerPrefs::FilePath().empty()) << "nothing opens before first use";

    PlayerPrefs::SetInt("Costume", 5);
    // SDL places an application's folder inside its organisation's, hence the name twice in a row.
    const std::filesystem::path expected =
        folder.path() / "home" / "Jalanan" / "Jalanan" / PlayerPrefs::fileName;
    EXPECT_EQ(PlayerPrefs::FilePath(), expected);
    EXPECT_TRUE(std::filesystem::exists(expected));
    PlayerPrefs::Close();
    // No Open is called after Close: the read itself has to open the store again.
    EXPECT_EQ(PlayerPrefs::GetInt("Costume"), 5);
}

}  // namespace
