#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

// A request target ("/api/boards/KEY/entries?limit=5") split into its path and query, each
// percent-decoded; a plus in the query stands for a space, as browsers send it.
class RequestTarget {
public:
    RequestTarget() = default;
    static RequestTarget Parse(std::string_view target);

    // Decoded, so it may hold any byte (a line break, a NUL); escapes that are not two hexadecimal
    // digits are kept as they were sent.
    const std::string& Path() const { return path; }
    // Every value given for the query parameter, in order.
    std::vector<std::string> Values(std::string_view name) const;

private:
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;
};

}  // namespace server
