#pragma once

#include <string>
#include <utility>
#include <vector>

namespace server {

// What the service answers to one request; the transport adds the framing (length, keep-alive).
struct HttpReply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    void AddHeader(std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
    }
};

}  // namespace server
