#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace services::leaderboard {

// Where the leaderboard service listens: "http://HOST[:PORT][/PATH]". Plain HTTP only; the path,
// when given, is put in front of every request path (a service behind a proxy).
class ServiceUrl {
public:
    // Answers nothing, and says why in `problem`, when the text is not such an address.
    static std::optional<ServiceUrl> Parse(std::string_view text, std::string& problem);

    const std::string& Host() const { return host; }
    int Port() const { return port; }
    // The request path for an API path such as "/health".
    std::string PathFor(std::string_view apiPath) const { return basePath + std::string(apiPath); }
    // The address as it was understood, for the log.
    std::string Text() const;

private:
    ServiceUrl(std::string host, int port, std::string basePath);

    std::string host;
    int port;
    // Empty, or starting with '/' and without a trailing one.
    std::string basePath;
};

}  // namespace services::leaderboard
