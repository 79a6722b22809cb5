/*
 * Accepts TCP connections and gives each its own HttpSession, or turns it away when the connection
 * table refuses it. Accepting is a chain: a handled connection leads straight to the next accept,
 * a failure to one after a pause, until the acceptor closes. The acceptor and its pause timer
 * share one strand, so their handlers never overlap, however many I/O threads run.
 */
#include "server/HttpListener.h"

#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <future>
#include <stdexcept>
#include <string>

#include "server/HttpSession.h"

namespace server {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;

// Out of file descriptors (or another passing failure): accepting again at once would spin.
constexpr std::chrono::milliseconds acceptRetryPause{50};

constexpr std::string_view tooManyConnections =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nRetry-After: 1\r\n"
    "Connection: close\r\nContent-Length: 46\r\n\r\n{\"error\":\"too many connections; retry later\"}";

}  // namespace

// At least one worker: a negative setting cast to size_t would ask for a huge pool. The timer
// takes its strand from the acceptor, so the acceptor must be declared before it.
HttpListener::HttpListener(const ServerSettings& settings,
                           std::function<HttpReply(const HttpRequest&)> answer,
                           std::function<bool(const HttpRequest&)> takesLong, spdlog::logger& log)
    : settings(settings),
      log(log),
      workers(static_cast<std::size_t>(std::max(1, settings.workerThreads))),
      connections(settings.maxConnectionsPerAddress, settings.maxConnections),
      context{settings, std::move(answer), std::move(takesLong), workers, log, connections},
      acceptor(net::make_strand(io)),
      acceptPause(acceptor.get_executor()) {}

HttpListener::~HttpListener() {
    Stop();
    // The pool exists from construction on, so it is joined even when Stop returned early.
    workers.join();
}

int HttpListener::Start() {
    Bind();
    // Keeps run() from returning when no operation is pending, as can happen in Stop once the
    // acceptor is closed.
    keepRunning.emplace(io.get_executor());
    serving = true;
    started = true;
    Accept();
    for (int i = 0; i < std::max(1, settings.ioThreads); ++i) {
        ioThreads.emplace_back([this] { io.run(); });
    }
    return acceptor.local_endpoint().port();
}

void HttpListener::Bind() {
    const std::string address = settings.host + ":" + std::to_string(settings.port);
    try {
        tcp::resolver resolver(io);
        const tcp::endpoint endpoint =
            resolver.resolve(settings.host, std::to_string(settings.port), tcp::resolver::passive)
                ->endpoint();
        acceptor.open(endpoint.protocol());
        // Lets a restart bind while old connections wait out their close; unlike SO_REUSEPORT it does
        // not let a second copy of the service share the port and answer from another database.
        acceptor.set_option(net::socket_base::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen(net::socket_base::max_listen_connections);
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error("cannot listen on " + address + ": " + error.code().message());
    }
}

void HttpListener::Accept() {
    acceptor.async_accept(net::make_strand(io), [this](boost::system::error_code error, tcp::socket socket) {
        // A pause that expired just before Stop cancelled it still calls Accept, now on a closed
        // acceptor; that error is not operation_aborted, so is_open is asked too.
        if (error == net::error::operation_aborted || !acceptor.is_open()) {
            return;
        }
        if (error) {
            log.warn("cannot accept a connection: {}", error.message());
            AcceptAfterPause();
            return;
        }
        OnAccepted(std::move(socket));
        Accept();
    });
}

void HttpListener::AcceptAfterPause() {
    acceptPause.expires_after(acceptRetryPause);
    acceptPause.async_wait([this](boost::system::error_code error) {
        if (!error) {
            Accept();
        }
    });
}

void HttpListener::OnAccepted(tcp::socket socket) {
    boost::system::error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error) {
        return;
    }
    const std::string address = peer.address().to_string();
    // Enter needs the close callback before the session exists, so the callback gets an empty box
    // that is filled below. The pointer is weak, so the callback does not keep a finished session
    // alive.
    auto closer = std::make_shared<std::weak_ptr<HttpSession>>();
    const long id = connections.Enter(address, [closer] {
        if (const auto session = closer->lock()) {
            session->Close();
        }
    });
    if (id == 0) {
        TurnAway(socket);
        return;
    }
    auto session = std::make_shared<HttpSession>(std::move(socket), context, address);
    *closer = session;
    session->Start(id);
}

void HttpListener::TurnAway(tcp::socket& socket) const {
    boost::system::error_code ignored;
    // A peer that does not read must not hold up the accept strand.
    socket.non_blocking(true, ignored);
    socket.write_some(net::buffer(tooManyConnections), ignored);
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

// Must not be called from an I/O thread, which would end up joining itself.
void HttpListener::Stop() {
    if (!started) {
        return;
    }
    started = false;
    // Accepting ends first, so no connection opens while the open ones are being closed.
    std::promise<void> acceptingEnded;
    // The acceptor is touched only on its strand while I/O threads run. Waiting for this handler
    // also lets an accept in progress finish, so its box is filled before CloseAll.
    net::post(acceptor.get_executor(), [this, &acceptingEnded] {
        boost::system::error_code ignored;
        acceptor.close(ignored);
        acceptPause.cancel();
        acceptingEnded.set_value();
    });
    acceptingEnded.get_future().wait();
    connections.CloseAll();
    keepRunning.reset();
    io.stop();
    for (std::thread& thread : ioThreads) {
        thread.join();
    }
    ioThreads.clear();
    serving = false;
}

}  // namespace server
