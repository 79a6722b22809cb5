#pragma once

#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/SessionContext.h"

namespace server {

// One client connection: reads requests one after another (pipelined ones in the order they were
// sent), hands each whole request to a worker and writes its reply, all without holding a thread
// while it waits. Enforces the limits of ServerSettings on the way in: deadlines for the head and the
// body, silence, head and body sizes and the framing of the body. Lives as long as an operation of
// its own is pending.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(boost::asio::ip::tcp::socket socket, SessionContext& context, std::string remoteAddress);
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // connection: the number OpenConnections gave it, left when the session ends.
    void Start(long connection);
    // From any thread: closes the connection now, or after the reply of a request being answered.
    void Close();

private:
    using Clock = std::chrono::steady_clock;
    enum class Phase { Head, Body, Answering, Closing };

    void ReadHead();
    void ReadSome();
    void OnRead(boost::beast::error_code error);
    void OnHeadRead();
    // The reason the body cannot be read as framed, or empty when it can.
    std::string_view FramingFault() const;
    void Dispatch();
    void Write(HttpReply reply, bool keepAlive);
    void OnWritten(boost::beast::error_code error, bool keepAlive);
    // Answers with the refusal, then closes without reading another request.
    void Refuse(int status, std::string_view message);
    // Stops sending, then reads and drops what the client still sends for a little while, so the
    // refusal reaches a client that is still sending its body instead of being lost in a reset.
    void Linger();
    void Discard();
    void CloseNow();
    void LogReply(int status, std::size_t bodyBytes) const;

    SessionContext& context;
    boost::beast::tcp_stream stream;
    std::string remoteAddress;
    long connection = 0;
    boost::beast::flat_buffer buffer;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser;
    std::optional<boost::beast::http::response<boost::beast::http::string_body>> response;
    Phase phase = Phase::Head;
    Clock::time_point phaseDeadline;
    Clock::time_point lingerDeadline;
    std::size_t discarded = 0;
    std::array<char, 16 * 1024> discardBuffer{};
    bool stopping = false;
};

}  // namespace server
