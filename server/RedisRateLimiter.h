#pragma once

#include <memory>

#include "server/RateLimiter.h"
#include "server/RedisConnectionPool.h"

namespace server {

// A rate limiter kept in Redis, shared by every service process that uses the same Redis. Each
// address has a list of its admitted writes' times, oldest first, trimmed and checked by one
// script so two processes cannot both admit the last write of a window.
class RedisRateLimiter : public RateLimiter {
public:
    // A limit of 0 admits everything without asking Redis.
    RedisRateLimiter(std::shared_ptr<RedisConnectionPool> pool, int limit, std::chrono::milliseconds window);

    std::optional<std::chrono::milliseconds> Admit(const std::string& address,
                                                   Clock::time_point now) override;

private:
    std::shared_ptr<RedisConnectionPool> pool;
    int limit;
    std::chrono::milliseconds window;
};

}  // namespace server
