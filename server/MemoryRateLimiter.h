#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/RateLimiter.h"

namespace server {

// A rate limiter kept in this process's memory, for a service that is the only one over its store.
class MemoryRateLimiter : public RateLimiter {
public:
    // A limit of 0 admits everything.
    MemoryRateLimiter(int limit, std::chrono::milliseconds window);

    std::optional<std::chrono::milliseconds> Admit(const std::string& address,
                                                   Clock::time_point now) override;

private:
    // Addresses whose writes have all left the window are dropped, so memory follows the number of
    // recently active clients rather than every client ever seen.
    void ForgetQuietAddresses(Clock::time_point now);

    int limit;
    std::chrono::milliseconds window;
    std::unordered_map<std::string, std::deque<Clock::time_point>> admitted;
    Clock::time_point lastSweep{};
    std::mutex mutex;
};

}  // namespace server
