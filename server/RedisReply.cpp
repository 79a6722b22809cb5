/*
 * Copies a hiredis reply, nested elements included, into a tree that owns its data, so the
 * original can be freed at once. Each accessor checks the kind before handing out its member;
 * otherwise the 0 or empty text of a reply of another kind would pass for an answer.
 */
#include "server/RedisReply.h"

#include <hiredis/hiredis.h>

#include "server/StoreError.h"

namespace server {
namespace {

RedisReply::Kind KindOf(int type) {
    switch (type) {
        case REDIS_REPLY_STRING:
            return RedisReply::Kind::Text;
        case REDIS_REPLY_INTEGER:
            return RedisReply::Kind::Integer;
        case REDIS_REPLY_ARRAY:
            return RedisReply::Kind::Array;
        case REDIS_REPLY_STATUS:
            return RedisReply::Kind::Status;
        case REDIS_REPLY_ERROR:
            return RedisReply::Kind::Error;
        default:
            // Covers REDIS_REPLY_NIL and also reply types not listed above.
            return RedisReply::Kind::Nil;
    }
}

}  // namespace

bool RedisReply::IsPassingError() const {
    // The trailing space makes the whole error code match: "BUSY " does not match an error
    // starting with "BUSYGROUP".
    static constexpr const char* passing[] = {"OOM ",        "BUSY ",     "LOADING ",
                                              "MASTERDOWN ", "TRYAGAIN ", "READONLY "};
    if (kind != Kind::Error) {
        return false;
    }
    for (const char* prefix : passing) {
        if (text.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

RedisReply::RedisReply(const redisReply& reply) : kind(KindOf(reply.type)), integer(reply.integer) {
    if (reply.str) {
        // Copied by length, so zero bytes inside a stored replay survive.
        text.assign(reply.str, reply.len);
    }
    elements.reserve(reply.elements);
    for (std::size_t i = 0; i < reply.elements; ++i) {
        // Recurses through this constructor for nested arrays.
        elements.emplace_back(*reply.element[i]);
    }
}

long long RedisReply::Integer() const {
    if (kind != Kind::Integer) {
        Unexpected("an integer");
    }
    return integer;
}

const std::string& RedisReply::Text() const {
    if (kind != Kind::Text && kind != Kind::Status && kind != Kind::Error) {
        Unexpected("a text");
    }
    return text;
}

const std::vector<RedisReply>& RedisReply::Elements() const {
    if (kind != Kind::Array) {
        Unexpected("a list");
    }
    return elements;
}

void RedisReply::Unexpected(const char* wanted) const {
    throw StoreError(std::string("Redis answered with something other than ") + wanted +
                     "; are the leaderboard's keys written by another program?");
}

}  // namespace server
