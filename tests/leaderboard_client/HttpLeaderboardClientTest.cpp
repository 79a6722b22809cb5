/*
 * Tests the HTTP leaderboard client over real loopback connections: against a local service, a
 * server with canned replies, and bare ports that stay silent or answer by hand. Callbacks run
 * only from Poll, so most tests send requests with an Answers recorder and poll until enough
 * outcomes are in. They cover failure kinds, threads and destruction, the request queue, the
 * separate timeout for uploads with a replay, and the choice of service address. Process-wide
 * state, the replay check and the address variable, is put back after use.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CannedServer.h"
#include "LocalService.h"
#include "LoopbackPort.h"
#include "Outcome.h"
#include "TestSupport.h"
#include "engine/core/LogCapture.h"
#include "server/ReplayCheck.h"
#include "services/leaderboard/HttpLeaderboardClient.h"

using namespace services::leaderboard;

using Kind = LeaderboardFailure::Kind;
using namespace std::chrono_literals;

namespace {

HttpLeaderboardSettings SettingsFor(const std::string& url) {
    HttpLeaderboardSettings settings;
    settings.baseUrl = url;
    return settings;
}

// Records every outcome of one client's requests, in the order the callbacks ran.
struct Answers {
    std::vector<Outcome> outcomes;

    // The callbacks hold this, so an Answers must stay in place until they have run or the client
    // has dropped them.
    UploadCallback Upload() {
        return [this](const UploadResult& r) { outcomes.push_back(Outcome::Of(r)); };
    }
    FetchCallback Fetch() {
        return [this](const FetchResult& r) { outcomes.push_back(Outcome::Of(r)); };
    }
    ReachabilityCallback Reach() {
        return [this](const ReachabilityResult& r) { outcomes.push_back(Outcome::Of(r)); };
    }
    bool AtLeast(std::size_t count) const { return outcomes.size() >= count; }
};

TEST(HttpLeaderboardClient, TellsWhetherTheServiceAnswers) {
    LocalService service;
    // A port made with false ends in Unreachable; one made with true, as in later tests, takes the
    // connection and stays silent until told to answer.
    LoopbackPort closed(false);
    HttpLeaderboardClient client(SettingsFor(closed.Url()));
    Answers answers;

    client.TestReachability(answers.Reach());
    ASSERT_TRUE(PollUntil(client, [&] { return answers.AtLeast(1); }));
    ASSERT_TRUE(client.SetBaseUrl(service.Url()));
    client.TestReachability(answers.Reach());
    ASSERT_TRUE(PollUntil(client, [&] { return answers.AtLeast(2); }));

    EXPECT_EQ(answers.outcomes[0], Outcome::Failed(Kind::Unreachable));
    EXPECT_EQ(answers.outcomes[1], Outcome::Entries({}));
}

TEST(HttpLeaderboardClient, GivesUpOnAServiceThatNeverAnswers) {
    LoopbackPort silent(true);
    HttpLeaderboardClient client(SettingsFor(silent.Url()));
    // The second value is the time allowed for a reply, the 200 ms that the log message below
    // quotes.
    client.SetTimeouts(1000ms, 200ms);
    engine::LogCapture log;
    Answers answers;

    client.UploadEntry(BoardKey(), "Budi", 10, answers.Upload());
    client.FetchEntries(BoardKey(), 5, answers.Fetch());
    client.TestReachability(answers.Reach());
    ASSERT_TRUE(PollUntil(client, [&] { return answers.AtLeast(3); }));

    const std::vector<Outcome> timedOut(3, Outcome::Failed(Kind::Timeout));
    EXPECT_EQ(answers.outcomes, timedOut);
    EXPECT_TRUE(log.Contains("Leaderboard reachability test failed: timed out: no reply from " +
                             silent.Url() + " within 200 ms"));
}

struct MalformedCase {
    std::string what;
    int status;
    std::string body;
};

TEST(HttpLeaderboardClient, FailsEveryRequestWhoseReplyIsNotTheService) {
    // Status 200 throughout, so only the body can give them away. The long one is an empty JSON
    // array padded with 70 * 1024 spaces: valid in shape, refused for its size.
    const std::vector<MalformedCase> cases = {
        {"a web page", 200, "<html><body>Welcome to the router</body></html>"},
        {"JSON of another shape", 200, R"({"status":"fine","entries":[]})"},
        {"cut short", 200, R"([{"rank":1,"name":"Bu)"},
        {"a reply too long to hold", 200, "[" + std::string(70 * 1024, ' ') + "]"},
    };
    for (const MalformedCase& malformed : cases) {
        SCOPED_TRACE(malformed.what);
        CannedServer canned(malformed.status, malformed.body);
        HttpLeaderboardClient client(SettingsFor(canned.Url()));
        Answers answers;

        // The same body answers all three requests, so each kind has to check its own reply.
        client.UploadEntry(BoardKey(), "Budi", 10, answers.Upload());
        client.FetchEntries(BoardKey(), 5, answers.Fetch());
        client.TestReachability(answers.Reach());
        ASSERT_TRUE(PollUntil(client, [&] { return answers.AtLeast(3); }));

        EXPECT_EQ(answers.outcomes, std::vector<Outcome>(3, Outcome::Failed(Kind::BadResponse)));
    }
}

TEST(HttpLeaderboardClient, ReportsAnErrorStatusWithTheServiceText) {
    // The text inside "error" goes to the log; the outcome is compared by kind and status.
    CannedServer failing(500, R"({"error":"disk full"})");
    HttpLeaderboardClient client(SettingsFor(failing.Url()));
    engine::LogCapture log;
    Answers answers;

    client.UploadEntry(BoardKey(), "Budi", 10, answers.Upload());
    ASSERT_TRUE(PollUntil(client, [&] { return answers.AtLeast(1); }));

    EXPECT_EQ(answers.outcomes[0], Outcome::Failed(Kind::HttpStatus, 500));
    EXPECT_TRUE(log.Contains("Leaderboard upload failed: HTTP 500: disk full"));
}

TEST(HttpLeaderboardClient, FailsAReplyThatIsNotHttp) {
    LoopbackPort port(true);
    HttpLeaderboardClient client(SettingsFor(port.Url()));
    Answers answers;

    client.TestReachability(answers.Reach());
    // The connection must have been accepted first, as AnswerLast writes to the one accepted most
    // recently.
    ASSERT_TRUE(port.AcceptOne(2s));
    port.AnswerLast("SSH-2.0-OpenSSH_9.2\r\n\r\n");
    ASSERT_TRUE(PollUntil(client, [&] { return answers.AtLeast(1); }));

    EXPECT_EQ(answers.outcomes[0], Outcome::Failed(Kind::BadResponse));
}

// The menu's cycle: the upload's callback asks for the board and the health check.
TEST(HttpLeaderboardClient, RunsCallbacksOnlyInsidePollOnThePollingThread) {
    LocalService service;
    HttpLeaderboardClient client(SettingsFor(service.Url()));
    const std::thread::id gameThread = std::this_thread::get_id();
    // True only while Poll runs, so a callback that finds it false was called from somewhere else.
    bool polling = false;
    int outsidePoll = 0;
    int offThread = 0;
    Answers answers;
    const auto check = [&] {
        outsidePoll += polling ? 0 : 1;
        offThread += std::this_thread::get_id() == gameThread ? 0 : 1;
    };
    const auto fetched = answers.Fetch();
    const auto reached = answers.Reach();

    client.UploadEntry(BoardKey('3'), "Budi", 1500, [&](const UploadResult& result) {
        check();
        answers.outcomes.push_back(Outcome::Of(result));
        // Asked for from inside a callback, so Poll has to cope with requests being added while it
        // delivers answers.
        client.FetchEntries(BoardKey('3'), 5, [&, fetched](const FetchResult& r) {
            check();
            fetched(r);
        });
        client.TestReachability([&, reached](const ReachabilityResult& r) {
            check();
            reached(r);
        });
    });
    // This one fails on its key without reaching the service, yet its failure too has to wait for
    // Poll; it is ready first and becomes outcomes[0].
    client.FetchEntries("not a key", 5, [&, fetched](const FetchResult& r) {
        check();
        fetched(r);
    });
    // Long enough for the loopback service to have answered; nothing may run without a Poll.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(answers.outcomes.empty());

    // PollUntil would not do here: the flag has to be raised and lowered round each single Poll.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!answers.AtLeast(4) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
        polling = true;
        client.Poll();
        polling = false;
    }
    ASSERT_TRUE(answers.AtLeast(4));
    EXPECT_EQ(outsidePoll, 0);
    EXPECT_EQ(offThread, 0);
    EXPECT_EQ(answers.outcomes[0], Outcome::Failed(Kind::InvalidRequest));
    EXPECT_EQ(answers.outcomes[1], Outcome::Entries({{1, "Budi", 1500}}));
    // The board and the health check go side by side, so their answers come in either order.
    const Outcome board = Outcome::Entries({{1, "Budi", 1500}});
    const Outcome healthy = Outcome::Entries({});
    // Compared whole, so a fifth outcome, such as from a callback run twice, would fail as well.
    const std::vector<Outcome> lastTwo(answers.outcomes.begin() + 2, answers.outcomes.end());
    EXPECT_TRUE(lastTwo == (std::vector<Outcome>{board, healthy}) ||
                lastTwo == (std::vector<Outcome>{healthy, board}))
        << ::testing::PrintToString(lastTwo);
}

// Records on which thread the callback it rides in is destroyed.
struct DropWitness {
    std::thread::id* droppedOn;
    ~DropWitness() { *droppedOn = std::this_thread::get_id(); }
};

TEST(HttpLeaderboardClient, DestructionDropsOwedCallbacksWithoutWaitingForAStalledService) {
    LoopbackPort silent(true);
    auto client = std::make_unique<HttpLeaderboardClient>(SettingsFor(silent.Url()));
    client->SetTimeouts(1000ms, 30000ms);
    int ran = 0;
    std::thread::id droppedOn;
    // Shared, so that copying the callback does not destroy a witness; it dies with the last copy
    // and records that thread.
    auto witness = std::make_shared<DropWitness>(&droppedOn);
    client->TestReachability([&ran, witness](const ReachabilityResult&) { ++ran; });
    // Gives up the test's own share; otherwise the witness would live on after the client and
    // droppedOn would stay unset.
    witness.reset();
    client->FetchEntries(BoardKey(), 5, [&ran](const FetchResult&) { ++ran; });
    client->UploadEntry(BoardKey(), "Budi", 10, [&ran](const UploadResult&) { ++ran; });
    ASSERT_TRUE(silent.AcceptOne(2s)) << "the first request never reached the port";

    std::thread::id destroyedOn;
    // Destroyed on a second thread so that a hang shows as a failed wait, and so that the recorded
    // id tells this destruction apart from a drop on any other thread.
    auto destroyed = std::async(std::launch::async, [&] {
        destroyedOn = std::this_thread::get_id();
        client.reset();
    });
    // Far below the read timeout: the request in flight is cut short, not waited out.
    ASSERT_EQ(destroyed.wait_for(5s), std::future_status::ready);

    EXPECT_EQ(ran, 0);
    EXPECT_EQ(droppedOn, destroyedOn);
}

TEST(HttpLeaderboardClient, FailsRequestsBeyondTheQueueAtOnce) {
    LoopbackPort silent(true);
    HttpLeaderboardSettings settings = SettingsFor(silent.Url());
    settings.maxWaitingRequests = 2;
    settings.readTimeout = 30000ms;
    HttpLeaderboardClient client(settings);
    Answers answers;

    client.TestReachability(answers.Reach());
    // Waits until the first request has left the queue. Then two more fill the two places and the
    // fourth finds no room.
    ASSERT_TRUE(silent.AcceptOne(2s));
    client.TestReachability(answers.Reach());
    client.TestReachability(answers.Reach());
    client.TestReachability(answers.Reach());

    // Poll answers how many callbacks it ran: only the refused request has an outcome, the other
    // three are still open.
    EXPECT_EQ(client.Poll(), 1);
    EXPECT_EQ(answers.outcomes, std::vector<Outcome>{Outcome::Failed(Kind::QueueFull)});
}

// A service that takes an upload and never answers it still answers the board and the health check
// while the upload waits out its long read timeout: no request waits behind another of another kind.
TEST(HttpLeaderboardClient, AnswersAFetchAndAHealthCheckWhileAnUploadIsStalled) {
    LoopbackPort port(true);
    HttpLeaderboardSettings settings = SettingsFor(port.Url());
    settings.readTimeout = 30000ms;
    HttpLeaderboardClient client(settings);
    Answers uploads;
    Answers others;

    client.UploadEntry(BoardKey(), "Budi", 10, uploads.Upload());
    ASSERT_TRUE(port.AcceptOne(2s)) << "the upload never reached the port";
    // The upload's connection stays open and unanswered from here on, so each further AcceptOne
    // shows a request that went out beside it.
    client.FetchEntries(BoardKey(), 5, others.Fetch());
    ASSERT_TRUE(port.AcceptOne(2s)) << "the fetch waits behind the upload";
    // The body is 2 bytes, as Content-Length says; the health reply below is 11.
    port.AnswerLast("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n[]");
    client.TestReachability(others.Reach());
    ASSERT_TRUE(port.AcceptOne(2s)) << "the health check waits behind the upload";
    port.AnswerLast("HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\n{\"ok\":true}");
    ASSERT_TRUE(PollUntil(client, [&] { return others.AtLeast(2); }));

    EXPECT_EQ(others.outcomes, (std::vector<Outcome>{Outcome::Entries({}), Outcome::Entries({})}));
    EXPECT_TRUE(uploads.outcomes.empty()) << "the upload is still waiting for its answer";
}

// The service plays an upload's replay back before it answers, which takes longer than any other
// answer: such an upload waits for its own, longer timeout.
TEST(HttpLeaderboardClient, WaitsLongerForAnUploadThatCarriesAReplay) {
    LoopbackPort silent(true);
    HttpLeaderboardSettings settings = SettingsFor(silent.Url());
    settings.readTimeout = 100ms;
    settings.checkedUploadTimeout = 30000ms;
    HttpLeaderboardClient client(settings);
    Answers plain;
    Answers checked;

    client.UploadEntry(BoardKey(), "Budi", 10, plain.Upload());
    // Shows first that the 100 ms limit is in force, without which the longer wait below would
    // prove nothing.
    ASSERT_TRUE(PollUntil(client, [&] { return plain.AtLeast(1); }));
    EXPECT_EQ(plain.outcomes, std::vector<Outcome>{Outcome::Failed(Kind::Timeout)});

    // Four bytes are enough to make this an upload with a replay, as the silent port never looks
    // at them.
    client.UploadEntry(BoardKey(), "Budi", 10, ReplayBytes{'J', 'L', 'R', 'P'}, checked.Upload());
    // PollUntil gives false when time runs out: 1000 ms is ten times the plain timeout and far
    // below the 30000 ms one.
    EXPECT_FALSE(PollUntil(
        client, [&] { return checked.AtLeast(1); }, 1000ms))
        << "given up after the plain read timeout";
}

// Against a service that checks replays: a score sent with the run that reached it comes back verified
// and its replay can be downloaded byte for byte; a score sent without one stays unverified and has
// no replay to download; a name that is not one is refused before anything is sent.
TEST(HttpLeaderboardClient, PublishesAVerifiedScoreWithItsReplayAndDownloadsThatReplay) {
    struct Installed {
        // Install sets a process-wide check; the destructor takes it out again even when an ASSERT
        // leaves the test early.
        explicit Installed(const server::ReplayCheck* check) { server::ReplayCheck::Install(check); }
        ~Installed() { server::ReplayCheck::Install(nullptr); }
    };
    const server::ReplayCheck check({JALANAN_PROGRAM, std::chrono::minutes(1), 1, false});
    // Order matters: made after check and before service, so on the way out the service goes
    // first, then the installation, and the check it points to last.
    const Installed installed(&check);
    LocalService service;
    HttpLeaderboardClient client(SettingsFor(service.Url()));
    std::ifstream file(REFERENCE_REPLAY, std::ios::binary);
    const ReplayBytes run{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Answers answers;
    std::map<std::string, ReplayResult> downloads;
    const auto download = [&](const std::string& name) {
        client.FetchReplay(BoardKey(), name, [&, name](const ReplayResult& result) {
            // Answers may come in any order, so they are kept by name; operator[] would need a
            // ReplayResult that can be made empty.
            downloads.insert_or_assign(name, result);
        });
    };

    client.UploadEntry(BoardKey(), "Budi", 100, run, answers.Upload());
    client.UploadEntry(BoardKey(), "Ani", 50, answers.Upload());
    // Checking a replay takes time, hence the 60 s; the board and the downloads below depend on
    // both uploads being done.
    ASSERT_TRUE(PollUntil(
        client, [&] { return answers.AtLeast(2); }, 60s));
    client.FetchEntries(BoardKey(), 5, answers.Fetch());
    for (const char* name : {"Budi", "Ani", "<b>Budi"}) {
        download(name);
    }
    ASSERT_TRUE(PollUntil(client, [&] { return answers.AtLeast(3) && downloads.size() == 3; }));

    EXPECT_TRUE(answers.outcomes[0].ok && answers.outcomes[1].ok) << "both scores admitted";
    EXPECT_EQ(answers.outcomes[2], Outcome::Entries({{1, "Budi", 100, true}, {2, "Ani", 50, false}}));
    const ReplayResult& kept = downloads.at("Budi");
    ASSERT_TRUE(kept.Ok()) << kept.failure().Describe();
    EXPECT_TRUE(kept.value() == run) << kept.value().size() << " bytes of " << run.size();
    // Ani has a score without a replay, so the service answers 404; the name with markup is
    // refused by the client itself.
    EXPECT_EQ(downloads.at("Ani").failure().status, 404);
    EXPECT_EQ(downloads.at("<b>Budi").failure().kind, Kind::InvalidRequest);
}

// Restores the address variable as it was before the test.
class AddressVariable : public testing::Test {
protected:
    void SetUp() override {
        const char* value = getenv(HttpLeaderboardSettings::urlVariable);
        // Copied at once, because setenv may overwrite what getenv points to. An empty optional
        // means unset, which TearDown restores with unsetenv.
        before = value ? std::optional<std::string>(value) : std::nullopt;
    }
    void TearDown() override {
        if (before) {
            setenv(HttpLeaderboardSettings::urlVariable, before->c_str(), 1);
        } else {
            unsetenv(HttpLeaderboardSettings::urlVariable);
        }
    }
    std::optional<std::string> before;
};

TEST_F(AddressVariable, ChoosesTheServiceAddress) {
    LocalService service;
    setenv(HttpLeaderboardSettings::urlVariable, service.Url().c_str(), 1);
    // Made without settings, the client takes its address from the variable, so that has to be set
    // first.
    HttpLeaderboardClient client;
    Answers answers;

    client.TestReachability(answers.Reach());
    ASSERT_TRUE(PollUntil(client, [&] { return answers.AtLeast(1); }));

    EXPECT_EQ(client.BaseUrl(), service.Url());
    EXPECT_EQ(answers.outcomes[0], Outcome::Entries({}));
}

TEST_F(AddressVariable, AnUnusableAddressIsLoggedAndTheDefaultKept) {
    engine::LogCapture log;
    // Cleared first to see the default itself, which the client must then fall back to when the
    // address is refused.
    unsetenv(HttpLeaderboardSettings::urlVariable);
    EXPECT_EQ(HttpLeaderboardClient().BaseUrl(), "http://127.0.0.1:8787");
    setenv(HttpLeaderboardSettings::urlVariable, "https://scores.example", 1);
    HttpLeaderboardClient client;

    EXPECT_EQ(client.BaseUrl(), "http://127.0.0.1:8787");
    EXPECT_TRUE(
        log.Contains("Leaderboard: ignoring service address \"https://scores.example\": the address must "
                     "start with http:// (secure connections are not supported)"));
    // Port numbers end at 65535, so this address is refused and the one in use stays.
    EXPECT_FALSE(client.SetBaseUrl("http://127.0.0.1:99999"));
    EXPECT_EQ(client.BaseUrl(), "http://127.0.0.1:8787");
}

}  // namespace
