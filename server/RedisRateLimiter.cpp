#include "server/RedisRateLimiter.h"

namespace server {
namespace {

// KEYS[1]: the address's admission times in milliseconds, oldest first.
// ARGV: now, window (both milliseconds), limit. Returns -1 when admitted, else the wait.
// The key expires a window after the last admission, so quiet addresses leave nothing behind.
constexpr const char* admitScript = R"lua(
local now = tonumber(ARGV[1])
local window = tonumber(ARGV[2])
while true do
    local oldest = redis.call('LINDEX', KEYS[1], 0)
    if not oldest or now - tonumber(oldest) < window then
        break
    end
    redis.call('LPOP', KEYS[1])
end
if redis.call('LLEN', KEYS[1]) >= tonumber(ARGV[3]) then
    return tonumber(redis.call('LINDEX', KEYS[1], 0)) + window - now
end
redis.call('RPUSH', KEYS[1], now)
redis.call('PEXPIRE', KEYS[1], window)
return -1
)lua";

}  // namespace

RedisRateLimiter::RedisRateLimiter(std::shared_ptr<RedisConnectionPool> pool, int limit,
                                   std::chrono::milliseconds window)
    : pool(std::move(pool)), limit(limit), window(window) {}

std::optional<std::chrono::milliseconds> RedisRateLimiter::Admit(const std::string& address,
                                                                 Clock::time_point now) {
    if (limit <= 0) {
        return std::nullopt;
    }
    const std::string key = "jalanan:writes:" + address;
    const std::string nowText =
        std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count());
    const std::string windowText = std::to_string(window.count());
    const std::string limitText = std::to_string(limit);
    const long long wait =
        pool->Run({{"EVAL", admitScript, "1", key, nowText, windowText, limitText}}).front().Integer();
    if (wait < 0) {
        return std::nullopt;
    }
    return std::chrono::milliseconds(wait);
}

}  // namespace server
