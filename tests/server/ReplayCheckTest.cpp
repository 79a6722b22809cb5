#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "RawConnection.h"
#include "RunningServer.h"
#include "TempFolder.h"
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

// The replay file's checksum: CRC-32 of the data, stored at byte 12. The data follows the 16-byte
// header and, from format version 2 on (the version at byte 4), the build id (its length, then its
// bytes), which the checksum leaves out.
std::string WithFreshChecksum(std::string file) {
    const auto formatVersion = static_cast<unsigned char>(file[4]);
    const std::size_t dataStart = formatVersion >= 2 ? 17 + static_cast<unsigned char>(file[16]) : 16;
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t at = dataStart; at < file.size(); ++at) {
        crc ^= static_cast<unsigned char>(file[at]);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    crc = ~crc;
    for (int index = 0; index < 4; ++index) {
        file[12 + static_cast<std::size_t>(index)] = static_cast<char>(crc >> (8 * index));
    }
    return file;
}

// A recording whose result was changed afterwards: the refusal says what differs, and never the
// state hashes, which would tell a forger what to write.
TEST_F(ReplayCheckedBoard, NamesWhatDiffersInATamperedRecordingWithoutItsHashes) {
    // The result ends the file: wave, money, hits, frames (4 bytes each), game over, final hash.
    std::string richer = replay;
    richer[replay.size() - 21] ^= 0x40;
    std::string otherHash = replay;
    otherHash[replay.size() - 1] ^= 0x01;
    for (const auto& [tampered, difference] :
         {std::pair{WithFreshChecksum(richer), "(money differs)"},
          std::pair{WithFreshChecksum(otherHash), "(final state hash differs)"}}) {
        SCOPED_TRACE(difference);
        const httplib::Result refused = Submit(10, tampered);
        ExpectRefused(refused, 422, std::string("does not reproduce its own run ") + difference);
        EXPECT_FALSE(std::regex_search(refused->body, std::regex("[0-9a-f]{16}"))) << refused->body;
    }
    EXPECT_FALSE(Stored());
}

void AppendLittleEndian(std::string& bytes, std::uint64_t value, int size) {
    for (int index = 0; index < size; ++index) {
        bytes += static_cast<char>(value >> (8 * index));
    }
}

void AppendVarint(std::string& bytes, std::uint64_t value) {
    for (; value >= 0x80; value >>= 7) {
        bytes += static_cast<char>(value | 0x80);
    }
    bytes += static_cast<char>(value);
}

// Seventy bytes that once kept a check busy for its whole time limit: one frame in which the app
// loses the player 2^31 - 1 times.
std::string EndlessInterruptions() {
    std::string data;
    AppendLittleEndian(data, 5, 8);  // seed
    data += '\0';                    // no saved values
    AppendLittleEndian(data, 1, 4);  // one frame
    data += '\x81';                  // window record: focus held, interruptions
    data += '\0';
    AppendVarint(data, 0x7fffffff);
    data += '\x10';  // the frame, with its length changed from zero to 1/60 s
    AppendVarint(data, 0x3c888889);
    AppendLittleEndian(data, 0, 4);  // no checkpoints
    data += std::string(25, '\0');   // result
    std::string file = "JLRP";
    AppendLittleEndian(file, 1, 2);
    AppendLittleEndian(file, 0, 2);
    AppendLittleEndian(file, data.size(), 4);
    AppendLittleEndian(file, 0, 4);
    return WithFreshChecksum(file + data);
}

TEST_F(ReplayCheckedBoard, RefusesAReplayNoRealRunCouldHaveRecordedAsAnUnusableFile) {
    ExpectRefused(Submit(10, EndlessInterruptions()), 400,
                  "replay is not a usable replay file: damaged: frame 0 has 2147483647 focus changes");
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

// A stand-in for the game that takes its time over every replay and then reports a run.
class SlowGame {
public:
    SlowGame() {
        std::ofstream(program)
            << "#!/bin/sh\nsleep 2\necho 'summary: wave=1 money=999 hits=0 frames=9 gameover=0'\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    const std::filesystem::path& Program() const { return program; }

private:
    TempFolder folder;
    std::filesystem::path program = folder.Path() / "slow-game";
};

std::string RawSubmission(int score) {
    const std::string body = Body(score, std::string("any replay"));
    return "POST " + EntriesPath(BoardKey()) +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           body;
}

// One client address cannot take both checks with two submissions of its own; a client from
// another address still gets the one left, and with both taken everyone is told when to come back.
TEST(ReplayCheckSlots, GiveEachClientAddressOneCheckAtATime) {
    const SlowGame game;
    const server::ReplayCheck check({game.Program(), std::chrono::seconds(30), 2, false});
    server::ReplayCheck::Install(&check);
    RunningServer service;
    server::ReplayCheck::Install(nullptr);
    RawConnection first(service.Port(), std::chrono::seconds(10), "127.0.0.7");
    first.Send(RawSubmission(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    RawConnection again(service.Port(), std::chrono::seconds(10), "127.0.0.7");
    again.Send(RawSubmission(6));
    const std::string refused = again.ReadReply();
    EXPECT_TRUE(refused.starts_with("HTTP/1.1 503")) << refused;
    EXPECT_NE(refused.find("Retry-After: "), std::string::npos) << refused;
    EXPECT_NE(refused.find("a replay check of this address is still running"), std::string::npos) << refused;

    RawConnection other(service.Port(), std::chrono::seconds(10), "127.0.0.8");
    other.Send(RawSubmission(7));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    RawConnection third(service.Port(), std::chrono::seconds(10), "127.0.0.9");
    third.Send(RawSubmission(8));
    const std::string full = third.ReadReply();
    EXPECT_TRUE(full.starts_with("HTTP/1.1 503")) << full;
    EXPECT_NE(full.find("every replay check is busy"), std::string::npos) << full;

    EXPECT_TRUE(first.ReadReply().starts_with("HTTP/1.1 200"));
    EXPECT_TRUE(other.ReadReply().starts_with("HTTP/1.1 200"));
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
