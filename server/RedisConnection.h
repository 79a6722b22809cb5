#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/RedisAddress.h"
#include "server/RedisReply.h"

struct redisContext;

namespace server {

// One Redis command as its words. Each word travels as a length-prefixed argument, so whatever a
// word holds (a client's name, say) is never read as part of the command.
using RedisCommand = std::vector<std::string_view>;

// One connection to a Redis server, used by one thread at a time.
class RedisConnection {
public:
    // Connects; throws StoreUnavailable naming the address when Redis does not answer within
    // `timeout`. Every later command waits at most `timeout` for its reply too.
    RedisConnection(const RedisAddress& address, std::chrono::milliseconds timeout);
    ~RedisConnection();
    RedisConnection(const RedisConnection&) = delete;
    RedisConnection& operator=(const RedisConnection&) = delete;

    // Sends the commands in one write and returns their replies in order. Throws StoreUnavailable
    // (and the connection is broken for good) when the connection fails, and StoreError when Redis
    // refuses a command.
    std::vector<RedisReply> Run(const std::vector<RedisCommand>& commands);
    // False once the connection has failed; it then has to be replaced.
    bool IsUsable() const;
    // True when the failure was Redis closing the connection (a restart, an idle timeout): Redis
    // got none of the commands, so they may be sent again on a new connection.
    bool WasClosedByServer() const { return closedByServer; }
    // "Redis at host:port", for messages.
    const std::string& Describe() const { return description; }

private:
    struct ContextCloser {
        void operator()(redisContext* context) const;
    };

    void Send(const RedisCommand& command);
    RedisReply Receive();
    [[noreturn]] void FailConnection(std::string_view doing);

    std::string description;
    std::unique_ptr<redisContext, ContextCloser> context;
    bool broken = false;
    bool closedByServer = false;
};

}  // namespace server
