#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/RequestTarget.h"

namespace server {

// One request as the routes see it, read and framed by the transport: the method, the target split
// into its decoded path and query, the header fields and the whole body.
struct HttpRequest {
    std::string method;
    RequestTarget target;
    // Field names as sent; looked up without regard to letter case.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The address of the connection's peer, as text ("127.0.0.1").
    std::string remoteAddress;

    // The value of the first field of that name, if the request has one.
    std::optional<std::string_view> Header(std::string_view name) const;
};

}  // namespace server
