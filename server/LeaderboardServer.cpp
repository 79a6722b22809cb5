#include "server/LeaderboardServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

#include "server/BadRequest.h"
#include "server/InputRules.h"
#include "server/StoreUnavailable.h"

namespace server {
namespace {

using HandlerResponse = httplib::Server::HandlerResponse;

bool IsChunked(const httplib::Request& request) {
    std::string encoding = request.get_header_value("Transfer-Encoding");
    std::transform(encoding.begin(), encoding.end(), encoding.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return encoding.find("chunked") != std::string::npos;
}

// The library bounds only bodies announced by Content-Length: it reads chunked bodies without limit
// and, for a body with no length at all, waits for the client to close the connection.
bool LacksBodyLength(const httplib::Request& request) {
    const bool carriesBody = request.method == "POST" || request.method == "PUT" || request.method == "PATCH";
    return IsChunked(request) || (carriesBody && !request.has_header("Content-Length"));
}

// The path arrives URL-decoded, so it may hold line breaks or terminal escapes; shown as \xNN they
// cannot forge log lines.
std::string Printable(std::string_view text) {
    std::string shown;
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f) {
            shown += static_cast<char>(c);
        } else {
            shown += fmt::format("\\x{:02x}", c);
        }
    }
    return shown;
}

const char* ErrorText(int status) {
    switch (status) {
        case 404:
            return "not found";
        case 414:
            return "request line is too long";
        case 503:
            return "the leaderboard store is unavailable; retry later";
        default:
            return status < 500 ? "bad request" : "internal error";
    }
}

}  // namespace

LeaderboardServer::LeaderboardServer(BoardStore& store, ServerSettings settings,
                                     std::shared_ptr<spdlog::logger> log)
    : settings(std::move(settings)),
      log(std::move(log)),
      writeLimiter(store.MakeRateLimiter(this->settings.writesPerMinute, std::chrono::minutes(1))),
      routes(store, *writeLimiter),
      http(std::make_unique<httplib::Server>()) {
    ConfigureConnections();
    InstallBodyLimits();
    InstallRequestLog();
    InstallErrorReplies();
    routes.Install(*http);
}

LeaderboardServer::~LeaderboardServer() {
    Stop();
}

int LeaderboardServer::Start() {
    const int port = Bind();
    servingEnded = false;
    serving = std::thread([this] {
        http->listen_after_bind();
        servingEnded = true;
    });
    // A stop that came before the accept loop began would be lost, and joining would then hang.
    while (!http->is_running() && !servingEnded) {
        std::this_thread::yield();
    }
    return port;
}

int LeaderboardServer::Bind() {
    const int port = settings.port == 0
                         ? http->bind_to_any_port(settings.host)
                         : (http->bind_to_port(settings.host, settings.port) ? settings.port : -1);
    if (port < 0) {
        throw std::runtime_error("cannot listen on " + settings.host + ":" + std::to_string(settings.port));
    }
    // The library listens with room for five connections waiting to be accepted; a burst beyond that
    // (many players opening the menu at once) has connections dropped or delayed by seconds.
    // Listening again on the bound socket only widens that queue, so a failure here changes nothing.
    ::listen(listeningSocket, SOMAXCONN);
    return port;
}

bool LeaderboardServer::IsServing() const {
    return serving.joinable() && !servingEnded;
}

void LeaderboardServer::Stop() {
    if (!serving.joinable()) {
        return;
    }
    http->stop();
    serving.join();
}

void LeaderboardServer::ConfigureConnections() {
    const auto timeout = std::chrono::duration_cast<std::chrono::microseconds>(settings.readTimeout);
    http->set_read_timeout(timeout);
    http->set_keep_alive_timeout(
        std::max<time_t>(1, std::chrono::ceil<std::chrono::seconds>(timeout).count()));
    // Replies go out in more than one write; without this, each later write of a kept-alive
    // connection waits for the client's delayed acknowledgement (tens of milliseconds).
    http->set_tcp_nodelay(true);
    http->new_task_queue = [workers = static_cast<std::size_t>(settings.workerThreads)] {
        return new httplib::ThreadPool(workers);
    };
    // The library's default socket options add SO_REUSEPORT, which lets a second copy of the service
    // share the port without an error and answer half the requests from another database.
    // SO_REUSEADDR alone still lets a restart bind while old connections wait out their close.
    // Only the listening socket passes through here; Bind needs it afterwards.
    http->set_socket_options([this](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listeningSocket = socket;
    });
}

void LeaderboardServer::InstallBodyLimits() {
    // Longer bodies are read past and discarded by the library, keeping the connection usable; the
    // error reply below turns its 413 into our 400.
    http->set_payload_max_length(InputRules::maxBodyBytes);
    // Runs before the body is read.
    http->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (!LacksBodyLength(request)) {
            return HandlerResponse::Unhandled;
        }
        ApiRoutes::ReplyError(response, 400, "request body needs a Content-Length header");
        return HandlerResponse::Handled;
    });
}

void LeaderboardServer::InstallRequestLog() {
    // Bodies and headers are left out: nothing a client sends needs to end up in the log.
    http->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        log->info("{} \"{} {}\" {} {}", request.remote_addr.empty() ? "-" : request.remote_addr,
                  Printable(request.method), Printable(request.path), response.status, response.body.size());
    });
}

void LeaderboardServer::InstallErrorReplies() {
    http->set_exception_handler(
        [this](const httplib::Request& request, httplib::Response& response, std::exception_ptr thrown) {
            try {
                std::rethrow_exception(thrown);
            } catch (const BadRequest& refusal) {
                ApiRoutes::ReplyError(response, 400, refusal.what());
            } catch (const std::exception& failure) {
                log->error("{} {} failed: {}", Printable(request.method), Printable(request.path),
                           failure.what());
                // An unreachable store is passing; the client may come back later.
                const int status = dynamic_cast<const StoreUnavailable*>(&failure) ? 503 : 500;
                ApiRoutes::ReplyError(response, status, ErrorText(status));
            } catch (...) {
                log->error("{} {} failed", Printable(request.method), Printable(request.path));
                ApiRoutes::ReplyError(response, 500, ErrorText(500));
            }
        });
    // Replies the library makes on its own (unknown path, oversize body, unreadable request) get the
    // same JSON shape as ours.
    http->set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
            if (!response.body.empty()) {
                return HandlerResponse::Unhandled;
            }
            if (response.status == 413) {
                ApiRoutes::ReplyError(response, 400, InputRules::bodyTooLarge);
            } else {
                ApiRoutes::ReplyError(response, response.status, ErrorText(response.status));
            }
            return HandlerResponse::Handled;
        }));
}

}  // namespace server
