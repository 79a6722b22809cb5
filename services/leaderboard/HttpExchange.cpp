/*
 * Sends one HTTP request with a client made for that call and turns the outcome into a reply or a
 * LeaderboardFailure. Send collects the body itself under a size limit, while TransportFailure
 * sorts the library's errors into timeout, unreachable and bad response. Attach publishes the
 * client while it is sending, so Interrupt can stop it from another thread; current holds one
 * client, so an exchange carries one request at a time.
 */
#include "services/leaderboard/HttpExchange.h"

#include <httplib.h>

#include <algorithm>

namespace services::leaderboard {
namespace {

using Clock = std::chrono::steady_clock;

LeaderboardFailure Failure(LeaderboardFailure::Kind kind, std::string detail) {
    return LeaderboardFailure{kind, 0, std::move(detail)};
}

std::string Milliseconds(std::chrono::milliseconds duration) {
    return std::to_string(duration.count()) + " ms";
}

// The library reports a read that timed out like any other failed read; the time spent tells them apart.
LeaderboardFailure TransportFailure(httplib::Error error, const HttpExchange::Target& target,
                                    const HttpExchange::Request& request, Clock::duration spent,
                                    bool replyTooLarge) {
    switch (error) {
        case httplib::Error::Canceled:
            return replyTooLarge
                       ? Failure(LeaderboardFailure::Kind::BadResponse,
                                 "reply longer than " + std::to_string(request.maxReplyBytes) + " bytes")
                       : Failure(LeaderboardFailure::Kind::Unreachable, "request cancelled");
        case httplib::Error::ConnectionTimeout:
            return Failure(
                LeaderboardFailure::Kind::Timeout,
                "no connection to " + target.url.Text() + " within " + Milliseconds(target.connectTimeout));
        case httplib::Error::Read:
            // With a 5000 ms timeout, a read that fails after 5200 ms is a Timeout and one that
            // fails after 40 ms is a BadResponse.
            if (spent >= target.readTimeout) {
                return Failure(
                    LeaderboardFailure::Kind::Timeout,
                    "no reply from " + target.url.Text() + " within " + Milliseconds(target.readTimeout));
            }
            return Failure(LeaderboardFailure::Kind::BadResponse,
                           "no readable HTTP reply from " + target.url.Text());
        case httplib::Error::Connection:
            return Failure(LeaderboardFailure::Kind::Unreachable, "cannot connect to " + target.url.Text());
        default:
            return Failure(LeaderboardFailure::Kind::Unreachable,
                           target.url.Text() + ": " + httplib::to_string(error));
    }
}

}  // namespace

LeaderboardResult<HttpReply> HttpExchange::Send(const Target& given, const Request& request) {
    Target target = given;
    // A request can lengthen the target's read timeout but not shorten it; failure texts quote the
    // raised value because target, not given, is passed on.
    target.readTimeout = std::max(target.readTimeout, request.leastReadTimeout);
    httplib::Client client(target.url.Host(), target.url.Port());
    client.set_connection_timeout(target.connectTimeout);
    client.set_read_timeout(target.readTimeout);
    client.set_write_timeout(target.readTimeout);
    client.set_keep_alive(false);

    httplib::Request message;
    message.method = request.method;
    message.path = target.url.PathFor(request.path);
    if (!request.body.empty()) {
        message.body = request.body;
        message.set_header("Content-Type", "application/json");
    }
    std::string body;
    bool replyTooLarge = false;
    message.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
        // Tested before appending, so body never exceeds the limit: at 900 of 1000 bytes a chunk
        // of 100 fits, while one of 101 cancels the request.
        replyTooLarge = body.size() + length > request.maxReplyBytes;
        if (!replyTooLarge) {
            body.append(data, length);
        }
        return !replyTooLarge;
    };

    const auto started = Clock::now();
    Attach(&client);
    const httplib::Result result = client.send(message);
    // Detached before client is destroyed; the shared mutex makes this wait for a stop() under
    // way, so Interrupt never works on a dead client.
    Attach(nullptr);
    if (!result) {
        return LeaderboardResult<HttpReply>::Failed(
            TransportFailure(result.error(), target, request, Clock::now() - started, replyTooLarge));
    }
    // A reply with any HTTP status counts as success here, 404 included; the caller reads the
    // status from it.
    return LeaderboardResult<HttpReply>::Success(HttpReply{result->status, std::move(body)});
}

void HttpExchange::Interrupt() {
    std::lock_guard lock(mutex);
    if (current) {
        current->stop();
    }
}

void HttpExchange::Attach(httplib::Client* client) {
    std::lock_guard lock(mutex);
    current = client;
}

}  // namespace services::leaderboard
