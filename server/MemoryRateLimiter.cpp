/*
 * Keeps the times of admitted writes per address, oldest first, in a sliding window under one
 * mutex; refused writes are not recorded.
 */
#include "server/MemoryRateLimiter.h"

namespace server {

MemoryRateLimiter::MemoryRateLimiter(int limit, std::chrono::milliseconds window)
    : limit(limit), window(window) {}

std::optional<std::chrono::milliseconds> MemoryRateLimiter::Admit(const std::string& address,
                                                                  Clock::time_point now) {
    if (limit <= 0) {
        return std::nullopt;
    }
    const std::lock_guard lock(mutex);
    ForgetQuietAddresses(now);
    auto& times = admitted[address];
    while (!times.empty() && now - times.front() >= window) {
        times.pop_front();
    }
    if (static_cast<int>(times.size()) >= limit) {
        // With a 60 s window and the oldest write 45 s ago, the wait is 15 s; rounding up keeps a
        // retry from coming early.
        return std::chrono::ceil<std::chrono::milliseconds>(times.front() + window - now);
    }
    times.push_back(now);
    return std::nullopt;
}

void MemoryRateLimiter::ForgetQuietAddresses(Clock::time_point now) {
    if (now - lastSweep < window) {
        return;
    }
    lastSweep = now;
    // back() needs a non-empty deque, which holds because Admit adds a time to any it leaves
    // empty.
    std::erase_if(admitted, [&](const auto& entry) { return now - entry.second.back() >= window; });
}

}  // namespace server
