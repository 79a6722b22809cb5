/*
 * Checks which cross-origin headers the service puts on its replies, for preflights and ordinary
 * requests, from listed and unlisted origins. The first test allows two origins through
 * ServerSettings and runs a table of CrossOriginCase values, which Send turns into client calls;
 * the second keeps the default settings and expects no origin to be named. Reply bodies are not
 * compared, so the cases do not depend on what earlier ones stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunningServer.h"

namespace {

const std::string game = "http://127.0.0.1:8080";

struct CrossOriginCase {
    std::string what;
    std::string method;
    std::string path;
    httplib::Headers headers;
    int status;
    // The Access-Control-Allow-Origin the reply names; empty when it must name none.
    std::string allowedOrigin;
    // Empty means that the header must be absent, and it also turns off the check of
    // Access-Control-Allow-Headers.
    std::string allowedMethods;
};

httplib::Result Send(httplib::Client& client, const CrossOriginCase& request) {
    if (request.method == "OPTIONS") {
        return client.Options(request.path, request.headers);
    }
    if (request.method == "POST") {
        return client.Post(request.path, request.headers, SubmissionBody("Budi", 5), "application/json");
    }
    return client.Get(request.path, request.headers);
}

}  // namespace

// A page of the game's web build calls the service from another origin: the browser asks first
// (OPTIONS) and shows the page only replies that name the page's origin.
TEST(LeaderboardCrossOrigin, AnswersPagesOfAllowedOriginsAndNoOthers) {
    server::ServerSettings settings = RunningServer::TestSettings();
    settings.allowedOrigins = {"https://jalanan.example", game};
    RunningServer service(StoreKind::Sqlite, settings);
    const std::string board = EntriesPath(BoardKey());
    const httplib::Headers preflight = {{"Origin", game},
                                        {"Access-Control-Request-Method", "POST"},
                                        {"Access-Control-Request-Headers", "content-type"}};
    const std::vector<CrossOriginCase> cases = {
        {"preflight of a submission", "OPTIONS", board, preflight, 204, game, "GET, POST, OPTIONS"},
        {"preflight of the health check",
         "OPTIONS",
         "/health",
         {{"Origin", game}, {"Access-Control-Request-Method", "GET"}},
         204,
         game,
         "GET, OPTIONS"},
        {"preflight from another origin",
         "OPTIONS",
         board,
         {{"Origin", "http://127.0.0.1:9999"}, {"Access-Control-Request-Method", "POST"}},
         204,
         "",
         ""},
        {"preflight of an unknown path", "OPTIONS", "/nope", preflight, 404, game, ""},
        {"submission", "POST", board, {{"Origin", game}}, 200, game, ""},
        {"fetch", "GET", board, {{"Origin", game}}, 200, game, ""},
        {"refused fetch", "GET", EntriesPath("bad"), {{"Origin", game}}, 400, game, ""},
        {"fetch from another origin", "GET", board, {{"Origin", "http://127.0.0.1:9999"}}, 200, "", ""},
        {"origin differing in letter case", "GET", board, {{"Origin", "HTTP://127.0.0.1:8080"}}, 200, "", ""},
        {"fetch without an origin", "GET", board, {}, 200, "", ""},
    };
    httplib::Client client = service.Client();
    for (const CrossOriginCase& request : cases) {
        SCOPED_TRACE(request.what);
        const httplib::Result reply = Send(client, request);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, request.status);
        // A missing header reads as an empty string, so the empty expectations in the table assert
        // absence.
        EXPECT_EQ(reply->get_header_value("Access-Control-Allow-Origin"), request.allowedOrigin);
        EXPECT_EQ(reply->get_header_value("Access-Control-Allow-Methods"), request.allowedMethods);
        if (!request.allowedMethods.empty()) {
            EXPECT_EQ(reply->get_header_value("Access-Control-Allow-Headers"), "Content-Type");
        }
        // Expected even where no origin is named: the reply depends on the Origin header, and a
        // cache must not hand the copy made for one origin to another.
        EXPECT_EQ(reply->get_header_value("Vary"), "Origin");
    }
}

TEST(LeaderboardCrossOrigin, NamesNoOriginUnlessSomeAreAllowed) {
    RunningServer service;
    httplib::Client client = service.Client();
    const httplib::Result preflight = client.Options(
        EntriesPath(BoardKey()), {{"Origin", game}, {"Access-Control-Request-Method", "POST"}});
    ASSERT_TRUE(preflight);
    EXPECT_EQ(preflight->status, 204);
    // Allow is ordinary HTTP and grants a page nothing; a browser looks for the Access-Control
    // headers, which must not name an origin here.
    EXPECT_EQ(preflight->get_header_value("Allow"), "GET, POST, OPTIONS");
    EXPECT_FALSE(preflight->has_header("Access-Control-Allow-Origin"));
    EXPECT_FALSE(client.Get("/health", {{"Origin", game}})->has_header("Access-Control-Allow-Origin"));
}
