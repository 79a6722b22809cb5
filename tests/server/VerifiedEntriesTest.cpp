/*
 * Checks that a replay is kept and served together with the score it proves, and goes when a
 * better score comes without one. VerifiedStore calls the stores directly, while VerifiedBoard
 * sends the same kind of submissions over HTTP with a ReplayCheck installed. Both run with SQLite
 * and with Redis.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "RunningServer.h"
#include "TempFolder.h"
#include "TestStores.h"
#include "server/Base64.h"
#include "server/ReplayCheck.h"

using nlohmann::json;

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
// which Submit below would send as no replay at all.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

json Row(int rank, const std::string& name, int score, bool verified) {
    return {{"rank", rank}, {"name", name}, {"score", score}, {"verified", verified}};
}

std::string ReplayPath(const std::string& name) {
    return "/api/boards/" + BoardKey() + "/entries/" + name + "/replay";
}

// A store of each kind, driven directly: the replay goes and comes with the score that is kept.
using VerifiedStore = EachStore;
INSTANTIATE_FOR_EACH_STORE(VerifiedStore);

TEST_P(VerifiedStore, KeepsTheReplayOfTheBestScoreAndDropsItForABetterUnverifiedOne) {
    TempFolder folder;
    const auto store = OpenTestStore(GetParam(), folder.Path() / "leaderboard.db");
    const std::string board = BoardKey();
    // Bytes a text column would cut short or change.
    const std::string first("JLRP\0\x01\xff first", 14);
    EXPECT_TRUE(store->Submit(board, "Budi", 100, first).verified);
    EXPECT_EQ(store->Replay(board, "Budi"), first);

    EXPECT_TRUE(store->Submit(board, "Budi", 200, "second").verified);
    EXPECT_EQ(store->Replay(board, "Budi"), "second");

    // Neither a lower nor an equal score touches the kept replay, with or without one of its own.
    EXPECT_TRUE(store->Submit(board, "Budi", 150, "lower").verified);
    // The answer describes the entry that is kept, not the one just sent: a submission without a
    // replay still comes back verified, because the 200 with its replay stays.
    EXPECT_TRUE(store->Submit(board, "Budi", 200).verified);
    EXPECT_EQ(store->Replay(board, "Budi"), "second");

    // 300 beats 200 but brings no replay, so the old one must go: it would prove a score that is
    // no longer shown.
    const server::RankedEntry raised = store->Submit(board, "Budi", 300);
    EXPECT_EQ(raised, (server::RankedEntry{1, "Budi", 300, false}));
    EXPECT_EQ(store->Replay(board, "Budi"), std::nullopt);

    store->Submit(board, "Ani", 250, "ani");
    EXPECT_EQ(store->Top(board, 10),
              (std::vector<server::RankedEntry>{{1, "Budi", 300, false}, {2, "Ani", 250, true}}));
    EXPECT_EQ(store->Replay(board, "Nobody"), std::nullopt);
    // Ani does have a replay, but on the other board; the name alone must not find it.
    EXPECT_EQ(store->Replay(BoardKey('1'), "Ani"), std::nullopt);
}

// The service with replay checking on, as `--verify-replays` without `--require-verified` runs it.
class VerifiedBoard : public EachStore {
protected:
    void SetUp() override {
        EachStore::SetUp();
        // A skip or failure in the base SetUp does not stop this one, so it is checked before a
        // service is started on a Redis that may not be there.
        if (!IsSkipped() && !HasFatalFailure()) {
            service = std::make_unique<RunningServer>(GetParam());
        }
    }

    // An empty replay leaves the field out of the body. Replays are binary, which JSON text cannot
    // carry, hence the Base64. The long read timeout leaves time for the replay to be checked
    // before the answer comes.
    httplib::Result Submit(const std::string& name, int score, const std::string& replay) {
        json body{{"name", name}, {"score", score}};
        if (!replay.empty()) {
            body["replay"] = server::Base64::Encode(replay);
        }
        httplib::Client client = service->Client();
        client.set_read_timeout(std::chrono::minutes(1));
        return client.Post(EntriesPath(BoardKey()), body.dump(), "application/json");
    }

    // Ties the installed check to the fixture's lifetime, so no later test is left with a pointer
    // to a destroyed one.
    struct Installed {
        explicit Installed(const server::ReplayCheck* check) { server::ReplayCheck::Install(check); }
        ~Installed() { server::ReplayCheck::Install(nullptr); }
    };

    // The order of these members matters. The check is installed before SetUp starts the service,
    // and as members are destroyed in reverse, the service goes first, then the check is
    // uninstalled, and only then destroyed.
    server::ReplayCheck check{{JALANAN_PROGRAM, std::chrono::minutes(1), 2, false}};
    Installed installed{&check};
    std::unique_ptr<RunningServer> service;
    const std::string replay = ReadFile(REFERENCE_REPLAY);
};
INSTANTIATE_FOR_EACH_STORE(VerifiedBoard);

TEST_P(VerifiedBoard, MarksScoresWhoseReplayVerifiedAndServesThatReplay) {
    ASSERT_EQ(Submit("Budi", 10, replay)->status, 200);
    ASSERT_EQ(Submit("Ani", 5, "")->status, 200);
    httplib::Client client = service->Client();
    EXPECT_EQ(JsonBody(client.Get(EntriesPath(BoardKey()))),
              json::array({Row(1, "Budi", 10, true), Row(2, "Ani", 5, false)}));

    const httplib::Result served = client.Get(ReplayPath("Budi"));
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);
    EXPECT_EQ(served->get_header_value("Content-Type"), "application/octet-stream");
    // Compared as a bool so that a failure prints the two sizes instead of the binary contents.
    EXPECT_TRUE(served->body == replay)
        << served->body.size() << " bytes served, " << replay.size() << " sent";

    const json notFound = {{"error", "not found"}};
    // An entry without a replay and a player who is not on the board get the same 404. A malformed
    // name, here one with a space once decoded, or a malformed board key gets a 400.
    EXPECT_EQ(client.Get(ReplayPath("Ani"))->status, 404);
    EXPECT_EQ(JsonBody(client.Get(ReplayPath("Ani"))), notFound);
    EXPECT_EQ(JsonBody(client.Get(ReplayPath("Nobody"))), notFound);
    EXPECT_EQ(client.Get(ReplayPath("Bu%20di"))->status, 400);
    EXPECT_EQ(client.Get("/api/boards/xyz/entries/Budi/replay")->status, 400);

    // A better score without a replay takes the mark and the replay away.
    ASSERT_EQ(Submit("Budi", 20, "")->status, 200);
    EXPECT_EQ(JsonBody(client.Get(EntriesPath(BoardKey()))),
              json::array({Row(1, "Budi", 20, false), Row(2, "Ani", 5, false)}));
    EXPECT_EQ(JsonBody(client.Get(ReplayPath("Budi"))), notFound);
}

}  // namespace
