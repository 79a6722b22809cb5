/*
 * Checks ServiceUrl::Parse with two tables, one of addresses it must accept and one of addresses
 * it must refuse. An accepted address is read back through its host, port, joined path and printed
 * text. A refused one must yield no value and leave a reason in the string passed in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/leaderboard/ServiceUrl.h"

using services::leaderboard::ServiceUrl;

namespace {

struct UsableUrl {
    std::string text;
    std::string host;
    int port;
    std::string healthPath;
    // The normal form given by Text(): the port is written out even when the input had none, where
    // it shows as 80, and a trailing slash is dropped.
    std::string shown;
};

TEST(ServiceUrl, ReadsUsableAddresses) {
    const std::vector<UsableUrl> cases = {
        {"http://127.0.0.1:8787", "127.0.0.1", 8787, "/health", "http://127.0.0.1:8787"},
        {"http://127.0.0.1:8787/", "127.0.0.1", 8787, "/health", "http://127.0.0.1:8787"},
        {"http://leaderboard.example", "leaderboard.example", 80, "/health", "http://leaderboard.example:80"},
        {"http://lb-1.local:65535/games/jalanan/", "lb-1.local", 65535, "/games/jalanan/health",
         "http://lb-1.local:65535/games/jalanan"},
    };
    for (const UsableUrl& usable : cases) {
        SCOPED_TRACE(usable.text);
        std::string problem;
        const auto url = ServiceUrl::Parse(usable.text, problem);
        // Ends the test on a refusal, because the lines below dereference the optional.
        ASSERT_TRUE(url.has_value()) << problem;
        EXPECT_EQ(url->Host(), usable.host);
        EXPECT_EQ(url->Port(), usable.port);
        EXPECT_EQ(url->PathFor("/health"), usable.healthPath);
        EXPECT_EQ(url->Text(), usable.shown);
    }
}

TEST(ServiceUrl, RefusesAddressesItCannotUseAndSaysWhy) {
    // Ports 0 and 65536 lie just outside the usable range; 65535 is accepted in the table above.
    const std::vector<std::string> refused = {
        "",
        "127.0.0.1:8787",
        "https://127.0.0.1:8787",
        "HTTP://127.0.0.1",
        "http://",
        "http://:8787",
        "http://127.0.0.1:",
        "http://127.0.0.1:0",
        "http://127.0.0.1:65536",
        "http://127.0.0.1:87a",
        "http://127.0.0.1:-1",
        "http://user@127.0.0.1",
        "http://lb local",
        "http://[::1]:8787",
        "http://127.0.0.1/board?key=1",
        "http://127.0.0.1/board#top",
        "http://127.0.0.1/a b",
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(text);
        std::string problem;
        EXPECT_FALSE(ServiceUrl::Parse(text, problem).has_value());
        EXPECT_FALSE(problem.empty());
    }
}

}  // namespace
