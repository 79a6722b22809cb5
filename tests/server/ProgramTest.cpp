#include <gtest/gtest.h>
#include <httplib.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <string>
#include <vector>

#include "LeaderboardProgram.h"
#include "RunningServer.h"
#include "ServerProcess.h"
#include "TempFolder.h"
#include "server/SqliteBoardStore.h"

using namespace std::chrono_literals;

namespace {

int PortFromLog(const std::string& log) {
    const std::string marker = "listening on http://127.0.0.1:";
    return std::stoi(log.substr(log.find(marker) + marker.size()));
}

}  // namespace

// The real program: started with its default database place, it answers, then stops on each of the
// two stop signals with a clean exit.
TEST(LeaderboardProgram, ServesUntilAStopSignalAndExitsCleanly) {
    for (const auto& [signal, name] : {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGINT, "SIGINT"}}) {
        SCOPED_TRACE(name);
        TempFolder dataHome;
        ServerProcess program({LEADERBOARD_SERVER_PROGRAM, "--host", "127.0.0.1", "--port", "0"},
                              {"XDG_DATA_HOME=" + dataHome.Path().string()});
        const auto started = program.ReadLogUntil("listening on http://127.0.0.1:", 20s);
        ASSERT_TRUE(started) << program.Log();
        program.ReadLogUntil("\n", 1s);

        httplib::Client client("127.0.0.1", PortFromLog(program.Log()));
        client.set_read_timeout(5s);
        const httplib::Result health = client.Get("/health");
        ASSERT_TRUE(health);
        EXPECT_EQ(health->status, 200);
        EXPECT_EQ(JsonBody(health), nlohmann::json({{"ok", true}}));

        program.Signal(signal);
        EXPECT_EQ(program.WaitForExit(20s), 0);
        const std::string log = program.Log();
        const auto database = dataHome.Path() / "jalanan" / "leaderboard.db";
        EXPECT_NE(log.find("leaderboard database: " + database.string()), std::string::npos) << log;
        EXPECT_NE(log.find("\"GET /health\" 200"), std::string::npos) << log;
        EXPECT_NE(log.find(std::string("stopping on ") + name), std::string::npos) << log;
        EXPECT_NE(log.find("stopped"), std::string::npos) << log;
        EXPECT_TRUE(std::filesystem::is_regular_file(database));
    }
}

TEST(LeaderboardProgram, ExitsWithAnErrorNamingWhatItCannotUse) {
    TempFolder folder;
    RunningServer portHolder;
    const std::string takenPort = std::to_string(portHolder.Port());
    const std::string freshDatabase = (folder.Path() / "fresh.db").string();
    const std::string storeRule = "the store must be sqlite:PATH or redis://HOST:PORT";
    struct Case {
        std::string what;
        std::vector<std::string> arguments;
        std::string error;
        int status = 1;
    };
    const std::vector<Case> cases = {
        {"a folder as the database",
         {LEADERBOARD_SERVER_PROGRAM, "--port", "0", "--db", folder.Path().string()},
         "cannot open leaderboard database " + folder.Path().string()},
        {"a folder as the SQLite store",
         {LEADERBOARD_SERVER_PROGRAM, "--port", "0", "--store", "sqlite:" + folder.Path().string()},
         "cannot open leaderboard database " + folder.Path().string()},
        {"a port in use",
         {LEADERBOARD_SERVER_PROGRAM, "--port", takenPort, "--db", freshDatabase},
         "cannot listen on 127.0.0.1:" + takenPort},
        {"an unknown kind of store",
         {LEADERBOARD_SERVER_PROGRAM, "--port", "0", "--store", "mysql://127.0.0.1:3306"},
         storeRule + ", not \"mysql://127.0.0.1:3306\""},
        {"a Redis address without a port",
         {LEADERBOARD_SERVER_PROGRAM, "--port", "0", "--store", "redis://127.0.0.1"},
         storeRule + ", not \"redis://127.0.0.1\""},
        {"two stores at once",
         {LEADERBOARD_SERVER_PROGRAM, "--port", "0", "--db", freshDatabase, "--store",
          "redis://127.0.0.1:6379"},
         "excludes",
         static_cast<int>(CLI::ExitCodes::ExcludesError)},
        {"refusing unverified scores without checking any",
         {LEADERBOARD_SERVER_PROGRAM, "--port", "0", "--db", freshDatabase, "--require-verified"},
         "--require-verified requires --verify-replays",
         static_cast<int>(CLI::ExitCodes::RequiresError)},
        {"no workers to serve connections",
         {LEADERBOARD_SERVER_PROGRAM, "--port", "0", "--db", freshDatabase, "--workers", "0"},
         "--workers",
         static_cast<int>(CLI::ExitCodes::ValidationError)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerProcess program(c.arguments, {});
        EXPECT_EQ(program.WaitForExit(20s), c.status);
        EXPECT_NE(program.Log().find(c.error), std::string::npos) << program.Log();
    }
}

// --db PATH is the short form of --store sqlite:PATH.
TEST(LeaderboardProgram, KeepsTheBoardsInTheSqliteFileItIsGiven) {
    TempFolder folder;
    const std::string file = (folder.Path() / "boards.db").string();
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--db", file}, std::vector<std::string>{"--store", "sqlite:" + file}}) {
        SCOPED_TRACE(options[0]);
        std::filesystem::remove(file);
        LeaderboardProgram program(LEADERBOARD_SERVER_PROGRAM, options);
        EXPECT_EQ(program.Client()
                      .Post(EntriesPath(BoardKey()), SubmissionBody("Budi", 5), "application/json")
                      ->status,
                  200);
        program.Process().Signal(SIGTERM);
        EXPECT_EQ(program.Process().WaitForExit(20s), 0);
        EXPECT_NE(program.Process().Log().find("leaderboard database: " + file), std::string::npos);
        server::SqliteBoardStore store(file);
        EXPECT_EQ(store.Top(BoardKey(), 10), (std::vector<server::RankedEntry>{{1, "Budi", 5}}));
    }
}
