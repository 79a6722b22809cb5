#include "RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

RawConnection::RawConnection(int port, std::chrono::milliseconds patience, const std::string& source) {
    socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(patience);
    const timeval timeout{static_cast<time_t>(seconds.count()),
                          static_cast<suseconds_t>((patience - seconds).count() * 1000)};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    if (socket >= 0 && bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0) {
        throw std::runtime_error("cannot connect from " + source);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket < 0 || connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot connect to 127.0.0.1:" + std::to_string(port));
    }
}

RawConnection::~RawConnection() {
    if (socket >= 0) {
        close(socket);
    }
}

void RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            throw std::runtime_error("the service stopped taking the request");
        }
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
}

bool RawConnection::TrySend(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

std::string RawConnection::ReadAvailable() {
    std::string received;
    char buffer[4096];
    for (;;) {
        const ssize_t count = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count <= 0) {
            return received;
        }
        received.append(buffer, static_cast<size_t>(count));
    }
}

bool RawConnection::ReadMore(std::string& received) {
    char buffer[4096];
    const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
    if (count <= 0) {
        // A reset counts as closed too; only a read that ran out of patience does not.
        closedByService = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        return false;
    }
    received.append(buffer, static_cast<size_t>(count));
    return true;
}

std::string RawConnection::ReadUntilClosed() {
    std::string received = std::move(pending);
    pending.clear();
    while (ReadMore(received)) {
    }
    return received;
}

std::string RawConnection::ReadReply() {
    std::string received = std::move(pending);
    pending.clear();
    const std::string lengthHeader = "Content-Length: ";
    for (;;) {
        const std::size_t headersEnd = received.find("\r\n\r\n");
        const std::size_t length = received.find(lengthHeader);
        if (headersEnd != std::string::npos && length != std::string::npos && length < headersEnd) {
            const std::size_t end =
                headersEnd + 4 + std::stoul(received.substr(length + lengthHeader.size()));
            if (received.size() >= end) {
                // A reply sent right after this one stays for the next read.
                pending = received.substr(end);
                received.resize(end);
                return received;
            }
        }
        if (!ReadMore(received)) {
            return received;
        }
    }
}
