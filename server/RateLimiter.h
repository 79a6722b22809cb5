#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace server {

// Admits at most `limit` writes per client address within any `window`. Refused writes are not
// counted, so a client that waits as long as it is told gets through. Kept in memory only.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    // A limit of 0 admits everything.
    RateLimiter(int limit, Clock::duration window);

    // Empty when the write is admitted (and counted); otherwise how long until it would be.
    std::optional<Clock::duration> Admit(const std::string& address, Clock::time_point now);

private:
    // Addresses whose writes have all left the window are dropped, so memory follows the number of
    // recently active clients rather than every client ever seen.
    void ForgetQuietAddresses(Clock::time_point now);

    int limit;
    Clock::duration window;
    std::unordered_map<std::string, std::deque<Clock::time_point>> admitted;
    Clock::time_point lastSweep{};
    std::mutex mutex;
};

}  // namespace server
