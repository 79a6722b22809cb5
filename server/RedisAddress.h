#pragma once

#include <string>

namespace server {

// Where a Redis server listens.
struct RedisAddress {
    // A host name, an IPv4 address or a bare IPv6 address (no brackets).
    std::string host;
    int port = 6379;

    // host:port, with an IPv6 address in brackets.
    std::string Text() const {
        const bool ipv6 = host.find(':') != std::string::npos;
        return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
    }
};

}  // namespace server
