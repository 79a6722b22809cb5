/*
 * Lends connections to callers, one batch of commands at a time. Run takes an idle connection or
 * opens one, and the connection goes back to the idle list only if its batch threw nothing. The
 * mutex guards just that list, so calls on different connections wait for Redis side by side. A
 * new connection has its server version checked before its first batch. Transaction is built on
 * Run and looks inside the EXEC reply for errors.
 */
#include "server/RedisConnectionPool.h"

#include <charconv>

#include "server/StoreUnavailable.h"

namespace server {
namespace {

// ZADD ... GT and ZRANGE ... REV arrived in Redis 6.2.
constexpr int requiredMajor = 6;
constexpr int requiredMinor = 2;

// The "major.minor" of the redis_version line of INFO server; {0, 0} when it is missing.
std::pair<int, int> ServerVersion(const std::string& info) {
    const std::string field = "redis_version:";
    const auto start = info.find(field);
    if (start == std::string::npos) {
        // Sorts below the required version, so a reply without the field is refused.
        return {0, 0};
    }
    const char* text = info.data() + start + field.size();
    const char* end = info.data() + info.size();
    int major = 0;
    int minor = 0;
    // Parsing stops at the first character that is not a digit: for "6.2" it reads 6, stops at the
    // dot, then reads 2. Whatever follows the minor number is ignored.
    const auto afterMajor = std::from_chars(text, end, major).ptr;
    if (afterMajor != end && *afterMajor == '.') {
        std::from_chars(afterMajor + 1, end, minor);
    }
    return {major, minor};
}

}  // namespace

RedisConnectionPool::RedisConnectionPool(RedisAddress address, std::chrono::milliseconds timeout)
    : address(std::move(address)), timeout(timeout) {}

std::vector<RedisReply> RedisConnectionPool::Run(const std::vector<RedisCommand>& commands) {
    std::unique_ptr<RedisConnection> connection = TakeIdle();
    if (connection) {
        try {
            return RunAndGiveBack(connection, commands);
        } catch (const StoreUnavailable&) {
            // After a timeout the commands may have been carried out, and sending an HINCRBY again
            // would count twice, so that is passed on. The pointer is still set here because
            // RunAndGiveBack moves it away only after a successful run.
            if (!connection->WasClosedByServer()) {
                throw;
            }
            // Whatever closed this one (a restart, say) closed the other idle ones too.
            DropIdle();
        }
    }
    // A new connection gets no second try: if it fails as well, the caller sees the exception.
    connection = Connect();
    return RunAndGiveBack(connection, commands);
}

std::vector<RedisReply> RedisConnectionPool::Transaction(const std::vector<RedisCommand>& commands) {
    std::vector<RedisCommand> wrapped;
    wrapped.reserve(commands.size() + 2);
    wrapped.push_back({"MULTI"});
    wrapped.insert(wrapped.end(), commands.begin(), commands.end());
    wrapped.push_back({"EXEC"});
    // The last reply is EXEC's array, with one element per command, so results[i] belongs to
    // commands[i] and not to wrapped[i]. Run has checked only the outer replies; an error inside
    // the array shows up only here.
    std::vector<RedisReply> results = Run(wrapped).back().Elements();
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (!results[i].IsError()) {
            continue;
        }
        const std::string refusal = "Redis at " + address.Text() + " refused " +
                                    std::string(commands[i].front()) + ": " + results[i].Text();
        if (results[i].IsPassingError()) {
            throw StoreUnavailable(refusal);
        }
        throw StoreError(refusal);
    }
    return results;
}

std::unique_ptr<RedisConnection> RedisConnectionPool::TakeIdle() {
    const std::lock_guard lock(mutex);
    if (idle.empty()) {
        return nullptr;
    }
    std::unique_ptr<RedisConnection> connection = std::move(idle.back());
    idle.pop_back();
    return connection;
}

void RedisConnectionPool::DropIdle() {
    const std::lock_guard lock(mutex);
    // Connections that other threads are using are not in the list, so they are left alone.
    idle.clear();
}

// Only connections whose every reply was read are in step for the next call, so one whose commands
// threw stays with the caller, to be dropped.
std::vector<RedisReply> RedisConnectionPool::RunAndGiveBack(std::unique_ptr<RedisConnection>& connection,
                                                            const std::vector<RedisCommand>& commands) {
    std::vector<RedisReply> replies = connection->Run(commands);
    // Locked only after the replies are in, so no other call waits for this one's round trip.
    const std::lock_guard lock(mutex);
    idle.push_back(std::move(connection));
    return replies;
}

std::unique_ptr<RedisConnection> RedisConnectionPool::Connect() const {
    auto connection = std::make_unique<RedisConnection>(address, timeout);
    RequireSortedSetCommands(*connection);
    return connection;
}

void RedisConnectionPool::RequireSortedSetCommands(RedisConnection& connection) const {
    const std::string info = connection.Run({{"INFO", "server"}}).front().Text();
    const auto [major, minor] = ServerVersion(info);
    // The minor number matters only when the major is equal: 6.0 is refused, 7.0 passes.
    if (major < requiredMajor || (major == requiredMajor && minor < requiredMinor)) {
        throw StoreError(connection.Describe() + " is version " + std::to_string(major) + "." +
                         std::to_string(minor) + "; the leaderboard needs Redis 6.2 or later");
    }
}

}  // namespace server
