#pragma once

#include <chrono>
#include <string>
#include <string_view>

// A plain TCP connection to the loopback service, for requests an HTTP client library would never
// send: chunked or unannounced bodies, a request left unfinished.
class RawConnection {
public:
    // Every read gives up after `patience`, so a test cannot hang on a service that stays silent.
    // The connection comes from `source`, any loopback address, so a test can be several clients.
    RawConnection(int port, std::chrono::milliseconds patience, const std::string& source = "127.0.0.1");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void Send(std::string_view bytes);
    // False once the service no longer takes what is sent (it closed or reset the connection).
    bool TrySend(std::string_view bytes);
    // What has arrived so far, without waiting.
    std::string ReadAvailable();
    // Everything the service sends until it closes the connection, or until a read runs out of
    // patience (then `closedByService` stays false).
    std::string ReadUntilClosed();
    // One whole reply: status line, headers and the body its Content-Length announces. Whatever
    // has arrived when a read runs out of patience. Bytes of a later reply are kept for the next read.
    std::string ReadReply();
    bool ClosedByService() const { return closedByService; }

private:
    // False when the service closed the connection or a read ran out of patience.
    bool ReadMore(std::string& received);

    int socket = -1;
    bool closedByService = false;
    std::string pending;
};
