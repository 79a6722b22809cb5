#pragma once

#include <string>
#include <vector>

struct redisReply;

namespace server {

// One reply from Redis, copied out of hiredis' reply so it owns its text and elements. The accessors
// throw StoreError when the reply is not of the kind asked for, which means the keys were changed by
// something other than this service.
class RedisReply {
public:
    enum class Kind { Text, Integer, Array, Nil, Status, Error };

    explicit RedisReply(const redisReply& reply);

    Kind GetKind() const { return kind; }
    bool IsNil() const { return kind == Kind::Nil; }
    bool IsError() const { return kind == Kind::Error; }
    // An error Redis gives while it cannot take the command for now (full at maxmemory, busy with a
    // script, loading its data, failing over), which a later try may not meet.
    bool IsPassingError() const;
    long long Integer() const;
    // The text of a bulk string, a status or an error.
    const std::string& Text() const;
    const std::vector<RedisReply>& Elements() const;

private:
    [[noreturn]] void Unexpected(const char* wanted) const;

    Kind kind = Kind::Nil;
    long long integer = 0;
    std::string text;
    std::vector<RedisReply> elements;
};

}  // namespace server
