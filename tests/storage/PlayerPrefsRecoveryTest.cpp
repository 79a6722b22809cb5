/*
 * Damages, blocks or fills the store behind PlayerPrefs and checks what survives, both in memory
 * and on disk. Two parameterised suites hand Open damaged bytes or a path it cannot use. Two
 * further tests fork a child, so that a dropped privilege or a file-size limit dies with it, and
 * read the result from its exit code. A LogCapture started just before the step under test counts
 * the error lines that name the expected path. PlayerPrefs is reached through static calls, so its
 * state outlives a test and is reset at the end by clearing the data directory.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "TempFolder.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"

using engine::LogCapture;
using engine::PlayerPrefs;

namespace {

// Binary mode and stream-buffer iterators keep NULs and whitespace, so two results can be compared
// byte for byte. A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the caller opens it.
void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::filesystem::path> SetAsideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // A write-ahead log set aside next to its database would otherwise count as a second
        // damaged file.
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
        // This is a substring match, so a line naming a longer path that begins with this one
        // counts too. A line counts once however often it repeats the path.
        count += line.isError && line.text.find(path.string()) != std::string::npos ? 1 : 0;
    }
    return count;
}

// The bytes depend on the index alone, so a failing run can be repeated: index 0 gives 13, index 1
// gives 7932 % 251 = 151.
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
    // 200 values of 200 bytes make 40,000 bytes, well above the 16,384 that the size check below
    // asks for.
    for (int i = 0; i < 200; ++i) {
        PlayerPrefs::SetString("item" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
    // Close comes before the read because SQLite moves its write-ahead log into the main file when
    // the last connection closes.
    PlayerPrefs::Close();
    std::string bytes = ReadAll(folder / PlayerPrefs::fileName);
    const size_t pageSize = 4096;
    EXPECT_GT(bytes.size(), 4 * pageSize);
    // Bytes 4096 to 12287 are swapped for the same number of others. The size and the first page,
    // with SQLite's header, stay intact, so a look at the header alone would not find the damage.
    bytes.replace(pageSize, 2 * pageSize, Garbage(2 * pageSize));
    return bytes;
}

// Another program's database under the store's name: a table of that name, of another shape.
std::string ForeignDatabase(const std::filesystem::path& folder) {
    // The database is built under another name and removed again, leaving the caller to write the
    // bytes under the store's name. It is a valid SQLite file, so only the table's columns give it
    // away.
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
    // The folder is passed in so that a case can build a real database there. A file left under
    // the store's name does not matter, as the test overwrites it with the returned bytes.
    std::function<std::string(const std::filesystem::path& folder)> makeBytes;
};

class PlayerPrefsDamageTest : public ::testing::TestWithParam<DamageCase> {
protected:
    // TearDown runs before the fixture's members are destroyed, so PlayerPrefs lets go of the
    // folder before TempFolder deletes it.
    void TearDown() override { PlayerPrefs::SetDataDirectory({}); }
    TempFolder folder;
};

TEST_P(PlayerPrefsDamageTest, ADamagedFileIsSetAsideAndAFreshStoreStarts) {
    const std::filesystem::path file = folder.path() / PlayerPrefs::fileName;
    const std::string damaged = GetParam().makeBytes(folder.path());
    WriteAll(file, damaged);

    // The capture starts after the bytes are made, so nothing logged while building them is
    // counted.
    const LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(folder.path())) << "a fresh store on disk replaces the damaged one";
    EXPECT_EQ(ErrorsNaming(log, file), 1);
    const auto setAside = SetAsideFiles(folder.path());
    ASSERT_EQ(setAside.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing kilobytes of binary data.
    EXPECT_TRUE(ReadAll(setAside.front()) == damaged) << "the damaged file is kept as it was";

    // StoreWithDamagedPages did write this key, so finding it would mean that the fresh store took
    // over old rows.
    EXPECT_FALSE(PlayerPrefs::HasKey("item3"));
    PlayerPrefs::SetInt("MoneyScore", 900);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("MoneyScore"), 900);
    EXPECT_EQ(SetAsideFiles(folder.path()).size(), 1u) << "the fresh store opens cleanly";
    // The total covers both calls to Open: the first logs the damage, the second adds nothing.
    EXPECT_EQ(log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, PlayerPrefsDamageTest,
    ::testing::Values(DamageCase{"Garbage", [](const std::filesystem::path&) { return Garbage(5000); }},
                      DamageCase{"HeaderThenGarbage",
                                 [](const std::filesystem::path&) {
                                     // The explicit length of 16 takes in the literal's
                                     // terminating NUL after its 15 characters, which completes
                                     // the signature of an SQLite file.
                                     return std::string("SQLite format 3", 16) + Garbage(3000);
                                 }},
                      DamageCase{"DamagedPages", StoreWithDamagedPages},
                      DamageCase{"ForeignDatabase", ForeignDatabase}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// The folder to open and the path to blame are separate because they can differ: with the store's
// name taken by a folder, Open gets the root but the error names the entry inside it.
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
    // An empty path shows that no file stands behind the values, although the setters and getters
    // below keep working.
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
    // The line count is checked before this second failing Open, which may log a line of its own.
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

// Runs in a child process that cannot write the store file, as when another user installed it: as
// an ordinary user the file's mode forbids it; as root the child becomes an unprivileged user first.
// Answers the exit code: 0 when the values were read, kept and usable in memory, with the error line.
int OpenAStoreOfAnotherUser(const std::filesystem::path& folder) {
    const uid_t nobody = 65534;
    // The group must change first: once the user is no longer root, the process may not switch its
    // group.
    if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) {
        return 2;
    }
    const LogCapture log;
    // Open has to answer false for a file it can only read, even though the values in it are still
    // loaded.
    if (PlayerPrefs::Open(folder)) {
        return 3;
    }
    const bool reported = ErrorsNaming(log, folder / PlayerPrefs::fileName) == 1;
    const bool read =
        PlayerPrefs::GetString("UserId") == "Rider42" && PlayerPrefs::GetInt("MoneyScore") == 750;
    PlayerPrefs::SetInt("MoneyScore", 900);
    const bool usable = PlayerPrefs::GetInt("MoneyScore") == 900;
    // The first failed check decides the code: 4 for a missing error line, 5 for values not read,
    // 6 for a new value not kept. With the line present and the values unread it is 5, whatever
    // usable says.
    return reported ? (read ? (usable ? 0 : 6) : 5) : 4;
}

TEST(PlayerPrefsReadOnlyTest, AFileThatCannotBeWrittenKeepsItsValuesInMemory) {
    const TempFolder root;
    const std::filesystem::path folder = root.path() / "saves";
    ASSERT_TRUE(PlayerPrefs::Open(folder));
    PlayerPrefs::SetString("UserId", "Rider42");
    PlayerPrefs::SetInt("MoneyScore", 750);
    PlayerPrefs::Close();
    using std::filesystem::perms;
    // mkdtemp makes a folder that only its owner may enter, so both folders are opened up for the
    // child's other user. Only the store file stays read-only, which pins the failure on the file.
    std::filesystem::permissions(root.path(), perms::all);
    std::filesystem::permissions(folder, perms::all);
    std::filesystem::permissions(folder / PlayerPrefs::fileName,
                                 perms::owner_read | perms::group_read | perms::others_read);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // _exit skips destructors and exit handlers, so the child neither deletes the parent's
        // folder nor runs the remaining tests.
        _exit(OpenAStoreOfAnotherUser(folder));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The exit code means something only after a normal exit; a child killed by a signal fails
    // here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    PlayerPrefs::SetDataDirectory({});
}

// Runs in a child process, whose file-size limit makes the store's next commit fail the way a
// full disk would. Answers the exit code: 0 when the failure was reported and the value kept.
int WriteIntoAFullDisk(const std::filesystem::path& folder) {
    // With the signal ignored, a write beyond the limit returns an error instead of killing the
    // process.
    signal(SIGXFSZ, SIG_IGN);
    if (!PlayerPrefs::Open(folder)) {
        return 2;
    }
    // This commit goes through before the limit is set. It is the value the parent looks for
    // afterwards.
    PlayerPrefs::SetInt("Costume", 1);
    const std::filesystem::path file = PlayerPrefs::FilePath();
    // The limit holds for each file separately, so either may still grow up to the sum of both.
    // With 8 KiB and 12 KiB that is 20 KiB, too little for the 64 KiB value below.
    const auto used = std::filesystem::file_size(file) + std::filesystem::file_size(file.string() + "-wal");
    const rlimit limit{used, used};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        return 3;
    }
    const LogCapture log;
    PlayerPrefs::SetString("UserId", std::string(64 * 1024, 'u'));
    const bool reported = ErrorsNaming(log, file) == 1;
    const bool kept =
        PlayerPrefs::GetString("UserId").size() == 64 * 1024 && PlayerPrefs::GetInt("Costume") == 1;
    return reported && kept ? 0 : 1;
}

TEST(PlayerPrefsWriteFailureTest, AFailedWriteIsReportedAndTheValueKeptForTheSession) {
    const TempFolder folder;
    // An SQLite connection must not be carried across a fork, so a store left open by an earlier
    // test is closed first.
    PlayerPrefs::Close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        _exit(WriteIntoAFullDisk(folder.path()));
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // The child ended without closing its store, so this Open has to work from whatever files it
    // left behind.
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("Costume"), 1) << "what was committed before the failure stays";
    EXPECT_FALSE(PlayerPrefs::HasKey("UserId"));
    PlayerPrefs::SetDataDirectory({});
}

}  // namespace
