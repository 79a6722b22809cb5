#pragma once

#include <string>
#include <vector>

#include "server/HttpReply.h"
#include "server/HttpRequest.h"

namespace server {

// Which web pages may call the API from a browser: those served from one of the allowed origins
// (the game's web build, say). A browser sends such a page's requests with an Origin header and
// lets the page read a reply only when the reply names that origin; before a submission it asks
// first with an OPTIONS request (the preflight). Pages of any other origin get replies without the
// names, which the browser keeps from them.
class CorsPolicy {
public:
    explicit CorsPolicy(std::vector<std::string> allowedOrigins);

    // Adds to the reply what the browser needs for a request of an allowed origin, and to the
    // reply of a preflight the methods and header fields the page may send.
    void Apply(const HttpRequest& request, HttpReply& reply) const;

private:
    bool Allows(std::string_view origin) const;

    std::vector<std::string> allowedOrigins;
};

}  // namespace server
