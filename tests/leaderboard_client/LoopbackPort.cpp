/*
 * Holds a TCP socket on a port the system picks and, when listening, lets a test take connections
 * and answer them by hand. Accepted connections wait in `accepted` until AnswerLast closes one or
 * the destructor closes the rest.
 */
#include "LoopbackPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

LoopbackPort::LoopbackPort(bool listening) {
    socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Binding to port 0 leaves the choice to the system, so getsockname has to read the real port
    // back into `address`.
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        (listening && listen(socket, 16) != 0)) {
        throw std::runtime_error("cannot hold a loopback port");
    }
    port = ntohs(address.sin_port);
}

LoopbackPort::~LoopbackPort() {
    for (const int connection : accepted) {
        close(connection);
    }
    close(socket);
}

bool LoopbackPort::AcceptOne(std::chrono::milliseconds patience) {
    pollfd waiting{socket, POLLIN, 0};
    // poll gives 0 on timeout and -1 on error; both count as no client.
    if (poll(&waiting, 1, static_cast<int>(patience.count())) != 1) {
        return false;
    }
    const int connection = accept(socket, nullptr, nullptr);
    if (connection < 0) {
        return false;
    }
    accepted.push_back(connection);
    return true;
}

void LoopbackPort::AnswerLast(std::string_view bytes) {
    if (accepted.empty()) {
        throw std::logic_error("no connection to answer");
    }
    const int connection = accepted.back();
    // Taken off the list so that the destructor does not close the same descriptor again.
    accepted.pop_back();
    // The request is read first: closing on unread bytes would reset the connection and could
    // discard the answer before the client reads it.
    pollfd request{connection, POLLIN, 0};
    char buffer[4096];
    if (poll(&request, 1, 1000) == 1) {
        recv(connection, buffer, sizeof buffer, 0);
    }
    // MSG_NOSIGNAL turns a write to a client that has gone into an error instead of a SIGPIPE,
    // which would end the test process by default.
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    close(connection);
}
