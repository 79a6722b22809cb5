/*
 * Checks that boards survive a restart of the service and that the database file is put, created
 * and reported where it should be. The restart test goes through HTTP and runs once with each
 * store; the others use SqliteBoardStore or DataFolder directly. The SQLite tests keep their files
 * inside a TempFolder, which the store under test must not outlive.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "RunningServer.h"
#include "TempFolder.h"
#include "TestStores.h"
#include "server/DataFolder.h"
#include "server/SqliteBoardStore.h"
#include "server/StoreError.h"

using nlohmann::json;
using server::DataFolder;

using LeaderboardRestart = EachStore;
INSTANTIATE_FOR_EACH_STORE(LeaderboardRestart);

// Budi and Citra tie at 500 and Budi came first, so the board reads Ani, Budi, Citra. Comparing
// the whole JSON body from before and after the restart covers ranks, names and scores at once.
TEST_P(LeaderboardRestart, KeepsEntriesAndTheirOrderAcrossARestartOfTheService) {
    RunningServer service(GetParam());
    const std::string board = EntriesPath(BoardKey());
    for (const auto& [name, score] :
         std::vector<std::pair<std::string, int>>{{"Budi", 500}, {"Ani", 700}, {"Citra", 500}}) {
        ASSERT_EQ(service.Client().Post(board, SubmissionBody(name, score), "application/json")->status, 200);
    }
    const json before = JsonBody(service.Client().Get(board));

    service.Restart();

    EXPECT_EQ(JsonBody(service.Client().Get(board)), before);
    // Who reached a score first is kept too: a tie made after the restart ranks last of the three.
    EXPECT_EQ(JsonBody(service.Client().Post(board, SubmissionBody("Dewi", 500), "application/json")),
              json({{"name", "Dewi"}, {"score", 500}, {"rank", 4}}));
}

TEST(LeaderboardStorage, CreatesMissingFoldersForTheDatabase) {
    TempFolder folder;
    const auto file = folder.Path() / "data" / "jalanan" / "leaderboard.db";
    {
        // The inner block closes this store, so the second one has to find the entry in the file.
        // Two folder levels are missing here, data and jalanan.
        server::SqliteBoardStore store(file);
        store.Submit(BoardKey(), "Budi", 5);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    server::SqliteBoardStore reopened(file);
    EXPECT_EQ(reopened.Top(BoardKey(), 10), (std::vector<server::RankedEntry>{{1, "Budi", 5}}));
}

TEST(LeaderboardStorage, NamesTheFileItCannotOpen) {
    TempFolder folder;
    const auto plainFile = folder.Path() / "plain";
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // store opens the path.
    std::ofstream(plainFile) << "not a folder";
    const auto garbage = folder.Path() / "garbage.db";
    std::ofstream(garbage) << std::string(4096, 'x');
    struct Case {
        std::string what;
        std::filesystem::path file;
        // The path the message must show: the file, or the folder that could not be made for it.
        std::filesystem::path named;
    };
    const std::vector<Case> cases = {
        {"a file in the way of a folder", plainFile / "leaderboard.db", plainFile},
        {"a folder, not a file", folder.Path(), folder.Path()},
        {"not a database", garbage, garbage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            server::SqliteBoardStore store(c.file);
            ADD_FAILURE() << "opened " << c.file;
        } catch (const server::StoreError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named.string()), std::string::npos) << error.what();
        }
    }
}

TEST(DataFolder, PutsTheDatabaseInTheUsersDataFolder) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::filesystem::path expected;
    };
    // A null pointer stands for an unset variable. The first folder counts only as an absolute
    // path; when it is null, empty or relative, .local/share under the home folder is used
    // instead.
    const std::vector<Case> cases = {
        {"/data/me", "/home/me", "/data/me/jalanan/leaderboard.db"},
        {nullptr, "/home/me", "/home/me/.local/share/jalanan/leaderboard.db"},
        {"", "/home/me", "/home/me/.local/share/jalanan/leaderboard.db"},
        {"relative/data", "/home/me", "/home/me/.local/share/jalanan/leaderboard.db"},
        {"/data/me", nullptr, "/data/me/jalanan/leaderboard.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(DataFolder::DefaultDatabasePath(c.xdgDataHome, c.home), c.expected);
    }
    // With neither folder usable there is nothing to fall back on; an empty home counts as a
    // missing one.
    EXPECT_THROW(DataFolder::DefaultDatabasePath(nullptr, nullptr), std::runtime_error);
    EXPECT_THROW(DataFolder::DefaultDatabasePath("relative", ""), std::runtime_error);
}
