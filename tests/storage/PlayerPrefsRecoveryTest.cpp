#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "TempFolder.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"

using engine::LogCapture;
using engine::PlayerPrefs;

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::filesystem::path> SetAsideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(std::string(PlayerPrefs::fileName) + ".corrupt-") && !name.ends_with("-wal")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Error lines that name the given path.
int ErrorsNaming(const LogCapture& log, const std::filesystem::path& path) {
    int count = 0;
    for (const LogCapture::Line& line : log.Lines()) {
        count += line.isError && line.text.find(path.string()) != std::string::npos ? 1 : 0;
    }
    return count;
}

std::string Garbage(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
    }
    return bytes;
}

// A real store with enough rows to span several pages, whose middle pages are then overwritten.
std::string StoreWithDamagedPages(const std::filesystem::path& folder) {
    PlayerPrefs::Open(folder);
    for (int i = 0; i < 200; ++i) {
        PlayerPrefs::SetString("item" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
    PlayerPrefs::Close();
    std::string bytes = ReadAll(folder / PlayerPrefs::fileName);
    const size_t pageSize = 4096;
    EXPECT_GT(bytes.size(), 4 * pageSize);
    bytes.replace(pageSize, 2 * pageSize, Garbage(2 * pageSize));
    return bytes;
}

// Another program's database under the store's name: a table of that name, of another shape.
std::string ForeignDatabase(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "foreign.db";
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, "CREATE TABLE player_prefs (id INTEGER PRIMARY KEY, score REAL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    std::string bytes = ReadAll(file);
    std::filesystem::remove(file);
    return bytes;
}

struct DamageCase {
    const char* name;
    std::function<std::string(const std::filesystem::path& folder)> makeBytes;
};

class PlayerPrefsDamageTest : public ::testing::TestWithParam<DamageCase> {
protected:
    void TearDown() override { PlayerPrefs::SetDataDirectory({}); }
    TempFolder folder;
};

TEST_P(PlayerPrefsDamageTest, ADamagedFileIsSetAsideAndAFreshStoreStarts) {
    const std::filesystem::path file = folder.path() / PlayerPrefs::fileName;
    const std::string damaged = GetParam().makeBytes(folder.path());
    WriteAll(file, damaged);

    const LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(folder.path())) << "a fresh store on disk replaces the damaged one";
    EXPECT_EQ(ErrorsNaming(log, file), 1);
    const auto setAside = SetAsideFiles(folder.path());
    ASSERT_EQ(setAside.size(), 1u);
    EXPECT_TRUE(ReadAll(setAside.front()) == damaged) << "the damaged file is kept as it was";

    EXPECT_FALSE(PlayerPrefs::HasKey("item3"));
    PlayerPrefs::SetInt("MoneyScore", 900);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("MoneyScore"), 900);
    EXPECT_EQ(SetAsideFiles(folder.path()).size(), 1u) << "the fresh store opens cleanly";
    EXPECT_EQ(log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, PlayerPrefsDamageTest,
    ::testing::Values(DamageCase{"Garbage", [](const std::filesystem::path&) { return Garbage(5000); }},
                      DamageCase{"HeaderThenGarbage",
                                 [](const std::filesystem::path&) {
                                     return std::string("SQLite format 3", 16) + Garbage(3000);
                                 }},
                      DamageCase{"DamagedPages", StoreWithDamagedPages},
                      DamageCase{"ForeignDatabase", ForeignDatabase}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

struct UnwritableCase {
    const char* name;
    // Prepares the folder to hand to Open; answers the path the error line must name.
    std::function<std::filesystem::path(const std::filesystem::path& root, std::filesystem::path& folder)>
        prepare;
};

class PlayerPrefsUnwritableTest : public ::testing::TestWithParam<UnwritableCase> {
protected:
    void TearDown() override { PlayerPrefs::SetDataDirectory({}); }
    TempFolder root;
};

TEST_P(PlayerPrefsUnwritableTest, ValuesLiveInMemoryForTheSession) {
    std::filesystem::path folder;
    const std::filesystem::path named = GetParam().prepare(root.path(), folder);

    const LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(folder));
    EXPECT_EQ(ErrorsNaming(log, named), 1);
    EXPECT_TRUE(PlayerPrefs::FilePath().empty());

    PlayerPrefs::SetInt("Costume", 4);
    PlayerPrefs::SetFloat("Bgm", 0.3f);
    PlayerPrefs::SetString("UserId", "offline");
    EXPECT_EQ(PlayerPrefs::GetInt("Costume"), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("Bgm"), 0.3f);
    EXPECT_EQ(PlayerPrefs::GetString("UserId"), "offline");
    PlayerPrefs::DeleteKey("Costume");
    EXPECT_FALSE(PlayerPrefs::HasKey("Costume"));
    EXPECT_EQ(log.Lines().size(), 1u) << "one error line, not one per write";

    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::Open(folder));
    EXPECT_FALSE(PlayerPrefs::HasKey("UserId")) << "nothing was written anywhere";
}

INSTANTIATE_TEST_SUITE_P(
    Unwritable, PlayerPrefsUnwritableTest,
    ::testing::Values(
        // A path under a regular file can never be a folder, not even for root.
        UnwritableCase{"FolderUnderAFile",
                       [](const std::filesystem::path& root, std::filesystem::path& folder) {
                           WriteAll(root / "blocker", "not a folder");
                           folder = root / "blocker" / "saves";
                           return folder;
                       }},
        UnwritableCase{"StoreNameTakenByAFolder",
                       [](const std::filesystem::path& root, std::filesystem::path& folder) {
                           folder = root;
                           std::filesystem::create_directory(root / PlayerPrefs::fileName);
                           return root / PlayerPrefs::fileName;
                       }}),
    [](const ::testing::TestParamInfo<UnwritableCase>& info) { return std::string(info.param.name); });

}  // namespace
