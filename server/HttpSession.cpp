#include "server/HttpSession.h"

#include <algorithm>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include "server/ApiRoutes.h"
#include "server/InputRules.h"
#include "server/PrintableText.h"

namespace server {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;

// How long, and how much, a refused client may go on sending before the connection is dropped.
constexpr std::chrono::seconds lingerTime{2};
constexpr std::size_t lingerBytes = 4 * 1024 * 1024;

constexpr std::string_view needsLength = "request body needs a Content-Length header";

bool CarriesBody(http::verb method) {
    return method == http::verb::post || method == http::verb::put || method == http::verb::patch;
}

// A client that went away or fell silent between requests: nothing to answer.
bool IsQuietEnd(beast::error_code error) {
    return error == http::error::end_of_stream || error == beast::error::timeout ||
           error == net::error::eof || error == net::error::connection_reset ||
           error == net::error::operation_aborted || error == net::error::bad_descriptor;
}

HttpRequest RequestOf(const http::request<http::string_body>& message, const std::string& remoteAddress) {
    HttpRequest request;
    request.method = std::string(message.method_string());
    request.target = RequestTarget::Parse(message.target());
    for (const auto& field : message) {
        request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    request.body = message.body();
    request.remoteAddress = remoteAddress;
    return request;
}

}  // namespace

HttpSession::HttpSession(net::ip::tcp::socket socket, SessionContext& context, std::string remoteAddress)
    : context(context), stream(std::move(socket)), remoteAddress(std::move(remoteAddress)) {}

HttpSession::~HttpSession() {
    if (connection != 0) {
        context.connections.Leave(connection);
    }
}

void HttpSession::Start(long openedAs) {
    connection = openedAs;
    // Replies go out in more than one write; without this, each later write of a kept-alive connection
    // waits for the client's delayed acknowledgement (tens of milliseconds).
    beast::error_code ignored;
    stream.socket().set_option(net::ip::tcp::no_delay(true), ignored);
    net::dispatch(stream.get_executor(), [self = shared_from_this()] { self->ReadHead(); });
}

void HttpSession::Close() {
    net::post(stream.get_executor(), [self = shared_from_this()] {
        self->stopping = true;
        if (self->phase != Phase::Answering) {
            self->CloseNow();
        }
    });
}

void HttpSession::ReadHead() {
    if (stopping) {
        CloseNow();
        return;
    }
    phase = Phase::Head;
    phaseDeadline = Clock::now() + context.settings.headTimeout;
    parser.emplace();
    parser->header_limit(static_cast<std::uint32_t>(context.settings.maxHeadBytes));
    parser->body_limit(context.settings.maxBodyBytes);
    ReadSome();
}

// Each read may wait for the silence limit at most, and never past the deadline of the whole head or
// body: a client trickling one byte at a time cannot stretch a request beyond that.
void HttpSession::ReadSome() {
    stream.expires_at(std::min(phaseDeadline, Clock::now() + context.settings.readTimeout));
    http::async_read_some(
        stream, buffer, *parser,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
}

void HttpSession::OnRead(beast::error_code error) {
    if (error == http::error::header_limit) {
        Refuse(431, "request header is too large");
    } else if (error == http::error::body_limit) {
        Refuse(400, InputRules::bodyTooLarge);
    } else if (IsQuietEnd(error) || stopping) {
        CloseNow();
    } else if (error) {
        Refuse(400, "bad request");
    } else if (phase == Phase::Head && parser->is_header_done()) {
        OnHeadRead();
    } else if (parser->is_done()) {
        Dispatch();
    } else {
        ReadSome();
    }
}

void HttpSession::OnHeadRead() {
    const std::string_view fault = FramingFault();
    if (!fault.empty()) {
        Refuse(400, fault);
        return;
    }
    phase = Phase::Body;
    phaseDeadline = Clock::now() + context.settings.bodyTimeout;
    if (parser->is_done()) {
        Dispatch();
    } else {
        ReadSome();
    }
}

// A chunked body has no length to check before it is read, and another transfer coding would have to
// be decoded first; two lengths leave the body's end to whoever reads it.
std::string_view HttpSession::FramingFault() const {
    const auto& head = parser->get();
    if (head.count(http::field::transfer_encoding) > 0) {
        return needsLength;
    }
    const auto length = head.find(http::field::content_length);
    if (head.count(http::field::content_length) > 1 ||
        (length != head.end() && !std::all_of(length->value().begin(), length->value().end(),
                                              [](char c) { return c >= '0' && c <= '9'; }))) {
        return "request must give one Content-Length, a number";
    }
    if (CarriesBody(head.method()) && head.count(http::field::content_length) == 0) {
        return needsLength;
    }
    return {};
}

void HttpSession::Dispatch() {
    phase = Phase::Answering;
    stream.expires_never();
    const bool keepAlive = parser->keep_alive();
    HttpRequest request = RequestOf(parser->get(), remoteAddress);
    // Handing a request to another thread and its reply back costs more than most requests do, so
    // only those that may run for seconds leave the I/O thread.
    if (!context.takesLong(request)) {
        Write(context.answer(request), keepAlive);
        return;
    }
    net::post(context.workers, [self = shared_from_this(), request = std::move(request), keepAlive]() {
        HttpReply reply = self->context.answer(request);
        net::post(self->stream.get_executor(), [self, reply = std::move(reply), keepAlive]() mutable {
            self->Write(std::move(reply), keepAlive);
        });
    });
}

void HttpSession::Write(HttpReply reply, bool keepAlive) {
    const bool stays = keepAlive && !stopping && phase == Phase::Answering;
    response.emplace(static_cast<http::status>(reply.status), parser ? parser->get().version() : 11);
    if (!reply.contentType.empty()) {
        response->set(http::field::content_type, reply.contentType);
    }
    for (const auto& [name, value] : reply.headers) {
        response->insert(name, value);
    }
    response->keep_alive(stays);
    response->body() = std::move(reply.body);
    if (reply.status != 204) {
        response->content_length(response->body().size());
    }
    LogReply(reply.status, response->body().size());
    stream.expires_after(context.settings.bodyTimeout);
    http::async_write(stream, *response,
                      [self = shared_from_this(), stays](beast::error_code error, std::size_t) {
                          self->OnWritten(error, stays);
                      });
}

void HttpSession::OnWritten(beast::error_code error, bool keepAlive) {
    response.reset();
    if (error) {
        CloseNow();
    } else if (phase == Phase::Closing) {
        Linger();
    } else if (keepAlive && !stopping) {
        ReadHead();
    } else {
        beast::error_code ignored;
        stream.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
        CloseNow();
    }
}

void HttpSession::Refuse(int status, std::string_view message) {
    const bool headKnown = parser && parser->is_header_done();
    phase = Phase::Closing;
    if (!headKnown) {
        parser.reset();
    }
    HttpReply reply = ApiRoutes::Error(status, message);
    Write(std::move(reply), false);
}

void HttpSession::Linger() {
    beast::error_code ignored;
    stream.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    lingerDeadline = Clock::now() + lingerTime;
    Discard();
}

void HttpSession::Discard() {
    if (discarded >= lingerBytes || Clock::now() >= lingerDeadline) {
        CloseNow();
        return;
    }
    stream.expires_at(lingerDeadline);
    stream.async_read_some(net::buffer(discardBuffer),
                           [self = shared_from_this()](beast::error_code error, std::size_t count) {
                               self->discarded += count;
                               if (error) {
                                   self->CloseNow();
                               } else {
                                   self->Discard();
                               }
                           });
}

void HttpSession::CloseNow() {
    phase = Phase::Closing;
    beast::error_code ignored;
    stream.socket().close(ignored);
}

void HttpSession::LogReply(int status, std::size_t bodyBytes) const {
    // Bodies and headers are left out: nothing a client sends needs to end up in the log.
    const bool headKnown = parser && parser->is_header_done();
    const std::string method = headKnown ? PrintableText(parser->get().method_string()) : "-";
    const std::string path =
        headKnown ? PrintableText(RequestTarget::Parse(parser->get().target()).Path()) : "-";
    context.log.info("{} \"{} {}\" {} {}", remoteAddress.empty() ? "-" : remoteAddress, method, path, status,
                     bodyBytes);
}

}  // namespace server
