/*
 * Checks which texts StoreLocation::Parse accepts as a store's address and which it refuses.
 * Accepted texts are compared through Describe, which gives the address back in full; refused ones
 * must throw an error that tells the user both valid forms.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "server/StoreLocation.h"

using server::StoreLocation;

TEST(StoreLocation, ReadsSqliteFilesAndRedisAddresses) {
    struct Case {
        std::string text;
        std::string described;
    };
    const std::vector<Case> cases = {
        {"sqlite:/data/boards.db", "leaderboard database: /data/boards.db"},
        {"sqlite:boards.db", "leaderboard database: boards.db"},
        {"redis://127.0.0.1:6379", "leaderboard store: redis://127.0.0.1:6379"},
        {"redis://cache.local:7000", "leaderboard store: redis://cache.local:7000"},
        {"redis://[::1]:6380", "leaderboard store: redis://[::1]:6380"},
        {"redis://h:1", "leaderboard store: redis://h:1"},
        {"redis://h:65535", "leaderboard store: redis://h:65535"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StoreLocation::Parse(c.text).Describe(), c.described);
    }
    // The brackets only keep the colons of an IPv6 address apart from the one before the port, so
    // they are stripped from the host but shown again by Describe.
    const StoreLocation ipv6 = StoreLocation::Parse("redis://[::1]:6380");
    ASSERT_TRUE(ipv6.IsRedis());
    EXPECT_EQ(ipv6.Redis().host, "::1");
    EXPECT_EQ(ipv6.Redis().port, 6380);
}

TEST(StoreLocation, RefusesAnythingElseNamingBothForms) {
    // Prefixes are case-sensitive, and a port must be all digits from 1 to 65535, so 0, 65536 and
    // 63x79 are refused. An IPv6 host without brackets is refused too, as are a user name and a
    // path after the port.
    for (const std::string text :
         {"", "sqlite:", "boards.db", "SQLITE:boards.db", "redis://", "redis://host",
          "redis://host:", "redis://:6379", "redis://host:0", "redis://host:65536", "redis://host:63x79",
          "redis://host:6379/0", "redis://::1:6379", "redis://[::1]", "redis://[::1:6379",
          "redis://user@host:6379", "mysql://host:3306", "rediss://host:6379"}) {
        SCOPED_TRACE(text);
        try {
            StoreLocation::Parse(text);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("sqlite:PATH or redis://HOST:PORT"), std::string::npos)
                << error.what();
        }
    }
}
