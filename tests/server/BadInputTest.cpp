/*
 * Sends the service input that it must turn away and checks for status 400, an error text naming
 * the broken rule and, in several tests, a board left empty. The BadInput fixture starts a service
 * and a client for a test, and ExpectRefused judges replies that come through that client.
 * Requests that need exact control of the bytes go over a RawConnection, whose reply is searched
 * as text. One test marks the accepting side of the size limit, and another expects a stalled
 * connection to be closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RawConnection.h"
#include "RunningServer.h"
#include "TestStores.h"

using nlohmann::json;
using namespace std::string_literals;

namespace {

struct Refusal {
    std::string what;
    std::string input;
    // A part of the error text that tells the client which rule it broke.
    std::string reason;
};

class BadInput : public EachStore {
protected:
    // A skip or fatal failure in the base SetUp returns from that function alone, so this one has
    // to ask before it starts a service on the test's store.
    void SetUp() override {
        EachStore::SetUp();
        if (!IsSkipped() && !HasFatalFailure()) {
            service = std::make_unique<RunningServer>(GetParam());
            client = std::make_unique<httplib::Client>(service->Client());
        }
    }

    // A failed assertion leaves just this helper, not the calling test, so a loop goes on to its
    // next case. The object check comes before body["error"], because looking up a missing key in
    // a const json value is undefined.
    void ExpectRefused(const httplib::Result& result, const std::string& reason) {
        ASSERT_TRUE(result) << httplib::to_string(result.error());
        EXPECT_EQ(result->status, 400);
        const json body = JsonBody(result);
        ASSERT_TRUE(body.is_object() && body.contains("error") && body["error"].is_string()) << result->body;
        EXPECT_NE(body["error"].get<std::string>().find(reason), std::string::npos) << body["error"];
    }

    void ExpectNothingWritten() { EXPECT_EQ(JsonBody(client->Get(EntriesPath(BoardKey()))), json::array()); }

    std::unique_ptr<RunningServer> service;
    // Declared after the service, so it is destroyed first and the client is gone before the
    // service goes down.
    std::unique_ptr<httplib::Client> client;
};

const std::string nameRule = "name must be 1 to 12 ASCII letters or digits";
const std::string scoreRule = "score must be an integer from 0 to 2147483647";

// Takes JSON fragments rather than plain values, so that wrong types can be written: Body("12",
// "5") gives {"name":12,"score":5}, with a number as the name.
std::string Body(const std::string& nameJson, const std::string& scoreJson) {
    return "{\"name\":" + nameJson + ",\"score\":" + scoreJson + "}";
}

}  // namespace

INSTANTIATE_FOR_EACH_STORE(BadInput);

TEST_P(BadInput, RefusesMalformedSubmissionsAndWritesNothing) {
    // The s suffix keeps the text after the NUL byte, which a plain literal would lose on
    // conversion to std::string. The oversize body is valid JSON followed by spaces, so its length
    // alone has to cause the refusal. 10.0 is refused although its value is whole, and 2147483648
    // is the first integer above the range.
    const std::vector<Refusal> refusals = {
        {"empty body", "", "not valid JSON"},
        {"broken JSON", "{\"name\":\"Budi\",", "not valid JSON"},
        {"trailing garbage", Body("\"Budi\"", "5") + "x", "not valid JSON"},
        {"invalid UTF-8", Body("\"Bu\xff\"", "5"), "not valid JSON"},
        {"raw NUL byte", "{\"name\":\"Bu\0di\",\"score\":5}"s, "not valid JSON"},
        {"array", "[\"Budi\",5]", "must be a JSON object"},
        {"string", "\"Budi\"", "must be a JSON object"},
        {"number", "5", "must be a JSON object"},
        {"empty object", "{}", "missing field \"name\""},
        {"missing score", "{\"name\":\"Budi\"}", "missing field \"score\""},
        {"missing name", "{\"score\":5}", "missing field \"name\""},
        {"extra field", "{\"name\":\"Budi\",\"score\":5,\"admin\":true}", "unknown field \"admin\""},
        {"empty name", Body("\"\"", "5"), nameRule},
        {"13 characters", Body("\"ABCDEFGHIJKLM\"", "5"), nameRule},
        {"non-ASCII letter", Body("\"Budi\xc3\xb1\"", "5"), nameRule},
        {"escaped NUL", Body("\"Bu\\u0000di\"", "5"), nameRule},
        {"double quote", Body("\"Bu\\\"di\"", "5"), nameRule},
        {"single quote", Body("\"Bu'di\"", "5"), nameRule},
        {"SQL in the name", Body("\"a');DROP--\"", "5"), nameRule},
        {"space", Body("\"Bu di\"", "5"), nameRule},
        {"name as number", Body("12", "5"), nameRule},
        {"name null", Body("null", "5"), nameRule},
        {"name as list", Body("[\"Budi\"]", "5"), nameRule},
        {"score one past the largest", Body("\"Budi\"", "2147483648"), scoreRule},
        {"huge score", Body("\"Budi\"", "99999999999999999999999"), scoreRule},
        {"score in exponent form", Body("\"Budi\"", "1e30"), scoreRule},
        {"negative score", Body("\"Budi\"", "-1"), scoreRule},
        {"fractional score", Body("\"Budi\"", "1.5"), scoreRule},
        {"whole float score", Body("\"Budi\"", "10.0"), scoreRule},
        {"score as string", Body("\"Budi\"", "\"5\""), scoreRule},
        {"score true", Body("\"Budi\"", "true"), scoreRule},
        {"score null", Body("\"Budi\"", "null"), scoreRule},
        {"oversize body", Body("\"Budi\"", "5") + std::string(4097, ' '), "larger than 4096 bytes"},
        {"huge body", std::string(1 << 20, '{'), "larger than 4096 bytes"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        ExpectRefused(client->Post(EntriesPath(BoardKey()), refusal.input, "application/json"),
                      refusal.reason);
    }
    ExpectNothingWritten();
}

TEST_P(BadInput, AcceptsABodyOfExactlyTheLimit) {
    std::string body = SubmissionBody("Budi", 5);
    // JSON allows trailing spaces, so the padding changes the length and not the content.
    body.resize(4096, ' ');
    EXPECT_EQ(client->Post(EntriesPath(BoardKey()), body, "application/json")->status, 200);
}

TEST_P(BadInput, RefusesMalformedBoardKeysOnBothRoutes) {
    const std::string rule = "board key must be 64 lowercase hexadecimal digits";
    // Wrong characters in keys of 64 characters test the alphabet apart from the length. The
    // encoded NUL is 64 characters as sent but 62 once %00 is decoded.
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"empty", ""},
        {"63 digits", std::string(63, 'a')},
        {"65 digits", std::string(65, 'a')},
        {"uppercase", std::string(63, 'a') + "A"},
        {"not hexadecimal", std::string(63, 'a') + "g"},
        {"encoded NUL", std::string(61, 'a') + "%00"},
        {"quote", std::string(63, 'a') + "'"},
    };
    for (const auto& [what, key] : keys) {
        SCOPED_TRACE(what);
        ExpectRefused(client->Get(EntriesPath(key)), rule);
        ExpectRefused(client->Post(EntriesPath(key), SubmissionBody("Budi", 5), "application/json"), rule);
    }
}

TEST_P(BadInput, RefusesLimitsOutsideOneToAHundred) {
    // These cover both neighbours of the range 1 to 100, text that is no plain integer, a value
    // beyond 32 bits, and a repeated parameter whose values would each be valid alone.
    const std::vector<std::string> limits = {"limit=0",    "limit=101",         "limit=-1",       "limit=abc",
                                             "limit=",     "limit=1.5",         "limit=5x",       "limit=+5",
                                             "limit=%205", "limit=99999999999", "limit=5&limit=6"};
    for (const std::string& query : limits) {
        SCOPED_TRACE(query);
        ExpectRefused(client->Get(EntriesPath(BoardKey()) + "?" + query), "limit must");
    }
}

// A chunked body has no announced length, and the library would read it without bound.
TEST_P(BadInput, RefusesChunkedBodies) {
    RawConnection connection(service->Port(), std::chrono::seconds(5));
    const std::string chunk = SubmissionBody("Budi", 5);
    std::string request =
        "POST " + EntriesPath(BoardKey()) +
        " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n";
    char size[16];
    // A chunk starts with its size in hexadecimal, so 25 bytes would be announced as 19. The chunk
    // of size 0 after it ends the body.
    std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
    request += size + chunk + "\r\n0\r\n\r\n";
    connection.Send(request);
    const std::string reply = connection.ReadUntilClosed();
    // rfind with position 0 can match at the start alone, which makes this a prefix test.
    EXPECT_EQ(reply.rfind("HTTP/1.1 400", 0), 0u) << reply;
    EXPECT_NE(reply.find("needs a Content-Length"), std::string::npos) << reply;
    ExpectNothingWritten();
}

// Without a length the library would wait for the client to close before answering.
TEST_P(BadInput, AnswersABodyWithoutLengthAtOnce) {
    RawConnection connection(service->Port(), std::chrono::seconds(5));
    // Neither Content-Length nor Transfer-Encoding is given, and the request does not ask for the
    // connection to close, so the test reads one reply instead of waiting for the end.
    connection.Send("POST " + EntriesPath(BoardKey()) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const std::string reply = connection.ReadReply();
    EXPECT_EQ(reply.rfind("HTTP/1.1 400", 0), 0u) << reply;
    EXPECT_NE(reply.find("needs a Content-Length"), std::string::npos) << reply;
}

// The test service drops a silent connection after one second; the patience of the test's reads is
// far longer, so a service that kept the connection would show up as not closed.
TEST_P(BadInput, DropsAClientThatStallsMidRequest) {
    RawConnection connection(service->Port(), std::chrono::seconds(20));
    // Promises 40 bytes and sends 4, leaving the service waiting for 36 that do not come.
    connection.Send("POST " + EntriesPath(BoardKey()) +
                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 40\r\n\r\n{\"na");
    connection.ReadUntilClosed();
    EXPECT_TRUE(connection.ClosedByService());
    ExpectNothingWritten();
}
