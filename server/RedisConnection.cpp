/*
 * Talks to Redis over one blocking hiredis connection, in lockstep: a batch of commands is queued,
 * then one reply is read for each. A failure of the connection itself goes through FailConnection,
 * which marks the object broken for good. An error reply to a command is thrown only after the
 * whole batch is read, and leaves the connection usable.
 */
#include "server/RedisConnection.h"

#include <hiredis/hiredis.h>
#include <sys/time.h>

#include <cerrno>

#include "server/StoreUnavailable.h"

namespace server {
namespace {

// Splits the duration into whole seconds and a remainder in microseconds: 2500 ms becomes 2 s and
// 500000 us.
timeval TimeValue(std::chrono::milliseconds duration) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(duration - seconds);
    return timeval{static_cast<time_t>(seconds.count()), static_cast<suseconds_t>(micros.count())};
}

}  // namespace

void RedisConnection::ContextCloser::operator()(redisContext* context) const {
    redisFree(context);
}

RedisConnection::RedisConnection(const RedisAddress& address, std::chrono::milliseconds timeout)
    : description("Redis at " + address.Text()),
      context(redisConnectWithTimeout(address.host.c_str(), address.port, TimeValue(timeout))) {
    // Null means hiredis could not even allocate a context. This has to come first, because
    // FailConnection reads the error out of the context.
    if (!context) {
        throw StoreUnavailable("cannot reach " + description + ": out of memory");
    }
    if (context->err != 0) {
        FailConnection("cannot reach");
    }
    if (redisSetTimeout(context.get(), TimeValue(timeout)) != REDIS_OK) {
        FailConnection("cannot set the reply timeout for");
    }
}

RedisConnection::~RedisConnection() = default;

bool RedisConnection::IsUsable() const {
    return !broken;
}

std::vector<RedisReply> RedisConnection::Run(const std::vector<RedisCommand>& commands) {
    for (const RedisCommand& command : commands) {
        // Only appends to hiredis' output buffer; the first Receive below writes the whole batch
        // out.
        Send(command);
    }
    std::vector<RedisReply> replies;
    replies.reserve(commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        replies.push_back(Receive());
    }
    // Checked only once every reply is read, so the connection stays in step for the next use.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // The first refused command in order decides the exception, even if later ones were
        // refused too. The others in the batch may still have taken effect.
        if (replies[i].IsPassingError()) {
            throw StoreUnavailable(description + " refused " + std::string(commands[i].front()) + ": " +
                                   replies[i].Text());
        }
        if (replies[i].IsError()) {
            throw StoreError(description + " refused " + std::string(commands[i].front()) + ": " +
                             replies[i].Text());
        }
    }
    return replies;
}

void RedisConnection::Send(const RedisCommand& command) {
    std::vector<const char*> words;
    std::vector<std::size_t> lengths;
    for (const std::string_view word : command) {
        words.push_back(word.data());
        lengths.push_back(word.size());
    }
    if (redisAppendCommandArgv(context.get(), static_cast<int>(words.size()), words.data(), lengths.data()) !=
        REDIS_OK) {
        FailConnection("cannot send a command to");
    }
}

RedisReply RedisConnection::Receive() {
    void* received = nullptr;
    if (redisGetReply(context.get(), &received) != REDIS_OK || !received) {
        FailConnection("lost the connection to");
    }
    // RedisReply copies what it needs, so hiredis' reply is freed on return, also when the copy
    // throws.
    const std::unique_ptr<redisReply, void (*)(void*)> reply(static_cast<redisReply*>(received),
                                                             freeReplyObject);
    return RedisReply(*reply);
}

void RedisConnection::FailConnection(std::string_view doing) {
    broken = true;
    // A timeout does not count as closed by the server, since Redis may already have acted on the
    // commands. errno is read before the strings below are built, which could overwrite it.
    closedByServer = context->err == REDIS_ERR_EOF ||
                     (context->err == REDIS_ERR_IO && (errno == EPIPE || errno == ECONNRESET));
    const std::string reason = context->errstr[0] != '\0' ? context->errstr : "unknown error";
    throw StoreUnavailable(std::string(doing) + " " + description + ": " + reason);
}

}  // namespace server
