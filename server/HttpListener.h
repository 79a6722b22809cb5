#pragma once

#include <spdlog/logger.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "server/OpenConnections.h"
#include "server/SessionContext.h"

namespace server {

// The HTTP side of the service: one listening socket, a few I/O threads running every connection's
// session and answering most requests, and a pool of workers for the requests that take long, so a
// connection that is idle or slow costs memory, not a thread.
class HttpListener {
public:
    // answer must not throw; it runs on the I/O threads, or on the workers for requests takesLong
    // picks.
    HttpListener(const ServerSettings& settings, std::function<HttpReply(const HttpRequest&)> answer,
                 std::function<bool(const HttpRequest&)> takesLong, spdlog::logger& log);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // Binds and starts serving; returns the port bound. Throws std::runtime_error naming the address
    // when it cannot listen there.
    int Start();
    bool IsServing() const { return serving; }
    // Stops accepting, closes idle connections, lets the requests being answered finish and joins
    // every thread. Idempotent.
    void Stop();

private:
    void Bind();
    void Accept();
    void OnAccepted(boost::asio::ip::tcp::socket socket);
    // Writes a short 503 if the socket takes it at once, and closes it.
    void TurnAway(boost::asio::ip::tcp::socket& socket) const;
    void AcceptAfterPause();

    const ServerSettings& settings;
    spdlog::logger& log;
    boost::asio::io_context io;
    boost::asio::thread_pool workers;
    OpenConnections connections;
    SessionContext context;
    boost::asio::ip::tcp::acceptor acceptor;
    boost::asio::steady_timer acceptPause;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> keepRunning;
    std::vector<std::thread> ioThreads;
    std::atomic<bool> serving{false};
    bool started = false;
};

}  // namespace server
