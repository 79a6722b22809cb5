/*
 * Parse cuts an address into host, port and base path, and the first check that fails puts its
 * reason in `problem` and ends the parse. Only an address that passes them all reaches the private
 * constructor, so a parsed ServiceUrl has a host, a port in range and a trimmed path.
 */
#include "services/leaderboard/ServiceUrl.h"

#include <algorithm>
#include <charconv>

namespace services::leaderboard {
namespace {

constexpr std::string_view scheme = "http://";
constexpr int defaultPort = 80;
constexpr int maxPort = 65535;

bool IsHostCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-';
}

// Characters a path may carry without escaping; anything else is more likely a typing mistake.
bool IsPathCharacter(char c) {
    return IsHostCharacter(c) || c == '/' || c == '_' || c == '~';
}

std::optional<int> ParsePort(std::string_view text) {
    int port = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, port);
    // from_chars stops at the first character it cannot use, so "80x" fails on stop != end; "-1"
    // parses and is caught by the range check, and a number too big for int sets error.
    if (text.empty() || error != std::errc() || stop != end || port < 1 || port > maxPort) {
        return std::nullopt;
    }
    return port;
}

// "/api//" becomes "/api" and "/" becomes empty, so a request path starting with '/' can be
// appended without doubling the slash.
std::string TrimTrailingSlashes(std::string_view path) {
    while (!path.empty() && path.back() == '/') {
        path.remove_suffix(1);
    }
    return std::string(path);
}

}  // namespace

ServiceUrl::ServiceUrl(std::string host, int port, std::string basePath)
    : host(std::move(host)), port(port), basePath(std::move(basePath)) {}

std::optional<ServiceUrl> ServiceUrl::Parse(std::string_view text, std::string& problem) {
    if (!text.starts_with(scheme)) {
        problem = "the address must start with http:// (secure connections are not supported)";
        return std::nullopt;
    }
    std::string_view rest = text.substr(scheme.size());
    // Without a '/' find gives npos, which min turns into the end of the text, leaving the path
    // empty. For "box:8080/api/" pathStart is 8 and colon is 3.
    const std::size_t pathStart = std::min(rest.find('/'), rest.size());
    const std::string_view path = rest.substr(pathStart);
    const std::string_view authority = rest.substr(0, pathStart);
    const std::size_t colon = std::min(authority.find(':'), authority.size());
    const std::string_view host = authority.substr(0, colon);
    if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostCharacter)) {
        problem = "the host must be a name or an IPv4 address";
        return std::nullopt;
    }
    std::optional<int> port = defaultPort;
    // A colon with nothing after it is refused; the default port is only for addresses without a
    // colon.
    if (colon < authority.size()) {
        port = ParsePort(authority.substr(colon + 1));
    }
    if (!port) {
        problem = "the port must be a number from 1 to 65535";
        return std::nullopt;
    }
    if (!std::all_of(path.begin(), path.end(), IsPathCharacter)) {
        problem = "the path may hold only letters, digits and . - _ ~ /";
        return std::nullopt;
    }
    return ServiceUrl(std::string(host), *port, TrimTrailingSlashes(path));
}

std::string ServiceUrl::Text() const {
    return std::string(scheme) + host + ":" + std::to_string(port) + basePath;
}

}  // namespace services::leaderboard
