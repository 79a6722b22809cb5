#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/RedisConnection.h"

namespace server {

// Connections to one Redis server shared by the service's request threads: each call takes an idle
// connection or opens a new one, so there are never more connections than calls at once. A
// connection that failed is dropped, so the call after a failure connects afresh: the service comes
// back by itself once Redis does. When Redis has closed an idle connection (it restarted, say), the
// call goes again on a new connection rather than failing.
class RedisConnectionPool {
public:
    // Nothing is opened yet; the first call connects.
    RedisConnectionPool(RedisAddress address, std::chrono::milliseconds timeout);

    // As RedisConnection::Run, on a connection of the pool.
    std::vector<RedisReply> Run(const std::vector<RedisCommand>& commands);
    // Runs the commands as one MULTI/EXEC transaction, so no other client's command falls between
    // them, and returns their replies in order. Throws StoreError when Redis refuses one of them.
    std::vector<RedisReply> Transaction(const std::vector<RedisCommand>& commands);

private:
    std::unique_ptr<RedisConnection> TakeIdle();
    void DropIdle();
    // Gives the connection back to the pool once the commands ran; it stays with the caller if
    // they threw.
    std::vector<RedisReply> RunAndGiveBack(std::unique_ptr<RedisConnection>& connection,
                                           const std::vector<RedisCommand>& commands);
    std::unique_ptr<RedisConnection> Connect() const;
    void RequireSortedSetCommands(RedisConnection& connection) const;

    RedisAddress address;
    std::chrono::milliseconds timeout;
    std::vector<std::unique_ptr<RedisConnection>> idle;
    std::mutex mutex;
};

}  // namespace server
