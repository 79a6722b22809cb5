#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "RunningServer.h"
#include "server/Base64.h"
#include "server/ChildProcess.h"
#include "server/ReplayCheck.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The money the reference run reaches, as the game itself reports it.
int ReferenceRunMoney() {
    const server::ChildOutcome outcome = server::ChildProcess::Run(
        {JALANAN_PROGRAM, "--replay", REFERENCE_REPLAY, "--headless"}, std::chrono::minutes(1));
    std::smatch money;
    const bool found =
        std::regex_search(outcome.output, money, std::regex(R"(summary: wave=\d+ money=(\d+))"));
    EXPECT_TRUE(found) << outcome.output << outcome.errors;
    return found ? std::stoi(money[1].str()) : -1;
}

std::string Body(int score, const std::optional<std::string>& replay) {
    nlohmann::json body{{"name", "Budi"}, {"score", score}};
    if (replay) {
        body["replay"] = server::Base64::Encode(*replay);
    }
    return body.dump();
}

// The service with the game program checking every submitted score.
class ReplayCheckedBoard : public ::testing::Test {
protected:
    explicit ReplayCheckedBoard(std::chrono::milliseconds timeLimit = std::chrono::minutes(1))
        : check({JALANAN_PROGRAM, timeLimit, 2, true}), installed(&check) {}

    httplib::Result Submit(int score, const std::optional<std::string>& replay) {
        httplib::Client client = service->Client();
        client.set_read_timeout(std::chrono::minutes(1));
        return client.Post(EntriesPath(BoardKey()), Body(score, replay), "application/json");
    }
    void ExpectRefused(const httplib::Result& reply, int status, const std::string& reason) {
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, status) << reply->body;
        EXPECT_NE(nlohmann::json::parse(reply->body).value("error", "").find(reason), std::string::npos)
            << reply->body;
    }
    bool Stored() { return !service->Store().Top(BoardKey(), 10).empty(); }

    struct Installed {
        explicit Installed(const server::ReplayCheck* check) { server::ReplayCheck::Install(check); }
        ~Installed() { server::ReplayCheck::Install(nullptr); }
    };

    server::ReplayCheck check;
    Installed installed;
    std::unique_ptr<RunningServer> service = std::make_unique<RunningServer>();
    const std::string replay = ReadFile(REFERENCE_REPLAY);
};

TEST_F(ReplayCheckedBoard, AdmitsTheScoreTheReplayReachesAndRefusesOneAboveIt) {
    const int money = ReferenceRunMoney();
    ASSERT_GT(money, 0);
    ExpectRefused(
        Submit(money + 1, replay), 422,
        "reaches money " + std::to_string(money) + ", less than the score " + std::to_string(money + 1));
    EXPECT_FALSE(Stored());
    const httplib::Result admitted = Submit(money, replay);
    ASSERT_TRUE(admitted);
    EXPECT_EQ(admitted->status, 200) << admitted->body;
    EXPECT_EQ(nlohmann::json::parse(admitted->body)["score"], money);
}

TEST_F(ReplayCheckedBoard, RefusesScoresWithoutAReplayOrWithABrokenOne) {
    std::string damaged = replay;
    damaged[damaged.size() - 40] ^= 0x10;
    ExpectRefused(Submit(10, std::nullopt), 400, "only with the replay of the run that reached it");
    ExpectRefused(Submit(10, damaged), 400, "replay is not a usable replay file: bad checksum");
    ExpectRefused(Submit(10, replay.substr(0, 10)), 400, "truncated");
    httplib::Client client = service->Client();
    const std::string notBase64 = R"({"name":"Budi","score":10,"replay":"not base64!"})";
    ExpectRefused(client.Post(EntriesPath(BoardKey()), notBase64, "application/json"), 400,
                  "replay must be the base64 of a replay file");
    EXPECT_FALSE(Stored());
}

class SlowReplayCheckedBoard : public ReplayCheckedBoard {
protected:
    SlowReplayCheckedBoard() : ReplayCheckedBoard(std::chrono::milliseconds(1)) {}
};

TEST_F(SlowReplayCheckedBoard, RefusesAReplayThatTakesLongerThanTheLimit) {
    ExpectRefused(Submit(10, replay), 422, "takes longer than");
    EXPECT_FALSE(Stored());
}

// Off by default: a replay sent along is neither needed nor looked at.
TEST(UncheckedBoard, AdmitsScoresWithOrWithoutAReplay) {
    ASSERT_EQ(server::ReplayCheck::Installed(), nullptr);
    RunningServer service;
    httplib::Client client = service.Client();
    EXPECT_EQ(client.Post(EntriesPath(BoardKey()), Body(5, std::nullopt), "application/json")->status, 200);
    EXPECT_EQ(
        client.Post(EntriesPath(BoardKey()), Body(999999, ReadFile(REFERENCE_REPLAY)), "application/json")
            ->status,
        200);
    EXPECT_EQ(service.Store().Top(BoardKey(), 1).front().score, 999999);
}

}  // namespace
