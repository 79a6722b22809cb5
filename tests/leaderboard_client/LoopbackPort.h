#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

// A loopback TCP port held for one test. Not listening, it refuses every connection (a service
// that is down). Listening, the system completes every connection while nothing ever answers
// (a service that hangs), unless the test answers one itself.
class LoopbackPort {
public:
    explicit LoopbackPort(bool listening);
    ~LoopbackPort();
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
    // Waits up to `patience` for a client to connect and keeps the connection open, unanswered,
    // until the port goes away. False when none came.
    bool AcceptOne(std::chrono::milliseconds patience);
    // Sends `bytes` on the connection accepted last and closes it.
    void AnswerLast(std::string_view bytes);

private:
    int socket = -1;
    int port = 0;
    std::vector<int> accepted;
};
