#include "server/CorsPolicy.h"

#include <algorithm>
#include <utility>

namespace server {
namespace {

// A browser caches a preflight's answer this long, in seconds.
constexpr const char* preflightLifetime = "600";

std::string AllowedMethods(const HttpReply& reply) {
    for (const auto& [name, value] : reply.headers) {
        if (name == "Allow") {
            return value;
        }
    }
    return {};
}

}  // namespace

CorsPolicy::CorsPolicy(std::vector<std::string> allowedOrigins) : allowedOrigins(std::move(allowedOrigins)) {}

bool CorsPolicy::Allows(std::string_view origin) const {
    return std::find(allowedOrigins.begin(), allowedOrigins.end(), origin) != allowedOrigins.end();
}

void CorsPolicy::Apply(const HttpRequest& request, HttpReply& reply) const {
    if (allowedOrigins.empty()) {
        return;
    }
    // The reply depends on the origin, so a cache in between must not hand it to another.
    reply.AddHeader("Vary", "Origin");
    const std::optional<std::string_view> origin = request.Header("Origin");
    if (!origin || !Allows(*origin)) {
        return;
    }
    reply.AddHeader("Access-Control-Allow-Origin", std::string(*origin));
    const bool preflight = request.method == "OPTIONS" && request.Header("Access-Control-Request-Method");
    if (preflight && reply.status == 204) {
        reply.AddHeader("Access-Control-Allow-Methods", AllowedMethods(reply));
        reply.AddHeader("Access-Control-Allow-Headers", "Content-Type");
        reply.AddHeader("Access-Control-Max-Age", preflightLifetime);
    }
}

}  // namespace server
