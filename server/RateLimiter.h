#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace server {

// Admits at most `limit` writes per client address within any sliding window. Refused writes are
// not counted, so a client that waits as long as it is told gets through. Safe to call from many
// threads.
class RateLimiter {
public:
    // The wall clock, because limiters of several service processes (possibly on several machines)
    // that share one store must agree on what time it is.
    using Clock = std::chrono::system_clock;

    virtual ~RateLimiter() = default;

    // Empty when the write is admitted (and counted); otherwise how long until it would be.
    virtual std::optional<std::chrono::milliseconds> Admit(const std::string& address,
                                                           Clock::time_point now) = 0;
};

}  // namespace server
